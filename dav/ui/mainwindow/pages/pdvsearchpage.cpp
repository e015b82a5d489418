#include "dav/ui/mainwindow/pages/pdvsearchpage.h"

#include "dav/core/products/productlookup.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kMaxBusca = 60;

// The fixed columns of the result grid; a column without a title shows its field name.
QList<ProductListColumn> resultColumns()
{
    return {{QStringLiteral("Código"), QStringLiteral("CODIGO"), 46},
            {QStringLiteral("Código de Barra"), QStringLiteral("CODIGOBARRA"), 64},
            {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 381},
            {QStringLiteral("Ref"), QStringLiteral("REF"), 33},
            {QStringLiteral("Est. Médio"), QStringLiteral("EST1"), 88},
            {QStringLiteral("Preço"), QStringLiteral("PVENDA"), 61},
            {QStringLiteral("Fabricante"), QStringLiteral("FABRICANTE"), 83},
            {QStringLiteral("N.Fabricante"), QStringLiteral("NFABRICA"), 83},
            {QStringLiteral("NPECA"), QStringLiteral("NPECA"), 64},
            {QStringLiteral("PV.Prom."), QStringLiteral("PRECOPROMOCAO_DAV"), 59},
            {QStringLiteral("DATAPROMO_INI_DAV"), QStringLiteral("DATAPROMO_INI_DAV"), 141},
            {QStringLiteral("DATAPROMOCAO_DAV"), QStringLiteral("DATAPROMOCAO_DAV"), 105}};
}

}  // namespace

PdvSearchPage::PdvSearchPage(QWidget *parent) : QWidget(parent)
{
    PanelBusca = panel(this, QRect(0, 0, 1010, 44));
    EDBuscaProdPDV = upperCaseEdit(PanelBusca, kMaxBusca, QRect(8, 8, 420, 28));
    setFontOf(EDBuscaProdPDV, 12, true);
    RadioButton1 = new QRadioButton(QStringLiteral("Código, Cod.Barra,Descrição"), PanelBusca);
    RadioButton1->setGeometry(440, 12, 260, 20);
    RadioButton1->setChecked(true);

    DBGrid4 = new QTableView(this);
    DBGrid4->setGeometry(0, 48, 1010, 480);
    const QList<ProductListColumn> columns = resultColumns();
    DBGrid4->setModel(new ProductListModel(IBQueryPesqProdutos, columns, false, DBGrid4));
    DBGrid4->setFont(QFont(QStringLiteral("Tahoma"), 11));
    DBGrid4->verticalHeader()->hide();
    DBGrid4->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < columns.size(); ++column) DBGrid4->setColumnWidth(column, columns[column].width);
    fitColumnsToTitles(DBGrid4);
}

}  // namespace dav
