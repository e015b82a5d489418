// The surcharge or discount of the closing tab: the A/D, percent and value
// fields, the release panel of a discount above the cap, the footer
// recalculation before the payment form, the financial index that
// re-prices the items by the number of payments, and the promotion choice
// of the PDV grid. The rules are in dav/core/sale/closingdiscount.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/closingdiscount.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/totals.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dav {

using text::Currency;
using text::parseNumberOrZero;

void applyAmountToPay(TFormPrincipal &w)
{
    ClosingPage &f = *w.TabSheetFecha;
    const Direcao direcao = direcaoDe(f.EditAcresDesc->text());
    const Currency aPagar = valorAPagar(parseNumberOrZero(w.LabelGeralVlrTotal->text()),
                                        parseNumberOrZero(w.LabelGeralAcresDesc->text()), direcao);
    w.LabelGeralVlrPagar->setText(money2(aPagar));
    f.LabelGeralVlrPagar_NetBook->setText(money2(aPagar));
    QPalette colours = w.LabelGeralAcresDesc->palette();
    colours.setColor(QPalette::WindowText, direcao == Direcao::Acrescimo ? QColor(Qt::darkGreen)
                                           : direcao == Direcao::Desconto ? QColor(Qt::red)
                                                                          : w.palette().color(QPalette::WindowText));
    w.LabelGeralAcresDesc->setPalette(colours);
}

void percentFromValue(TFormPrincipal &w)
{
    ClosingPage &f = *w.TabSheetFecha;
    const Currency valor = parseNumberOrZero(f.EditAcrescDescValor->text());
    const PercentualDoValor derivado = percentualDoValor(parseNumberOrZero(w.LabelGeralVlrTotal->text()), valor);
    vValorDescAcresc = valor;
    vPercCalculado = derivado.percentual;
    f.EditAcresDescPorcent->setText(derivado.percentTexto);
    f.EditAcrescDescValor->setText(derivado.valorTexto);
    w.LabelGeralAcresDesc->setText(derivado.valorTexto);
    applyAmountToPay(w);
}

bool refuseTypedAmount(TFormPrincipal &w, bool comTolerancia)
{
    ClosingPage &f = *w.TabSheetFecha;
    const Currency percentual = parseNumberOrZero(f.EditAcresDescPorcent->text());
    const RecusaAcresDesc recusa = recusaAcresDesc(direcaoDe(f.EditAcresDesc->text()), percentual,
                                                   parseNumberOrZero(f.EditAcrescDescValor->text()), vPercDescDAV,
                                                   comTolerancia);
    if (recusa == RecusaAcresDesc::Nenhuma) return false;
    dialogs::showMessage(mensagemTeto(vPercDescDAV));
    if (recusa == RecusaAcresDesc::Negativo) {
        (percentual.isNegative() ? f.EditAcresDescPorcent : f.EditAcrescDescValor)->setFocus();
        return true;
    }
    f.Panel4->show();
    f.Panel4->raise();
    f.EDSenhaDescAcrec->setFocus();
    return true;
}

void focusAfterZeroValue(ClosingPage &f)
{
    if (!isShown(f.EditCodVendedor)) {
        f.EditEntregar->setFocus();
        return;
    }
    focusFirstShown({f.EditCodVendedor, f.EditSenhaVendedor, f.EditCodCaixa, f.EditEntregar});
}

void focusAfterAcceptedValue(ClosingPage &f)
{
    if (!isShown(f.EditCodVendedor)) {
        f.ButtonConcluir->setFocus();
    } else if (f.EditCodVendedor->isEnabled()) {
        f.EditCodVendedor->setFocus();
    } else if (isCashierOrManager()) {
        focusFirstShown({f.EditCodCaixa, f.EditSenhaVendedor, f.EditEntregar});
    } else {
        focusFirstShown({f.EditSenhaVendedor, f.EditEntregar, f.EditNLote, f.EditObs1});
    }
}

void focusSellerPassword(ClosingPage &f)
{
    if (!isShown(f.EditCodVendedor)) return;
    (f.EditCodVendedor->isEnabled() ? f.EditCodVendedor : f.EditSenhaVendedor)->setFocus();
}

