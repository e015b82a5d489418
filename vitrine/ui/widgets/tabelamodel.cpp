#include "vitrine/ui/widgets/tabelamodel.h"

#include <QColor>

namespace vitrine {

const QColor TabelaModel::kLinhaPar(0xD7, 0xE4, 0xF2);

TabelaModel::TabelaModel(QObject *parent) : QAbstractTableModel(parent) {}

void TabelaModel::setTabela(const Tabela &tabela)
{
    beginResetModel();
    tabela_ = tabela;
    endResetModel();
}

QString TabelaModel::celula(int row, int column) const
{
    if (row < 0 || row >= rowCount()) return {};
    return tabela_.linhas[static_cast<size_t>(row)].value(column);
}

int TabelaModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(tabela_.linhas.size());
}

int TabelaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(tabela_.titulos.size());
}

QVariant TabelaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return celula(index.row(), index.column());
    // Record numbers count from 1: the second, fourth ... rows.
    if (role == Qt::BackgroundRole && index.row() % 2 == 1) return kLinhaPar;
    return {};
}

QVariant TabelaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return tabela_.titulos.value(section);
    return section + 1;
}

}  // namespace vitrine
