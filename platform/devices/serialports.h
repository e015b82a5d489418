#pragma once
// The settings files name serial ports the Windows way ("COM1"). Which
// device stands behind each name is a machine setting: Conf.ini section
// [PortasSeriais], key "COM<n>" = device path. Without one, COM<n> is
// /dev/ttyS<n-1>, the n-th port of the mainboard.

#include <QString>

namespace devices {

// The device path of `port`: the mapped device for a "COM<n>" name, the
// text itself for anything else (a device path already).
QString serialDevicePath(const QString &port);

// Makes receipt printers on "COM<n>" ports use the same mapping; called once
// at program start.
void installSerialPortMapping();

}  // namespace devices
