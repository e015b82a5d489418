#pragma once
// How the main window's closing tab is wired, and what its parts share:
// the tab and "Avançar" (closing.cpp), the surcharge and discount
// (closingdiscount.cpp), the discount coupon (closingcoupon.cpp), and the
// seller, cashier, delivery and batch fields (closingfields.cpp).

#include <QObject>
#include <QString>

#include <initializer_list>

class QEvent;
class QLineEdit;
class QWidget;

namespace dav {

class ClosingPage;
struct FormasPagtoJanela;
class TDM_NEW;
class TFormPrincipal;

// The controls' events to their handlers (the window's constructor).
void bindClosingTab(TFormPrincipal &w, TDM_NEW &dm);
void bindClosingDiscount(TFormPrincipal &w, TDM_NEW &dm);
void bindClosingCoupon(TFormPrincipal &w, TDM_NEW &dm);
void bindClosingFields(TFormPrincipal &w, TDM_NEW &dm);
// What the payment form reads of the closing tab (createMainWindow).
FormasPagtoJanela paymentFormWindow(TFormPrincipal &w);

// What a field handler sees of an event.
struct FieldEvent {
    const QEvent *event;
    bool enter;     // Enter or Return pressed
    bool up;        // Up arrow pressed
    bool entering;  // the focus came in from another control
    bool leaving;   // the focus went to another control
};

// The handlers of a group of the tab's controls, which it watches; a
// handler's failure goes to TratarErro.
class ClosingHandlers : public QObject {
protected:
    ClosingHandlers(QObject *parent, std::initializer_list<QObject *> watched);
    bool eventFilter(QObject *watched, QEvent *event) final;
    // True when the event was taken and the control must not see it.
    virtual bool handle(QObject *watched, const FieldEvent &e) = 0;
};

// A control is shown unless it was hidden itself (its page may be out of view).
bool isShown(const QWidget *widget);
// The first listed control that is shown and enabled takes the focus;
// false, and the focus stays, when none qualifies.
bool focusFirstShown(std::initializer_list<QWidget *> controls);
// A password as it is compared: in capitals. The program leaves the
// keyboard's Caps Lock alone, which is the whole desktop's.
QString typedPassword(const QLineEdit *field);
bool isCashierOrManager();

// --- What "Avançar" uses of the surcharge and discount (closingdiscount.cpp) ---
// The amount-to-pay rule: total and "Acres./Desc.:" by the direction into
// both amount-to-pay labels, the surcharge label green, a discount red.
void applyAmountToPay(TFormPrincipal &w);
// The percentage from the typed value: vValorDescAcresc, vPercCalculado,
// the percent and value fields, "Acres./Desc.:" and the amount to pay.
void percentFromValue(TFormPrincipal &w);
// The surcharge or discount the fields hold, checked (recusaAcresDesc): a
// negative one gets the cap's message and its field focused, a discount
// above the cap the message and the release panel with its password
// focused; false when it passes.
bool refuseTypedAmount(TFormPrincipal &w, bool comTolerancia);
// The focus after a zero discount value: the delivery field when the
// seller code is hidden, else the seller code (or password), the cashier
// code or the delivery field.
void focusAfterZeroValue(ClosingPage &f);
// The focus after an accepted discount value: "Avançar" when the seller
// code is hidden, else the seller code, else the next field the user's
// role fills.
void focusAfterAcceptedValue(ClosingPage &f);
// Where the company asks for the seller's password: the seller code, or
// its password when the code is locked.
void focusSellerPassword(ClosingPage &f);

}  // namespace dav
