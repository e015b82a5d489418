#include "shared/ui/windowfocus.h"

#include "platform/dialogs/owner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shared::ui {

namespace {

// Windows that open over another one and give the keyboard back when they
// close; not the menus, lists and tips that the toolkit opens over a control.
bool opensOverAnother(const QWidget &window)
{
    switch (window.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet: return true;
    default: return false;
    }
}

// Remembers, as each window shows, the window it was opened over: its
// parent's, else the dialog or window in use then. When windows close and
// the keyboard is left with none that shows, the innermost dialog still
// open gets it, else the nearest of the closed ones' openers that still
// shows. That window's own focus (the control it had, or the one the program
// gave it meanwhile) takes the keys again as it becomes active. A window
// that closes while another program has the keyboard leaves it there.
class KeyboardBackToOpener final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous()) return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow() || !opensOverAnother(*window)) return false;
        if (type == QEvent::Show) remember(window);
        else giveBackAfterClosing(window);
        return false;
    }

private:
    void remember(QWidget *window)
    {
        ++shown_;
        if (!openers_.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { openers_.remove(window); });
        openers_.insert(window, openerOf(window));
    }

    static QWidget *openerOf(const QWidget *window)
    {
        if (QWidget *parent = window->parentWidget()) return parent->window();
        QWidget *owner = dialogs::ownerWindow();
        return owner != window ? owner : nullptr;
    }

    // The closed window's openers, nearest first, as they are now: by the
    // time the closing is over, some of them may have closed too.
    void giveBackAfterClosing(const QWidget *closed)
    {
        // Not when the user works in another program.
        if (!QGuiApplication::focusWindow()) return;
        QList<QPointer<QWidget>> openers;
        for (QWidget *opener = openers_.value(closed); opener && openers.size() < kMostOpeners;
             opener = openers_.value(opener))
            openers << opener;
        QTimer::singleShot(0, this, [this, openers, shownBefore = shown_] {
            // A window opened since takes the keyboard itself.
            if (shown_ == shownBefore) giveBack(openers);
        });
    }

    static void giveBack(const QList<QPointer<QWidget>> &openers)
    {
        if (const QWindow *focused = QGuiApplication::focusWindow(); focused && focused->isVisible()) return;
        QWidget *target = QApplication::activeModalWidget();
        for (const QPointer<QWidget> &opener : openers) {
            if (target && target->isVisible()) break;
            target = opener;
        }
        if (target && target->isVisible()) target->activateWindow();
    }

    // Deeper than any chain of dialogs: a guard against a loop of openers.
    static constexpr qsizetype kMostOpeners = 16;
    QHash<const QObject *, QPointer<QWidget>> openers_;
    // Windows shown so far.
    quint64 shown_ = 0;
};

}  // namespace

void giveTheKeyboardBackToOpeners(QApplication &app)
{
    app.installEventFilter(new KeyboardBackToOpener(&app));
}

}  // namespace shared::ui
