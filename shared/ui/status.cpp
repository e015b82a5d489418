#include "shared/ui/status.h"

#include "shared/ui/forms.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace shared {

namespace {

QPointer<TfrmStatus> g_window;

// Over the window the user works in, else over the screen; whole on the
// screen either way.
void place(TfrmStatus *self)
{
    for (QWidget *w : {QApplication::activeWindow(), QApplication::activeModalWidget()}) {
        if (w && w != self && w->isVisible()) return ui::placeOnScreen(self, w->frameGeometry().center());
    }
    ui::placeOnScreen(self, ui::Centre::OnScreen);
}

void showText(const QString &texto)
{
    if (texto.isEmpty()) {
        if (g_window) g_window->hide();
        return;
    }
    if (!g_window) {
        g_window = new TfrmStatus;
        // Lives as long as the application's event loop, like a form the
        // application owns; widgets must go before the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_window.data(), &QObject::deleteLater);
    }
    TfrmStatus *w = g_window;
    w->lblStatus->setText(texto);
    w->fitText();
    place(w);
    w->show();
    w->raise();
    // A box the user must answer stays above the progress text.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w) modal->raise();
    w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TfrmStatus::TfrmStatus(QWidget *parent)
    // Not kept on top: a message box shown during the work (the connection
    // or date-lock warnings) must cover it, or its OK button is hidden.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      lblTitulo(new QLabel(QStringLiteral("Status do sistema"), this)),
      lblStatus(new QLabel(this))
{
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("Status do sistema"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);

    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("background-color: #c0c0c0; color: black; padding-left: 4px;"));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; font-size: 14pt;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lblTitulo);
    layout->addWidget(lblStatus, 1);
}

TfrmStatus *TfrmStatus::instance() { return g_window; }

void TfrmStatus::fitText()
{
    lblStatus->ensurePolished();
    int width = std::max(kWidth, lblStatus->sizeHint().width() + 2 * kTextMargin);
    if (const QScreen *s = screen()) width = std::min(width, s->availableGeometry().width());
    setFixedSize(width, kHeight);
}

void Status(const QString &Texto)
{
    try {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
        if (QThread::currentThread() != qApp->thread()) {
            QMetaObject::invokeMethod(qApp, [Texto] { Status(Texto); }, Qt::QueuedConnection);
            return;
        }
        showText(Texto);
    } catch (...) {
        // A progress text is never worth stopping the work it reports on.
    }
}

}  // namespace shared