bool TFormPrincipal::Calc_Desc_Rodape(const QString &Modelo_DAV)
{
    ClosingPage &f = *TabSheetFecha;
    Currency total = parseNumberOrZero(LabelGeralVlrTotal->text());
    if (Modelo_DAV == QLatin1String("PEDIDO") || Modelo_DAV == QLatin1String("PDV")) {
        total = BuscaValorTotal(Modelo_DAV);
        LabelGeralVlrTotal->setText(money2(total));
    }
    const RodapeRecalculado rodape =
        recalcularRodape({total, direcaoDe(f.EditAcresDesc->text()), f.EditAcresDescPorcent->text(),
                          f.EditAcrescDescValor->text(), vDescLiberado == 1, vPercCalculado, vPercDescDAV});
    if (rodape.recusado) {
        dialogs::showMessage(mensagemTeto(vPercDescDAV));
        f.EditAcresDescPorcent->setFocus();
        return false;
    }
    f.EditAcresDescPorcent->setText(rodape.percentTexto);
    f.EditAcrescDescValor->setText(rodape.valorTexto);
    LabelGeralAcresDesc->setText(rodape.acresDescTexto);
    applyAmountToPay(*this);
    return true;
}

namespace {

bool isZeroText(const QString &texto)
{
    return texto.isEmpty() || texto == QLatin1String("0,00") || texto == QLatin1String("0,0000");
}

// The events of the surcharge and discount controls.
class ClosingDiscount : public ClosingHandlers {
public:
    ClosingDiscount(TFormPrincipal &w, TDM_NEW &dm, ClosingPage &f)
        : ClosingHandlers(&w, {f.EditAcresDesc, f.EditAcresDescPorcent, f.EditAcrescDescValor, f.EDSenhaDescAcrec,
                               f.EDOP, f.ComboBoxUsarIndice, f.EDQtdePgto, f.CBResPromo}),
          w_(w), dm_(dm), f_(f)
    {
    }

protected:
    bool handle(QObject *watched, const FieldEvent &e) override
    {
        if (watched == f_.EditAcresDesc) {
            if (e.entering) f_.EditAcresDesc->selectAll();
            if (e.enter) EditAcresDescKeyPress();
            if (e.up) focusFirstShown({f_.EDOP, f_.EditOperacao});
            return e.enter || e.up;
        }
        if (watched == f_.EditAcresDescPorcent) {
            if (e.leaving && !movingToRelease()) CalcularAcrescDesc(QStringLiteral("valor"));
            if (e.enter) EditAcresDescPorcentKeyPress();
            if (e.up) f_.EditAcresDesc->setFocus();
            return e.enter || e.up || shared::ui::refusesAmountKey(e.event);
        }
        if (watched == f_.EditAcrescDescValor) {
            if (e.entering) vPrecoLiberado = QStringLiteral("N");
            if (e.leaving && !movingToRelease()) CalcularAcrescDesc(QStringLiteral("percentual"));
            if (e.enter) EditAcrescDescValorKeyPress();
            if (e.up) f_.EditAcresDescPorcent->setFocus();
            return e.enter || e.up || shared::ui::refusesAmountKey(e.event);
        }
        if (watched == f_.EDSenhaDescAcrec) {
            if (e.entering) {
                vDescLiberado = 0;
                f_.EDSenhaDescAcrec->clear();
            }
            if (e.enter) EDSenhaDescAcrecKeyPress();
        } else if (watched == f_.EDOP) {
            if (e.leaving) EDOPExit();
            if (e.enter) f_.ComboBoxUsarIndice->setFocus();
        } else if (watched == f_.ComboBoxUsarIndice) {
            if (e.enter) f_.EDQtdePgto->setFocus();
        } else if (watched == f_.EDQtdePgto) {
            if (e.leaving) EDQtdePgtoExit();
            if (e.enter) f_.EditAcresDesc->setFocus();
        } else if (watched == f_.CBResPromo) {
            if (e.enter) CBResPromoKeyPress();
        }
        return e.enter;
    }

private:
    // A field whose handler opened the release panel is left for its password: nothing to derive again.
    bool movingToRelease() const { return QApplication::focusWidget() == f_.EDSenhaDescAcrec; }

    Direcao direcao() const { return direcaoDe(f_.EditAcresDesc->text()); }

    // An empty direction becomes a discount; one other than "D" and "A" is refused.
    bool directionChecked()
    {
        if (f_.EditAcresDesc->text().isEmpty()) f_.EditAcresDesc->setText(QStringLiteral("D"));
        if (direcao() != Direcao::Nenhuma) return true;
        shared::ui::warningBox(QStringLiteral("Campo Acrescimo ou Desconto tem que que ser D ou A,  VERIFIQUE"));
        f_.EditAcresDesc->setFocus();
        return false;
    }

