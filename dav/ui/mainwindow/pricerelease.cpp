// The supervisor's release of a lowered price or an excessive discount typed
// into the order grid or the item panel (the password panel PanelLiberacao
// with EDSenha), and the stock check of all items. The password and stock rules are in
// dav/core/sale/stockrelease.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/stockrelease.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "shared/ui/forms.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace dav {

namespace {

// Entering the field: the row is remembered and nothing is released yet.
void enterReleaseField(TFormPrincipal &w)
{
    vPrecoLiberado = QStringLiteral("N");
    vLinhaLiberacao = w.TabSheetItens->StringGridItem->currentRow();
    w.EDSenha->clear();
}

class PriceRelease : public QObject {
public:
    PriceRelease(TFormPrincipal &w, TDM_NEW &dm) : QObject(w.EDSenha), w_(w), dm_(dm) {}

    void confirm();
    // The release of the row in the item panel ("CAB").
    void confirmPanel(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (shared::ui::isEnter(event)) {
            try {
                confirm();
            } catch (const std::exception &e) {
                TratarErro(e);
            }
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // Coming back from a message box is no entry into the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) enterReleaseField(w_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    StringGrid &grid() const { return *w_.TabSheetItens->StringGridItem; }

    void close()
    {
        w_.PanelLiberacao->hide();
        grid().setEnabled(true);
        grid().setFocus();
    }

    // The customer's group discount in the discount column, when the items
    // tab works with the customer's price table.
    void customerDiscount(TextGrid &cells, int row)
    {
        if (vDescontoClienteAtivo.isEmpty()) {
            cells.setCell(ColDesconto, row, QString());
        } else if (vDescontoCliente > text::Currency()) {
            cells.setCell(ColDesconto, row, text::FormatFloat(QStringLiteral("####0"), vDescontoCliente));
        }
    }

    // The row's price put back; the base price follows it, so that a later
    // recomputation from the base cannot bring the refused price back.
    void restorePrice(TextGrid &cells, int row, const QString &price)
    {
        cells.setCell(ColVrUnit, row, price);
        cells.setCell(ColBase, row, TiraPonto(price));
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
};

void PriceRelease::confirm()
{
    const QString typed = typedPassword(w_.EDSenha);
    if (vLayoutDAV == QLatin1String("CAB")) {
        confirmPanel(typed);
        return;
    }
    StringGrid &view = grid();
    TextGrid &cells = view.cells();
    const int row = view.currentRow();
    const QString codigo = cells.cell(ColCodigo, row);

    if (typed.trimmed().isEmpty()) {
        w_.PanelLiberacao->hide();
        view.setEnabled(true);
        const PriceQuote quote = quotePrice(dm_, codigo, cells.cell(ColQtde, row));
        const QString price = money2(quote.price);
        restorePrice(cells, row, price);
        if (quote.promotionApplied) cells.setCell(ColDesconto, row, QStringLiteral("0"));
        vPrecoTabela = vPrecoPromocao = price;
        customerDiscount(cells, row);
        view.setCurrentCell(vLinhaLiberacao, vDescontoClienteAtivo.isEmpty() ? ColVrUnit : ColDesconto);
        view.setFocus();
        return;
    }

    if (!releasePasswordMatches(dm_, typed)) {
        dialogs::messageDlg(QStringLiteral("Senha não Confere. Verifique!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        restorePrice(cells, row, refusedReleasePrice(dm_, codigo));
        customerDiscount(cells, row);
        close();
        return;
    }

    vQuantidadeItem = cellAmount(cells.cell(ColQtde, row));
    vPrecoUnitario = cellAmount(cells.cell(ColVrUnit, row));
    vTotalItem = rowTotal(vQuantidadeItem, vPrecoUnitario);
    cells.setCell(ColVrTotal, row, money2(vTotalItem));
    cells.setCell(ColLB, row, QStringLiteral("LB"));
    w_.PanelLiberacao->hide();
    view.setEnabled(true);
    vPrecoLiberado = QStringLiteral("S");
    view.setCurrentCell(row, ColDesconto);
    view.setFocus();
}

void PriceRelease::confirmPanel(const QString &typed)
{
    ItemsPage &itens = *w_.TabSheetItens;
    const auto reopen = [&](QWidget *focus) {
        w_.PanelLiberacao->hide();
        grid().setEnabled(true);
        itens.PanelItens->setEnabled(true);
        focus->setFocus();
    };
    // The customer's group discount in the discount field, when the items tab
    // works with the customer's price table.
    const auto customerDiscount = [&] {
        if (vDescontoClienteAtivo.isEmpty()) {
            itens.EDDesconto->clear();
        } else if (vDescontoCliente > text::Currency()) {
            itens.EDDesconto->setText(text::FormatFloat(QStringLiteral("####0"), vDescontoCliente));
        }
    };
    if (itens.EDQuant->text().isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Qtde no item não foi informado!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        reopen(itens.EDQuant);
        return;
    }
    const QString codigo = itens.EdCodigo->text();
    if (typed.trimmed().isEmpty()) {
        const QString price = money2(BuscarPV(dm_, codigo, itens.EDQuant->text()));
        itens.EDUnit->setText(price);
        vPrecoTabela = vPrecoPromocao = price;
        customerDiscount();
        if (!vDescontoClienteAtivo.isEmpty()) totalItemPanel(w_);
        reopen(itens.BTAdicionar);
        return;
    }
    if (!releasePasswordMatches(dm_, typed)) {
        dialogs::messageDlg(QStringLiteral("Senha não Confere. Verifique!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        itens.EDUnit->setText(refusedReleasePrice(dm_, codigo));
        customerDiscount();
        reopen(itens.BTAdicionar);
        return;
    }
    totalItemPanel(w_);
    itens.EdLB->setText(QStringLiteral("LB"));
    vPrecoLiberado = QStringLiteral("S");
    reopen(itens.BTAdicionar);
}

}  // namespace

void bindPriceRelease(TFormPrincipal &form, TDM_NEW &dm)
{
    form.EDSenha->installEventFilter(new PriceRelease(form, dm));
}

void startPriceRelease(TFormPrincipal &form)
{
    form.PanelLiberacao->show();
    form.PanelLiberacao->raise();
    form.TabSheetItens->StringGridItem->setEnabled(false);
    if (vLayoutDAV == QLatin1String("CAB")) form.TabSheetItens->PanelItens->setEnabled(false);
    form.EDSenha->setFocus();
    enterReleaseField(form);
}

// Only the order grid ("PEDIDO") is ever checked.
bool TFormPrincipal::VerificarEstoqueItens(const QString & /*Modelo*/)
{
    return dav::VerificarEstoqueItens(dm_, TabSheetItens->StringGridItem->cells());
}

}  // namespace dav
