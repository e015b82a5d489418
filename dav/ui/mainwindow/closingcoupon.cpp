// The discount coupon of the closing tab ("CUPOM:"): leaving the field looks
// the key up and turns a valid coupon into the sale's discount, locking
// the discount fields and releasing the cap. The look-up is in
// dav/core/sale/closingcoupon.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/closingcoupon.h"
#include "dav/core/sale/closingdiscount.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dav {

namespace {

class ClosingCoupon : public ClosingHandlers {
public:
    ClosingCoupon(TFormPrincipal &w, TDM_NEW &dm)
        : ClosingHandlers(&w, {w.TabSheetFecha->EDCupomDesc}), w_(w), dm_(dm), f_(*w.TabSheetFecha)
    {
    }

protected:
    bool handle(QObject *, const FieldEvent &e) override
    {
        if (e.entering) vDescLiberado = 0;
        if (e.leaving) EDCupomDescExit();
        if (e.enter) focusAfterZeroValue(f_);
        return e.enter;
    }

private:
    void EDCupomDescExit()
    {
        f_.EditAcresDesc->setText(QStringLiteral("D"));
        const QString chave = f_.EDCupomDesc->text();
        if (chave.trimmed().isEmpty()) {
            removeDiscount();
            return;
        }
        const CupomDesconto cupom = lerCupomDesconto(dm_, chave);
        switch (cupom.situacao) {
        case CupomDesconto::Situacao::NaoEncontrado:
            dialogs::showMessage(QStringLiteral("Cupom de Desconto não encontrado!"));
            removeDiscount();
            f_.EDCupomDesc->clear();
            return;
        case CupomDesconto::Situacao::Utilizado:
            dialogs::showMessage(QStringLiteral("Cupom de Desconto já utilizado!"));
            f_.EDCupomDesc->clear();
            return;
        case CupomDesconto::Situacao::Disponivel: apply(cupom); return;
        }
    }

    // No coupon: no discount, the fields open again.
    void removeDiscount()
    {
        f_.EditAcresDescPorcent->clear();
        f_.EditAcrescDescValor->clear();
        w_.LabelGeralAcresDesc->setText(QStringLiteral("0,00"));
        w_.LabelGeralVlrPagar->setText(w_.LabelGeralVlrTotal->text());
        f_.LabelGeralVlrPagar_NetBook->setText(w_.LabelGeralVlrTotal->text());
        setDiscountFieldsEnabled(true);
    }

    void setDiscountFieldsEnabled(bool enabled)
    {
        for (QLineEdit *field : {f_.EditAcresDescPorcent, f_.EditAcrescDescValor, f_.EditAcresDesc})
            field->setEnabled(enabled);
    }

    void apply(const CupomDesconto &cupom)
    {
        setDiscountFieldsEnabled(false);
        if (f_.CBResPromo->currentText().isEmpty()) f_.CBResPromo->setCurrentText(QStringLiteral("S"));
        if (cupom.valor.isZero()) {
            // A coupon worth nothing gives no discount and releases nothing.
            focusAfterZeroValue(f_);
            f_.EditAcresDescPorcent->clear();
            f_.EditAcrescDescValor->clear();
            if (vDigitarSenhaFunc == kSim) focusSellerPassword(f_);
            return;
        }
        const text::Currency total = text::parseNumberOrZero(w_.LabelGeralVlrTotal->text());
        f_.EditAcrescDescValor->setText(text::CurrToStr(descontoDoCupom(cupom.valor, total)));
        percentFromValue(w_);
        vPrecoLiberado = QStringLiteral("S");
        vDescLiberado = 1;
        focusAfterAcceptedValue(f_);
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ClosingPage &f_;
};

}  // namespace

void bindClosingCoupon(TFormPrincipal &w, TDM_NEW &dm) { new ClosingCoupon(w, dm); }

}  // namespace dav
