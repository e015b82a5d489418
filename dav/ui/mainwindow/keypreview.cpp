#include "dav/ui/mainwindow/keypreview.h"

#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/texts.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "shared/ui/forms.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace dav {

namespace {

// The screen tag of a page that comes into view.
void pageShown(TFormPrincipal &form, const QObject *page)
{
    if (page == form.TabSheetItens) {
        vTela = QStringLiteral("VENDA_PROD");
        form.COLUNA_DESCONTO = kSim;
        vSomaPrazo = {};
        vSomaCheque = {};
    } else if (page == form.TabSheetPesqProd) {
        vTela = QStringLiteral("PESQUISAPROD");
    } else if (page == form.TSDavAberto) {
        vTela = QStringLiteral("DAV_ABERTA");
    } else if (page == form.TabSheetFecha) {
        form.TabSheetFechaShow();
    }
}

}  // namespace

// Sees the key presses of the whole application, so that a key reaches the
// function keys before any control of the window, also one created later.
class KeyPreview::WindowKeys : public QObject {
public:
    WindowKeys(TFormPrincipal &form, QObject *owner) : QObject(owner), form_(form) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != &form_) return false;
        // A key the focused control leaves alone goes on to its parents: the
        // same key again, not a new one.
        if (event == lastKey_ && lastReceiver_ && widget == lastReceiver_->parentWidget()) {
            lastReceiver_ = widget;
            return false;
        }
        lastKey_ = event;
        lastReceiver_ = widget;
        return form_.FormKeyDown(static_cast<QKeyEvent *>(event));
    }

private:
    TFormPrincipal &form_;
    const QEvent *lastKey_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

KeyPreview::KeyPreview(TFormPrincipal &form) : QObject(&form), form_(form)
{
    qApp->installEventFilter(new WindowKeys(form, this));
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A window restored from the taskbar shows its pages again spontaneously;
    // that is no change of screen and must not reset the screen tag.
    if (event->type() == QEvent::Show && !event->spontaneous()) pageShown(form_, watched);
    if (watched == form_.EditSenhaEntrada) {
        if (shared::ui::isEnter(event)) {
            form_.EditSenhaEntradaKeyPress();
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // Coming back from a message box or another window is no entry
            // into the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) form_.EditSenhaEntradaEnter();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace dav