    void EditAcresDescKeyPress()
    {
        const bool semDirecao = direcao() == Direcao::Nenhuma;
        if (semDirecao) {
            w_.LabelGeralAcresDesc->setText(QStringLiteral("0,00"));
            applyAmountToPay(w_);
        }
        if (!semDirecao) {
            f_.EditAcresDescPorcent->setFocus();
        } else if (f_.EditAcresDesc->text().trimmed().isEmpty()) {
            if (isSupermarket(dm_)) {
                if (!focusFirstShown({f_.EditEntregar})) f_.ButtonConcluir->setFocus();
            } else if (vDigitarSenhaFunc == kSim || vDigitarSenhaFunc.isEmpty()) {
                (f_.EditCodVendedor->isEnabled() ? f_.EditCodVendedor : f_.EditSenhaVendedor)->setFocus();
            }
        }
        if (f_.EditAcresDescPorcent->text().isEmpty()) return;
        w_.LabelGeralAcresDesc->setText(f_.EditAcrescDescValor->text());
        if (semDirecao) {
            f_.EditAcresDescPorcent->clear();
            f_.EditAcrescDescValor->clear();
            w_.LabelGeralAcresDesc->setText(QStringLiteral("0,00"));
        }
        applyAmountToPay(w_);
    }

    // The value from the percentage of the sale total; for a discount the
    // cap check with tolerance. False when the discount was refused.
    bool valueFromPercent()
    {
        const ValorDoPercentual derivado =
            valorDoPercentual(w_.BuscaValorTotal(vModeloDAV), parseNumberOrZero(f_.EditAcresDescPorcent->text()));
        f_.EditAcrescDescValor->setText(derivado.valorTexto);
        f_.EditAcresDescPorcent->setText(derivado.percentTexto);
        w_.LabelGeralAcresDesc->setText(derivado.valorTexto);
        vValorDescAcresc = derivado.valor;
        applyAmountToPay(w_);
        return !refuseTypedAmount(w_, true);
    }

    void CalcularAcrescDesc(const QString &calcular)
    {
        if (calcular == QLatin1String("valor")) {
            if (!f_.EditAcresDescPorcent->text().trimmed().isEmpty()) valueFromPercent();
        } else if (calcular == QLatin1String("percentual")) {
            if (!f_.EditAcrescDescValor->text().trimmed().isEmpty()) percentFromValue(w_);
        }
    }

    void EditAcresDescPorcentKeyPress()
    {
        if (!directionChecked()) return;
        if (isZeroText(f_.EditAcresDescPorcent->text())) {
            f_.EditAcrescDescValor->setFocus();
            return;
        }
        if (!valueFromPercent()) return;
        (f_.EditCodVendedor->isEnabled() ? static_cast<QWidget *>(f_.EditCodVendedor) : f_.EditAcrescDescValor)
            ->setFocus();
    }

    void EditAcrescDescValorKeyPress()
    {
        if (!directionChecked()) return;
        if (f_.CBResPromo->currentText().isEmpty()) f_.CBResPromo->setCurrentText(QStringLiteral("S"));
        if (isZeroText(f_.EditAcrescDescValor->text())) {
            if (focusFirstShown({f_.EDCupomDesc})) return;
            focusAfterZeroValue(f_);
            f_.EditAcresDescPorcent->clear();
            f_.EditAcrescDescValor->clear();
            if (vDigitarSenhaFunc == kSim) focusSellerPassword(f_);
            return;
        }
        percentFromValue(w_);
        if (refuseTypedAmount(w_, true)) return;
        vPrecoLiberado = QStringLiteral("S");
        focusAfterAcceptedValue(f_);
    }

    void EDSenhaDescAcrecKeyPress()
    {
        if (direcao() == Direcao::Nenhuma) {
            zeroBoth();
            (f_.EditCodVendedor->isEnabled() ? f_.EditCodVendedor : f_.EditSenhaVendedor)->setFocus();
        } else if (direcao() == Direcao::Desconto && !releaseTyped()) {
            return;
        }
        f_.Panel4->hide();
    }

    void zeroBoth()
    {
        f_.EditAcresDescPorcent->setText(QStringLiteral("0"));
        f_.EditAcrescDescValor->setText(QStringLiteral("0"));
    }

