// Where the windows open: whole on the screen's free area, at the size their
// form gives where it fits, centred on the screen or on their owner.
#include "shared/ui/forms.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

TEST(WindowPlacement, TheWindowWithItsFrameLandsInsideTheFreeAreaKeepingTheSizeThatFits)
{
    const QMargins frame(4, 24, 4, 4);
    struct Case {
        const char *what;
        QSize size;
        QRect available;
        QPoint centre;
        QRect expected;
    };
    const Case cases[] = {
        {"fits, centred on the screen", {864, 609}, {0, 0, 1280, 1024}, {640, 512}, {209, 218, 864, 609}},
        {"below a panel at the top", {864, 609}, {0, 30, 1280, 994}, {640, 527}, {209, 233, 864, 609}},
        {"an owner near the right edge", {943, 798}, {0, 0, 1280, 1024}, {1200, 500}, {333, 112, 943, 798}},
        {"an owner off the top left", {640, 470}, {0, 0, 1280, 1024}, {-100, -50}, {4, 24, 640, 470}},
        {"wider and taller than the screen", {1112, 699}, {0, 0, 800, 600}, {400, 300}, {4, 24, 792, 572}},
        {"only too tall", {635, 798}, {0, 0, 1024, 768}, {512, 384}, {195, 24, 635, 740}},
        {"on a second screen", {1020, 676}, {1280, 0, 1024, 768}, {1792, 384}, {1284, 57, 1016, 676}},
    };
    for (const Case &c : cases) {
        const QRect placed = shared::ui::placedInside(c.size, frame, c.available, c.centre);
        EXPECT_EQ(placed, c.expected) << c.what << ": " << text(placed);
        EXPECT_TRUE(c.available.contains(placed.marginsAdded(frame))) << c.what << ": " << text(placed);
    }
}

// Before the window system frames a window its borders are not known: a
// form 4 pixels narrower than the screen (1020 on a 1024-pixel one) still
// opens at its own width, centred.
TEST(WindowPlacement, AFormThatFitsTheScreenKeepsItsSizeBeforeItsFrameIsKnown)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the tests' screens, large and small";
    const QRect available = QGuiApplication::screens().at(1)->availableGeometry();
    QWidget window;
    window.setFixedSize(available.width() - 4, 300);
    window.move(available.topLeft());

    shared::ui::placeOnScreen(&window, shared::ui::Centre::OnScreen);

    EXPECT_EQ(window.width(), available.width() - 4);
    EXPECT_EQ(window.x(), available.x() + 2) << text(window.geometry());
}

// The keys that reach a window.
class KeysSeen : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

// Shown on the small screen, `window`, larger than it, with two fields
// and a hidden label on `client`.
void expectEveryControlWithinReach(QWidget &window, QWidget &client)
{
    SCOPED_TRACE(window.metaObject()->className());
    const QRect available = QGuiApplication::screens().at(1)->availableGeometry();
    auto *first = new QLineEdit(&client);
    first->setGeometry(10, 10, 80, 24);
    auto *last = new QLineEdit(&client);
    last->setGeometry(900, 640, 80, 24);
    auto *hidden = new QLabel(QStringLiteral("hidden"), &client);
    hidden->hide();
    KeysSeen seen;
    window.installEventFilter(&seen);
    window.move(available.topLeft());
    shared::ui::keepOnScreen(&window, shared::ui::Centre::OnScreen);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(available.contains(window.frameGeometry())) << text(window.frameGeometry());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    last->setFocus();
    EXPECT_EQ(last->visibleRegion(), QRegion(last->rect())) << text(last->visibleRegion().boundingRect());
    QTest::keyClick(last, Qt::Key_Down);
    EXPECT_EQ(seen.keys, QList<int>{Qt::Key_Down});
    window.removeEventFilter(&seen);
}

// A form larger than its screen opens cut to the screen with its controls
// at their places in a scroll area: the control that takes the focus comes
// into view, the keys its control leaves reach the window as before, and
// the hidden controls stay hidden.
TEST(WindowPlacement, AFormLargerThanTheScreenScrollsToTheControlInFocus)
{
    QDialog dialog;
    dialog.setFixedSize(1000, 700);
    expectEveryControlWithinReach(dialog, dialog);

    QMainWindow main;
    main.setCentralWidget(new QWidget);
    main.resize(1000, 700);
    expectEveryControlWithinReach(main, *main.centralWidget());
}

// A dialog the program keeps and shows again opens where the user left it,
// unless that is no longer whole on the screen.
TEST(WindowPlacement, AWindowShownAgainStaysWhereItWasIfItIsWholeOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(available.x() + 40, available.y() + 40, 300, 200);
    owner.show();
    QDialog dialog(&owner);
    dialog.setFixedSize(200, 150);
    shared::ui::keepOnScreen(&dialog, shared::ui::Centre::OnOwner);

    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().center(), owner.frameGeometry().center()) << text(dialog.frameGeometry());
    dialog.hide();

    const QPoint moved = available.topLeft() + QPoint(10, 10);
    dialog.move(moved);
    dialog.show();
    EXPECT_EQ(dialog.pos(), moved);
    dialog.hide();

    dialog.move(available.right() - 50, available.bottom() - 50);
    dialog.show();
    EXPECT_TRUE(available.contains(dialog.frameGeometry())) << text(dialog.frameGeometry());
    EXPECT_EQ(dialog.size(), QSize(200, 150));
}

}  // namespace
