// The product search of the main window: the details of the current product
// of the product query and the columns of the floating product list.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/text/numberformat.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace dav {

void TFormPrincipal::Mostrar_PAvista()
{
    const ProductRecord *product = IBQueryPesqProdutos.current();
    if (!product) return;
    ItemsPage &itens = *TabSheetItens;
    const bool itensMode = vLayoutDAV != QLatin1String("CAB");
    itens.Label82->setText(
        money2(itensMode && vUsarIndiceFinanceiro == kSim ? product->pvenda30Dias : product->pvenda));
    itens.Label84->setText(money2(product->descMax));
    vDescontoCliente = BuscarDescontocliente(dm_, EDCodcli->text(), product->code());
    const QString desconto = vDescontoCliente > text::Currency()
                                 ? text::FormatFloat(QStringLiteral("####0"), vDescontoCliente)
                                 : QString();
    if (itensMode) {
        StringGrid &view = *itens.StringGridItem;
        view.cells().setCell(ColDesconto, view.currentRow(), desconto);
    } else {
        itens.EDDesconto->setText(desconto);
    }
    itens.Label83->setText(money2(product->pcAVista()));
}

void TFormPrincipal::ConfigurarColunasProdutos()
{
    ProductListModel &model = productListModel(DBGridProdutos);
    QList<ProductListColumn> columns = model.columns();
    const auto set = [&columns](int index, const QString &title, const QString &field, bool bold = false) {
        columns[index].title = title;
        columns[index].field = field;
        columns[index].bold = bold;
    };
    const auto setField = [&columns](int index, const QString &field, bool bold = false) {
        columns[index].field = field;
        columns[index].bold = bold;
    };
    if (vBuscaCodigo == 1) {
        setField(0, QStringLiteral("codigo"));
        setField(1, QStringLiteral("descricao"));
        setField(2, QStringLiteral("ref"));
        setField(3, QStringLiteral("EstMedio"));
        setField(4, QStringLiteral("est1"));
        setField(5, QStringLiteral("PVenda"), true);
        if (dm_.VerParamConfTela(QStringLiteral("T_DAV_PVAVISTA")) == kSim)
            set(6, QStringLiteral("PAVista"), QStringLiteral("PCAVISTA"));
        else
            set(6, QStringLiteral("Cód. Fabrica"), QStringLiteral("NFABRICA"));
        setField(7, QStringLiteral("Fabricante"));
        setField(8, QStringLiteral("NFABRICA"));
    }
    if (vBuscaTexto == 1) {
        set(0, QStringLiteral("Código"), QStringLiteral("CODIGO"));
        set(1, QStringLiteral("Descrição do Produto"), QStringLiteral("DESCRICAO"));
        set(2, QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"));
        set(3, QStringLiteral("Ref"), QStringLiteral("REF"));
        set(4, QStringLiteral("Est. Médio"), QStringLiteral("est1"));
        if (vUsarIndiceFinanceiro == kSim) {
            set(5, QStringLiteral("PV. AVista"), QStringLiteral("PVenda"), true);
            set(6, QStringLiteral("PV. APrazo"), QStringLiteral("PVenda30Dias"));
            set(7, QStringLiteral("Fabricante"), QStringLiteral("Fabricante"));
            set(8, QStringLiteral("NFABRICA"), QStringLiteral("NFABRICA"));
        } else {
            set(5, QStringLiteral("P. Venda"), QStringLiteral("PVenda"), true);
            if (vUsarMarkup.trimmed() == QLatin1String("NAO"))
                set(6, QStringLiteral("Cód.Fabrica"), QStringLiteral("NFABRICA"));
        }
    }
    model.setColumns(columns);
}

}  // namespace dav