    // The password typed for a discount; false while the panel stays for another try.
    bool releaseTyped()
    {
        vDescLiberado = 0;
        const QString senha = typedPassword(f_.EDSenhaDescAcrec);
        if (senha.trimmed().isEmpty()) {
            zeroBoth();
            f_.EditAcrescDescValor->setFocus();
            return true;
        }
        if (const std::optional<QString> recusa = recusaLiberacaoDesconto(dm_, senha)) {
            dialogs::messageDlg(*recusa, dialogs::DlgType::Warning, dialogs::Button::Ok);
            f_.EDSenhaDescAcrec->clear();
            f_.EDSenhaDescAcrec->setFocus();
            return false;
        }
        vDescLiberado = 1;
        vPrecoLiberado = QStringLiteral("S");
        f_.Panel4->hide();
        if (!f_.EditCodVendedor->isEnabled()) {
            if (!focusFirstShown({f_.EditSenhaVendedor})) {
                if (isShown(f_.EditCodVendedor) || isShown(f_.EditObs1)) f_.EditEntregar->setFocus();
                else f_.ButtonConcluir->setFocus();
            }
        } else if (isShown(f_.EditCodVendedor)) {
            f_.EditCodVendedor->setFocus();
        } else if (!isSupermarket(dm_)) {
            f_.EditSenhaVendedor->setFocus();
        } else if (!focusFirstShown({f_.EditObs1})) {
            f_.ButtonConcluir->setFocus();
        }
        return true;
    }

    void EDOPExit()
    {
        const QString finsim = dm_.VerParamConfTela(QStringLiteral("INDICE_FINSIM"));
        const QString op = f_.EDOP->text();
        QString usar;
        if (!finsim.isEmpty() && finsim != QLatin1String("NAO")) usar = kSim;
        else if (op.isEmpty() || op == QLatin1String("1")) usar = QStringLiteral("NAO");
        else if (op == QLatin1String("2")) usar = kSim;
        if (usar.isEmpty()) return;
        f_.ComboBoxUsarIndice->setCurrentText(usar);
        f_.EDQtdePgto->setText(QStringLiteral("1"));
    }

    // The items re-priced by the index of the number of payments.
    void EDQtdePgtoExit()
    {
        if (!isShown(f_.ComboBoxUsarIndice) || f_.EDQtdePgto->text().isEmpty()) return;
        const std::optional<Currency> indice = indiceOf(dm_, f_.EDQtdePgto->text());
        if (indice && *indice > Currency()) vFatorIndice = fatorIndice(*indice);
        // Before any index was read the items keep their base price.
        const Currency fator = vFatorIndice.isEmpty() ? Currency::fromUnits(1) : text::StrToCurr(vFatorIndice);
        reprecificarPorIndice(layoutGrid(), vModeloDAV, f_.ComboBoxUsarIndice->currentText() == kSim, fator);
        refreshTotals();
    }

    TextGrid &layoutGrid()
    {
        return vModeloDAV == QLatin1String("PDV") ? w_.TSPDV->SG_PDV->cells()
                                                  : w_.TabSheetItens->StringGridItem->cells();
    }

    // The items tab's totals, "Valor Total:" and the tab's amount to pay
    // after the items were re-priced.
    void refreshTotals()
    {
        const QString total = money2(w_.BuscaValorTotal(vModeloDAV));
        w_.TabSheetItens->LabelTotalGeral->setText(total);
        w_.LabelGeralVlrTotal->setText(total);
        w_.TabSheetItens->LabelTotalVista->setText(money2(w_.BuscaValorTotalAVista(vModeloDAV)));
        f_.LabelGeralVlrPagar_NetBook->setText(w_.LabelGeralVlrTotal->text());
        if (vModeloDAV == QLatin1String("PDV")) w_.LabelGeralVlrPagar->setText(w_.LabelGeralVlrTotal->text());
    }

    void CBResPromoKeyPress()
    {
        if (f_.EditCliSituacao->text() != QLatin1String("VIP")) AplicarRespeitarPromocao();
        focusFirstShown({f_.EditNLote, f_.EDCodProfiss, f_.EditObs1, f_.ButtonConcluir});
    }

    void AplicarRespeitarPromocao()
    {
        if (vModeloDAV != QLatin1String("PDV")) return;
        aplicarRespeitarPromocao(dm_, w_.TSPDV->SG_PDV->cells(), f_.CBResPromo->currentText() == QLatin1String("S"));
        refreshTotals();
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ClosingPage &f_;
};

}  // namespace

void bindClosingDiscount(TFormPrincipal &w, TDM_NEW &dm) { new ClosingDiscount(w, dm, *w.TabSheetFecha); }

}  // namespace dav
