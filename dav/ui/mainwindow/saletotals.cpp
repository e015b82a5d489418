// The totals of the sale on the main window: the list and cash totals of
// either layout's grid with the labels they fill, and the revision pass
// over the order grid. The sums are in dav/core/sale/totals.h.
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/totals.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"

#include <QLabel>
#include <QLineEdit>

namespace dav {

namespace {

TextGrid &gridOf(TFormPrincipal &w, const QString &modelo)
{
    return modelo == QLatin1String("PDV") ? w.TSPDV->SG_PDV->cells() : w.TabSheetItens->StringGridItem->cells();
}

CashTotalInputs cashInputs(const TFormPrincipal &w)
{
    return {w.TabSheetFecha->EDQtdePgto->text(), w.EDCodcli->text()};
}

// The cash discount on both tabs and the term total; a label without a new value keeps its text.
void writeCashLabels(TFormPrincipal &w, const CashTotal &cash)
{
    if (cash.descontoValor) {
        w.TabSheetItens->Label121->setText(*cash.descontoValor);
        w.TabSheetFecha->Label125->setText(*cash.descontoValor);
    }
    if (cash.descontoPerc) {
        w.TabSheetItens->Label123->setText(*cash.descontoPerc);
        w.TabSheetFecha->Label126->setText(*cash.descontoPerc);
    }
    if (cash.totalPrazo) w.TabSheetFecha->LBTotalPrazo->setText(*cash.totalPrazo);
}

}  // namespace

text::Currency TFormPrincipal::BuscaValorTotal(const QString &Modelo_DAV)
{
    return dav::BuscaValorTotal(gridOf(*this, Modelo_DAV), Modelo_DAV);
}

text::Currency TFormPrincipal::BuscaValorTotalAVista(const QString &Modelo_DAV)
{
    const CashTotal cash = dav::BuscaValorTotalAVista(dm_, gridOf(*this, Modelo_DAV), Modelo_DAV, cashInputs(*this));
    writeCashLabels(*this, cash);
    return cash.total;
}

bool TFormPrincipal::Revisar_Valores()
{
    StringGrid &view = *TabSheetItens->StringGridItem;
    const RevisionResult result =
        dav::Revisar_Valores(dm_, view.cells(), {COLUNA_DESCONTO == kSim, cashInputs(*this)});
    view.setCurrentCell(result.row, result.column);
    if (result.stopped) view.setFocus();
    const QString total = money2(result.footer.total);
    TabSheetItens->LabelTotalGeral->setText(total);
    LabelGeralVlrTotal->setText(total);
    TabSheetItens->LabelTotalVista->setText(money2(result.footer.cash.total));
    writeCashLabels(*this, result.footer.cash);
    return result.ok;
}

}  // namespace dav
