#include "vitrine/core/orders/suiterows.h"

#include "platform/fb/query.h"
#include "platform/text/codepage.h"

namespace vitrine {

QString textoSuite(const QString &texto, int maximo)
{
    const QString kept = text::fromWin1252(text::toWin1252(texto));
    return maximo < 0 ? kept : kept.left(maximo);
}

void LinhasSuite::inserir(fb::Transaction &tx, const QString &tabela, std::vector<shared::Column> colunas)
{
    const QHash<QString, int> &largura = larguras(tx, tabela);
    for (shared::Column &coluna : colunas) {
        if (const auto *texto = std::get_if<QString>(&coluna.value))
            coluna.value = textoSuite(*texto, largura.value(coluna.name, -1));
    }
    shared::insertRow(tx, tabela, colunas);
}

const QHash<QString, int> &LinhasSuite::larguras(fb::Transaction &tx, const QString &tabela)
{
    const auto known = larguras_.constFind(tabela);
    if (known != larguras_.cend()) return *known;
    // CHAR (14) and VARCHAR (37) columns, by their width in characters.
    QHash<QString, int> widths;
    for (const fb::Row &row :
         fb::queryAll(tx,
                      QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$CHARACTER_LENGTH AS LARGURA "
                                     "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                     "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                     "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$FIELD_TYPE IN (14, 37)"),
                      {tabela}))
        widths.insert(row.value("NOME").asString(), static_cast<int>(row.value("LARGURA").asInt64()));
    return *larguras_.insert(tabela, widths);
}

}  // namespace vitrine
