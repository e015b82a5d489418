#pragma once
// How a saved DAV reaches printing from the main window (the reprint key
// and the save): Conf.ini [DAV] on this workstation.

namespace dav {

// Conf.ini [DAV] COMP_IMP_GRAFICO into vCompImpGrafico, written "NAO" first
// when it reads empty. Throws ini::IniError.
void readCompImpGrafico();
// Conf.ini [DAV] NDAV: the last DAV saved on this workstation. Throws
// text::ConversionError when it is no whole number.
int readNdav();

}  // namespace dav
