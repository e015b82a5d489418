#include "dav/core/printing/handover.h"

#include "dav/core/program/printing.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/numberparse.h"

namespace dav {

namespace {

const QString kDav = QStringLiteral("DAV");

}  // namespace

void readCompImpGrafico()
{
    vCompImpGrafico = ini::IniFile(paths::confIni()).readOrWriteDefault(kDav, QStringLiteral("COMP_IMP_GRAFICO"),
                                                                        QStringLiteral("NAO"));
}

int readNdav()
{
    return text::StrToInt(ini::IniFile(paths::confIni()).readString(kDav, QStringLiteral("NDAV")));
}

}  // namespace dav
