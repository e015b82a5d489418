#include "escriba/core/pdvimport/serial.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

namespace escriba {

SerieTables readSerieTables()
{
    const ini::IniFile conf(paths::confIni());
    return {conf.readString(QStringLiteral("PDV"), QStringLiteral("Serie_Tabela1")),
            conf.readString(QStringLiteral("PDV"), QStringLiteral("Serie_Tabela2"))};
}

QString DecifraSerie(const QString &serie, const SerieTables &tables)
{
    QString decoded = serie.trimmed();
    if (!tables.isSet()) return decoded;
    for (QChar &c : decoded) {
        const qsizetype at = tables.tabela1.indexOf(c);
        c = tables.tabela2[at < 0 ? 0 : at];
    }
    return decoded;
}

QString printerSerial(const QString &caminhoMapear, const QString &nSerieMaq, const SerieTables &tables)
{
    const QString trimmed = caminhoMapear.trimmed();
    if (!trimmed.isEmpty() && trimmed != QStringLiteral("\\\\ADMIN\\C")) return caminhoMapear;
    return DecifraSerie(nSerieMaq, tables);
}

}  // namespace escriba
