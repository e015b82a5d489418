#include "shared/ui/desktop.h"

#include "shared/ui/forms.h"
#include "shared/ui/tabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace shared::ui {

namespace {

const QString kToolkitTexts = QStringLiteral("qtbase_pt_BR");

// Sees every key before the control it goes to. A form that gives Enter a
// meaning of its own does so in a field, a list or a grid; on a button Enter
// is always the click, also where the toolkit would leave it to Space.
//
// A held Enter clicks once: a second save or print must be asked for. The
// key's repeats are swallowed until it is released, wherever the keyboard
// has gone meanwhile: the click may have opened a dialog (the file dialog of
// a receipt without a printer), and a repeat must not accept it.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // No shortcut on Enter is tried for a swallowed repeat either.
            if (!swallowed(event)) return false;
            event->accept();
            return true;
        case QEvent::KeyRelease:
            if (heldKey_ != 0 && keyOf(event) == heldKey_ && !isRepeat(event)) heldKey_ = 0;
            return swallowed(event);
        case QEvent::KeyPress: break;
        default: return false;
        }
        if (!isEnter(event)) return false;
        if (isRepeat(event)) {
            if (swallowed(event)) return true;
        } else {
            // A fresh press: the key was released, whether or not its release was seen.
            heldKey_ = 0;
        }
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || button->window()->focusWidget() != button || !button->isEnabled()) return false;
        // The repeats reach no other button (a dialog's default one) either.
        if (isRepeat(event)) return true;
        // Before the click: a dialog it opens runs its own loop inside it.
        heldKey_ = keyOf(event);
        button->click();
        return true;
    }

private:
    static int keyOf(const QEvent *event) { return static_cast<const QKeyEvent *>(event)->key(); }
    static bool isRepeat(const QEvent *event) { return static_cast<const QKeyEvent *>(event)->isAutoRepeat(); }
    // A repeat of the Enter held since its press clicked a button.
    bool swallowed(const QEvent *event) const
    {
        return heldKey_ != 0 && keyOf(event) == heldKey_ && isRepeat(event);
    }

    // The Enter key whose press clicked a button, until its release; 0: none.
    int heldKey_ = 0;
};

void loadToolkitTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(kToolkitTexts, folder)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    qWarning("Textos do Qt em português não encontrados: %s/%s.qm", qUtf8Printable(folder),
             qUtf8Printable(kToolkitTexts));
}

}  // namespace

void setUpDesktop(QApplication &app)
{
    app.installEventFilter(new EnterPressesButton(&app));
    keepHiddenTabsOutOfReach(app);
    loadToolkitTranslations(app);
}

}  // namespace shared::ui
