#include "escriba/core/pdvimport/serial.h"

#include "escriba/core/program/errors.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

namespace escriba {

SerieTables readSerieTables()
{
    const ini::IniFile conf(paths::confIni());
    const SerieTables tables{conf.readString(QStringLiteral("PDV"), QStringLiteral("Serie_Tabela1")),
                             conf.readString(QStringLiteral("PDV"), QStringLiteral("Serie_Tabela2"))};
    // A table cut or padded by hand would change every serial in silence.
    if (!tables.isSet() && !(tables.tabela1.isEmpty() && tables.tabela2.isEmpty()))
        logError(QStringLiteral("Conf.ini [PDV] Serie_Tabela1 e Serie_Tabela2 têm %1 e %2 caracteres, não 64 e 65: "
                                "o número de série das impressoras é lido como gravado")
                     .arg(tables.tabela1.size())
                     .arg(tables.tabela2.size()));
    return tables;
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
