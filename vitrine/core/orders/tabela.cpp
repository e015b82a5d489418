#include "vitrine/core/orders/tabela.h"

#include "vitrine/core/datamodule/webvalues.h"

namespace vitrine {

std::vector<QStringList> linhasDe(const std::vector<QSqlRecord> &rows, const QStringList &fields)
{
    std::vector<QStringList> linhas;
    for (const QSqlRecord &row : rows) {
        QStringList cells;
        for (const QString &field : fields) cells << celulaWeb(row.field(field));
        linhas.push_back(cells);
    }
    return linhas;
}

Tabela tabelaDe(const std::vector<QSqlRecord> &rows, const std::vector<std::pair<QString, QString>> &colunas)
{
    Tabela tabela;
    QStringList fields;
    for (const auto &[field, titulo] : colunas) {
        fields << field;
        tabela.titulos << titulo;
    }
    tabela.linhas = linhasDe(rows, fields);
    return tabela;
}

}  // namespace vitrine
