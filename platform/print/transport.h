#pragma once
// Where receipt-printer bytes go, chosen by the port text of the settings:
//   "RAW:<queue>"   a raw job on that CUPS queue (see findPrinter)
//   "COM<n>"        a serial port; which device stands behind COM<n> is a
//                   machine setting (see setComPortResolver)
//   "/dev/tty..."   a serial port by its device path
//   "/path/file"    any other absolute path: a device file such as
//                   /dev/usb/lp0, or a plain file the bytes are appended to
//   "host:port"     a printer listening on TCP (port 9100 on most)
//   "<name>"        anything else: a CUPS printer of that name, raw

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace print {

// A connection to a receipt printer, open from creation to close().
class PosTransport {
public:
    virtual ~PosTransport() = default;
    // Throws PrintError when the bytes cannot be delivered.
    virtual void write(const QByteArray &bytes) = 0;
    // Finishes the session (a CUPS job is submitted here); throws as write().
    virtual void close() = 0;
};

// Opens the transport the port text names. Throws PrintError when the port
// is empty, names no printer or cannot be opened.
std::unique_ptr<PosTransport> openPosTransport(const QString &port);

// True for "COM1", "com12", ...: the serial port names of the settings files.
bool isComPortName(const QString &port);
// The n-th port of the mainboard for "COM<n>": /dev/ttyS<n-1>.
QString defaultComDevicePath(const QString &comName);

// The device path of a "COM<n>" port name: the machine's mapping once a
// program installed it (devices::installSerialPortMapping), else the default.
using ComPortResolver = std::function<QString(const QString &comName)>;
void setComPortResolver(ComPortResolver resolver);
QString resolveComPort(const QString &comName);

}  // namespace print
