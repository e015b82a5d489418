#include "shared/ui/desktop.h"

#include "shared/ui/forms.h"
#include "shared/ui/tabs.h"
#include "shared/ui/windowfocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTranslator>

namespace shared::ui {

namespace {

const QString kToolkitTexts = QStringLiteral("qtbase_pt_BR");
// Set on a dialog whose default button Enter never presses.
const char *const kNoDefaultButton = "golmEnterPressesNoDefaultButton";

// Sees every key before the control it goes to. A form that gives Enter a
// meaning of its own does so in a field, a list or a grid; on a button Enter
// is always the click, also where the toolkit would leave it to Space. A
// check box, a radio button or the tabs of pages leave Enter to their own
// handlers; what those let pass stops at the dialog, whose default button is
// not the one in focus. A field's Enter still reaches it (the toolkit's input
// dialogs accept with Enter in their field), but not its repeats, nor in a
// dialog whose fields all move on with Enter (enterPressesNoDefaultButton).
//
// A held Enter clicks once: a second save or print must be asked for. The
// key's repeats, and its release, are swallowed until it is pressed afresh,
// wherever the keyboard has gone meanwhile: the click may have opened a dialog
// (the file dialog of a receipt without a printer), and a repeat must not
// accept it.
//
// A held key repeats as a release and a press with one timestamp. The
// toolkit flags them as a repeat, but on X11 not always: it looks for the
// press when the release comes in, and the press may not be there yet. So a
// press is a repeat also when the last release of its key carried its time;
// the release itself cannot tell yet, and only the press after it (in
// whatever window) says whether the key was let go.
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
            lastRelease_ = {keyOf(event), timeOf(event)};
            return heldKey_ != 0 && keyOf(event) == heldKey_;
        case QEvent::KeyPress: break;
        default: return false;
        }
        if (!isEnter(event)) return false;
        if (repeats(event)) {
            if (swallowed(event)) return true;
        } else {
            // A fresh press: the key was released, whether or not its release was seen.
            heldKey_ = 0;
        }
        // What reaches a dialog would press its default button: not for a
        // repeat, nor from a control that takes no Enter.
        if (const auto *dialog = qobject_cast<QDialog *>(watched);
            dialog && (repeats(event) || takesNoEnter(dialog->focusWidget()) ||
                       dialog->property(kNoDefaultButton).toBool())) {
            event->accept();
            return true;
        }
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || button->window()->focusWidget() != button || !button->isEnabled()) return false;
        // The repeats reach no other button (a dialog's default one) either.
        if (repeats(event)) return true;
        // Before the click: a dialog it opens runs its own loop inside it.
        heldKey_ = keyOf(event);
        button->click();
        return true;
    }

private:
    static int keyOf(const QEvent *event) { return static_cast<const QKeyEvent *>(event)->key(); }
    static bool takesNoEnter(const QObject *control)
    {
        return qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control) ||
               qobject_cast<const QTabBar *>(control);
    }
    static quint64 timeOf(const QEvent *event) { return static_cast<const QKeyEvent *>(event)->timestamp(); }
    bool repeats(const QEvent *event) const
    {
        if (static_cast<const QKeyEvent *>(event)->isAutoRepeat()) return true;
        // Keys a program sends carry no time: their flag is all there is.
        return timeOf(event) != 0 && keyOf(event) == lastRelease_.key && timeOf(event) == lastRelease_.time;
    }
    // A repeat of the Enter held since its press clicked a button.
    bool swallowed(const QEvent *event) const { return heldKey_ != 0 && keyOf(event) == heldKey_ && repeats(event); }

    // The Enter key whose press clicked a button, until it is pressed afresh; 0: none.
    int heldKey_ = 0;
    struct Release {
        int key = 0;
        quint64 time = 0;
    };
    // The last key let go (or repeating), which tells what the press after it is.
    Release lastRelease_;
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
    giveTheKeyboardBackToOpeners(app);
    loadToolkitTranslations(app);
}

void enterPressesNoDefaultButton(QDialog &dialog)
{
    dialog.setProperty(kNoDefaultButton, true);
}

}  // namespace shared::ui
