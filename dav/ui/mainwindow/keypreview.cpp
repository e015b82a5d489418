#include "dav/ui/mainwindow/keypreview.h"

#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/texts.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "shared/ui/forms.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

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
    }
}

}  // namespace

KeyPreview::KeyPreview(TFormPrincipal &form) : QObject(&form), form_(form) {}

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
