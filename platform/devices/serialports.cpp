#include "platform/devices/serialports.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/print/transport.h"

namespace devices {

QString serialDevicePath(const QString &port)
{
    const QString name = port.trimmed().toUpper();
    if (!print::isComPortName(name))
        return port;
    const QString mapped = ini::IniFile(paths::confIni()).readString(QStringLiteral("PortasSeriais"), name);
    return mapped.isEmpty() ? print::defaultComDevicePath(name) : mapped;
}

void installSerialPortMapping()
{
    print::setComPortResolver(serialDevicePath);
}

}  // namespace devices
