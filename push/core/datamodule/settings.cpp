// The daemon's INI files.
#include "push/core/datamodule/datamodule.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "push/core/transport/server.h"

namespace push {

QString TDM::LeIni(const QString &vTitulo, const QString &vParam, const QString &vvalor) const
{
    return ini::IniFile(paths::confIni()).readString(vTitulo, vParam, vvalor);
}

QString TDM::LeIni_Mensageiro(const QString &vTitulo, const QString &vParam, const QString &vvalor) const
{
    return ini::IniFile(paths::besideProgram(QStringLiteral("Mensageiro.ini"))).readString(vTitulo, vParam, vvalor);
}

QString TDM::LeIni_Local(const QString &vTitulo, const QString &vParam, const QString &vvalor) const
{
    return ini::IniFile(servicoGolmIni()).readString(vTitulo, vParam, vvalor);
}

void TDM::GravarINI_Local(const QString &vTitulo, const QString &vParam, const QString &vvalor) const
{
    ini::IniFile(servicoGolmIni()).writeString(vTitulo, vParam, vvalor);
}

}  // namespace push
