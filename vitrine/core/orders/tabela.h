#pragma once
// Rows of a store's query as the order grids of the Importar page show
// them: a title per column and the cells as texts.

#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vitrine {

struct Tabela {
    QStringList titulos;
    std::vector<QStringList> linhas;
};

// The fields `colunas` (field name, title) of `rows`, each cell as the grid
// shows it (celulaWeb).
Tabela tabelaDe(const std::vector<QSqlRecord> &rows, const std::vector<std::pair<QString, QString>> &colunas);

// The cells of `fields` of each row, in order (celulaWeb).
std::vector<QStringList> linhasDe(const std::vector<QSqlRecord> &rows, const QStringList &fields);

}  // namespace vitrine
