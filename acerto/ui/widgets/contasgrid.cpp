#include "acerto/ui/widgets/contasgrid.h"

#include "acerto/core/receivables/grid.h"
#include "platform/clock/clock.h"
#include "shared/ui/forms.h"

#include <QBrush>
#include <QHeaderView>

namespace acerto {

namespace {

bool dinheiro(int column)
{
    return column == coluna::kDesc || (column >= coluna::kValor && column <= coluna::kValorJuros);
}

}  // namespace

QVariant ContasModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    const shared::TextGrid &cells = grid();
    if (index.column() == coluna::kSel) {
        if (role == Qt::CheckStateRole && index.row() > 0)
            return marcada(cells, index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole) return QString();
    }
    if (role == Qt::ForegroundRole && vencida(cells, index.row(), wallclock::today())) return QBrush(Qt::red);
    if (role == Qt::TextAlignmentRole && dinheiro(index.column())) return int(Qt::AlignRight | Qt::AlignVCenter);
    return TextGridModel::data(index, role);
}

QVariant ContasModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return TextGridModel::headerData(section, orientation, role);
    return grid().cell(section, 0);
}

Qt::ItemFlags ContasModel::flags(const QModelIndex &index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

namespace {

const QList<int> kLarguras{27, 38, 44, 2, 78, 61, 77, 79, 51, 34, 67, 64, 70, 61, 323, 64, 64};

}  // namespace

ContasGrid::ContasGrid(const QRect &geometry, QWidget *parent)
    : QTableView(parent), cells_(gradeContas()), model_(cells_)
{
    setModel(&model_);
    shared::ui::setUpGrid(this, kLarguras, geometry);
    // The title row is the header; the data rows are counted from 1.
    horizontalHeader()->show();
    setRowHidden(0, true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

ContasGrid::~ContasGrid()
{
    setModel(nullptr);
}

void ContasGrid::setCurrentRow(int row)
{
    setCurrentIndex(model_.index(row, coluna::kSel));
}

}  // namespace acerto
