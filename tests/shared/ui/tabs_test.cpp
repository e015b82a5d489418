// A page whose tab is hidden is out of the user's reach (shared/ui/tabs.h),
// in a tab widget and in a bare tab bar over pages of its own, with the
// guard every program's application installs (the tests' application
// installs it too): the wheel, the arrows, Ctrl+Tab and the mnemonics go
// past the hidden tabs; a program still shows such a page.
#include "shared/ui/tabs.h"
#include "tests/support/hidden_tabs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Tabs "0" to "6"; 1, 2, 4 and 6 hidden, as the programs hide theirs.
constexpr int kTabs = 7;
const QList<int> kHidden{1, 2, 4, 6};

void fill(QTabBar &bar)
{
    for (int index = 0; index < kTabs; ++index) bar.setTabVisible(index, !kHidden.contains(index));
}

class HiddenTabs : public ::testing::Test {
protected:
    HiddenTabs()
    {
        tabs.resize(500, 300);
        for (int index = 0; index < kTabs; ++index) {
            auto *page = new QWidget;
            auto *field = new QLineEdit(page);
            field->setObjectName(QString::number(index));
            tabs.addTab(page, QString::number(index));
        }
        fill(*tabs.tabBar());
        tabs.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        QApplication::setActiveWindow(&tabs);
    }

    QTabBar &bar() const { return *tabs.tabBar(); }
    // Makes `index` current as the programs do, then sends the input.
    int after(int index, const std::function<void()> &input)
    {
        tabs.setCurrentIndex(index);
        EXPECT_EQ(tabs.currentIndex(), index) << "a program shows a hidden tab's page";
        input();
        return tabs.currentIndex();
    }
    std::function<void()> key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return [this, key, modifiers] {
            bar().setFocus();
            QTest::keyClick(&bar(), key, modifiers);
        };
    }
    // Ctrl+Tab (back: Ctrl+Shift+Tab) from the field of the current page of
    // `in`, the window's tab widget by default.
    std::function<void()> ctrlTabInPage(bool back, QTabWidget *in = nullptr)
    {
        return [this, back, in] {
            QWidget *field =
                (in ? in : &tabs)->currentWidget()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
            field->setFocus();
            QTest::keyClick(field, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        };
    }
    std::function<void()> wheel(int notches)
    {
        return [this, notches] { turnWheel(bar(), notches); };
    }
    std::function<void()> tilt(int toLeft)
    {
        return [this, toLeft] { turnWheel(bar(), QPoint(toLeft * QWheelEvent::DefaultDeltasPerStep, 0)); };
    }

    QTabWidget tabs;
};

TEST_F(HiddenTabs, EachInputGoesToTheNextShownTabOrNowhere)
{
    struct Case {
        const char *input;
        std::function<void()> send;
        // From each tab, 0 to 6: the tab current after the input.
        int to[kTabs];
    };
    const Case cases[] = {
        // The wheel and the arrows stop at the ends, as the toolkit's.
        {"wheel down", wheel(1), {3, 3, 3, 5, 5, 5, 6}},
        {"wheel up", wheel(-1), {0, 0, 0, 0, 3, 3, 5}},
        {"two notches down at once: one tab", wheel(2), {3, 3, 3, 5, 5, 5, 6}},
        {"wheel tilted right", tilt(-1), {3, 3, 3, 5, 5, 5, 6}},
        {"wheel tilted left", tilt(1), {0, 0, 0, 0, 3, 3, 5}},
        {"Right", key(Qt::Key_Right), {3, 3, 3, 5, 5, 5, 6}},
        {"Left", key(Qt::Key_Left), {0, 0, 0, 0, 3, 3, 5}},
        {"Shift+Right", key(Qt::Key_Right, Qt::ShiftModifier), {3, 3, 3, 5, 5, 5, 6}},
        // Left alone by the toolkit.
        {"Home", key(Qt::Key_Home), {0, 1, 2, 3, 4, 5, 6}},
        {"End", key(Qt::Key_End), {0, 1, 2, 3, 4, 5, 6}},
        {"Down", key(Qt::Key_Down), {0, 1, 2, 3, 4, 5, 6}},
        {"Ctrl+PageDown", key(Qt::Key_PageDown, Qt::ControlModifier), {0, 1, 2, 3, 4, 5, 6}},
        {"Ctrl+PageUp", key(Qt::Key_PageUp, Qt::ControlModifier), {0, 1, 2, 3, 4, 5, 6}},
        // Ctrl+Tab goes round, from the tab bar or from a control of the page.
        {"Ctrl+Tab on the bar", key(Qt::Key_Tab, Qt::ControlModifier), {3, 3, 3, 5, 5, 0, 0}},
        {"Ctrl+Shift+Tab on the bar", key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
         {5, 0, 0, 0, 3, 3, 5}},
        {"Ctrl+Tab in the page", ctrlTabInPage(false), {3, 3, 3, 5, 5, 0, 0}},
        {"Ctrl+Shift+Tab in the page", ctrlTabInPage(true), {5, 0, 0, 0, 3, 3, 5}},
    };
    for (const Case &c : cases)
        for (int from = 0; from < kTabs; ++from)
            EXPECT_EQ(after(from, c.send), c.to[from]) << c.input << " from tab " << from;
}

TEST_F(HiddenTabs, AWheelTurnOfLessThanAStepWaitsForTheRest)
{
    tabs.setCurrentIndex(0);
    for (int turn = 0; turn < 3; ++turn) {
        turnWheel(bar(), QPoint(0, -30));
        EXPECT_EQ(tabs.currentIndex(), 0) << turn + 1 << " quarter steps";
    }
    turnWheel(bar(), QPoint(0, -30));
    EXPECT_EQ(tabs.currentIndex(), 3);
}

TEST_F(HiddenTabs, AWheelThatSelectsNoTabGoesOnToTheWindowUnderTheBar)
{
    tabs.setCurrentIndex(5);
    EXPECT_FALSE(turnWheel(bar(), 1)) << "no tab shown after the last shown one";
    EXPECT_EQ(tabs.currentIndex(), 5);
    EXPECT_TRUE(turnWheel(bar(), -1));
    EXPECT_EQ(tabs.currentIndex(), 3);
}

TEST_F(HiddenTabs, ADisabledTabIsPassedAsTheToolkitDoesAndADisabledBarTakesNothing)
{
    tabs.setTabEnabled(3, false);
    EXPECT_EQ(after(0, wheel(1)), 5);
    EXPECT_EQ(after(0, key(Qt::Key_Tab, Qt::ControlModifier)), 5);
    tabs.setTabEnabled(3, true);

    tabs.setEnabled(false);
    EXPECT_EQ(after(0, wheel(1)), 0);
    EXPECT_EQ(after(0, key(Qt::Key_Right)), 0);
    EXPECT_EQ(after(0, key(Qt::Key_Tab, Qt::ControlModifier)), 0);
}

TEST_F(HiddenTabs, WhereOneTabIsShownTheInputsReachItOrNothing)
{
    // As DAV's exchange dialog: its step's tab shown, the others hidden.
    for (int index = 0; index < kTabs; ++index) tabs.setTabVisible(index, index == 3);
    struct Case {
        const char *input;
        std::function<void()> send;
        int fromHiddenFirst, fromShown, fromHiddenLast;
    };
    const Case cases[] = {
        {"wheel down", wheel(1), 3, 3, 6},
        {"wheel up", wheel(-1), 0, 3, 3},
        {"Right", key(Qt::Key_Right), 3, 3, 6},
        {"Left", key(Qt::Key_Left), 0, 3, 3},
        {"Ctrl+Tab", key(Qt::Key_Tab, Qt::ControlModifier), 3, 3, 3},
        {"Ctrl+Shift+Tab", key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 3, 3, 3},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(after(0, c.send), c.fromHiddenFirst) << c.input;
        EXPECT_EQ(after(3, c.send), c.fromShown) << c.input;
        EXPECT_EQ(after(6, c.send), c.fromHiddenLast) << c.input;
    }
}

TEST_F(HiddenTabs, TheMnemonicOfAHiddenTabOpensNothing)
{
    // A caption set after the hiding gives the tab its shortcut back.
    tabs.setTabText(1, QStringLiteral("&Config"));
    tabs.setTabText(3, QStringLiteral("C&usto"));
    tabs.setCurrentIndex(0);
    QTest::keyClick(&tabs, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(tabs.currentIndex(), 0);
    QTest::keyClick(&tabs, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(tabs.currentIndex(), 3) << "a shown tab's mnemonic opens it";

    tabs.setTabText(5, QStringLiteral("&Caixa"));
    QTest::keyClick(&tabs, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(tabs.currentIndex(), 5) << "the shown tab of the hidden one's letter";
}

TEST_F(HiddenTabs, AProgramShowsAHiddenTabsPageAndTheCheckFindsNoHiddenTabReached)
{
    QSignalSpy changed(&tabs, &QTabWidget::currentChanged);
    tabs.setCurrentIndex(4);
    EXPECT_EQ(tabs.currentIndex(), 4);
    EXPECT_EQ(changed.count(), 1);

    const std::vector<TabBarTried> tried = tryEveryTabInput(tabs);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].name, "[0|(1)|(2)|3|(4)|5|(6)]");
    EXPECT_EQ(tried[0].first, "4");
    EXPECT_EQ(listed(hiddenTabsReached(tried)), "");
    EXPECT_EQ(listed(tried[0].reached), "4 | 5 | 3 | 0") << "every shown tab, from the hidden one";
}

TEST_F(HiddenTabs, ShowingATabPutsItWithinReach)
{
    tabs.setTabVisible(4, true);
    EXPECT_EQ(after(3, wheel(1)), 4);
    EXPECT_EQ(after(3, key(Qt::Key_Right)), 4);
    EXPECT_EQ(after(3, key(Qt::Key_Tab, Qt::ControlModifier)), 4);
}

TEST_F(HiddenTabs, CtrlTabLeavesTheFocusWhereTheToolkitDoesOrOnTheBarWhereAWindowAsks)
{
    after(0, ctrlTabInPage(false));
    ASSERT_EQ(tabs.currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), tabs.widget(3)->findChild<QLineEdit *>())
        << "the new page's first control, as the toolkit's";

    shared::ui::focusTabBarAfterCtrlTab(tabs);
    after(0, ctrlTabInPage(false));
    ASSERT_EQ(tabs.currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), &bar());
}

// The toolkit's combo box takes Ctrl+Tab as a letter to search for, its
// grid as Tab to the next cell: from a page's control the key still goes
// to the tab widget, and the control stays as it was.
TEST_F(HiddenTabs, CtrlTabFromAControlThatWouldTakeItGoesToTheTabWidget)
{
    struct Case {
        const char *control;
        std::function<QWidget *()> make;
        // What the control shows, to see it unchanged.
        std::function<std::string(QWidget &)> shows;
    };
    const Case cases[] = {
        {"combo box",
         [] {
             auto *combo = new QComboBox;
             combo->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
             return combo;
         },
         [](QWidget &combo) { return static_cast<QComboBox &>(combo).currentText().toStdString(); }},
        {"editable combo box",
         [] {
             auto *combo = new QComboBox;
             combo->setEditable(true);
             combo->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
             return combo;
         },
         [](QWidget &combo) { return static_cast<QComboBox &>(combo).currentText().toStdString(); }},
        {"grid",
         [] {
             auto *grid = new QTableWidget(2, 3);
             grid->setCurrentCell(0, 0);
             return grid;
         },
         [](QWidget &grid) {
             const QModelIndex cell = static_cast<QTableWidget &>(grid).currentIndex();
             return std::to_string(cell.row()) + "," + std::to_string(cell.column());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        const std::unique_ptr<QWidget> first(c.make());
        const std::unique_ptr<QWidget> next(c.make());
        first->setParent(tabs.widget(0));
        next->setParent(tabs.widget(3));
        first->show();
        next->show();
        const std::string shown = c.shows(*first);

        tabs.setCurrentIndex(0);
        first->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), first.get());
        QTest::keyClick(first.get(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs.currentIndex(), 3) << "past the hidden tabs";
        EXPECT_EQ(c.shows(*first), shown);

        next->setFocus();
        QTest::keyClick(next.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs.currentIndex(), 0);
    }
}

TEST_F(HiddenTabs, CtrlTabInATabWidgetWithNoOtherTabShownGoesOnToTheOneAroundIt)
{
    // In page 3, a tab widget of three pages, the last two hidden, as
    // Caravela's export page without support mode.
    auto *inner = new QTabWidget(tabs.widget(3));
    inner->resize(300, 150);
    for (const char *caption : {"a", "b", "c"}) {
        auto *page = new QWidget;
        new QLineEdit(page);
        inner->addTab(page, QString::fromLatin1(caption));
    }
    inner->setTabVisible(1, false);
    inner->setTabVisible(2, false);
    inner->show();
    EXPECT_EQ(after(3, ctrlTabInPage(false, inner)), 5);
    EXPECT_EQ(after(3, ctrlTabInPage(true, inner)), 0);
    EXPECT_EQ(inner->currentIndex(), 0);

    inner->setTabVisible(2, true);
    EXPECT_EQ(after(3, ctrlTabInPage(false, inner)), 3) << "the inner tab widget's own Ctrl+Tab";
    EXPECT_EQ(inner->currentIndex(), 2);
}

TEST(HiddenTabsOfABareTabBar, TheWheelAndTheArrowsGoPastThem)
{
    // As Vitrine's page control: a tab bar over a stack of pages.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QTabBar;
    layout->addWidget(bar);
    layout->addWidget(new QLineEdit, 1);
    for (int index = 0; index < kTabs; ++index) bar->addTab(QString::number(index));
    fill(*bar);
    window.resize(500, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    struct Case {
        const char *input;
        std::function<void()> send;
        int to[kTabs];
    };
    auto keyOnBar = [bar](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [bar, key, modifiers] {
            bar->setFocus();
            QTest::keyClick(bar, key, modifiers);
        };
    };
    const Case cases[] = {
        {"wheel down", [bar] { turnWheel(*bar, 1); }, {3, 3, 3, 5, 5, 5, 6}},
        {"wheel up", [bar] { turnWheel(*bar, -1); }, {0, 0, 0, 0, 3, 3, 5}},
        {"Right", keyOnBar(Qt::Key_Right), {3, 3, 3, 5, 5, 5, 6}},
        {"Left", keyOnBar(Qt::Key_Left), {0, 0, 0, 0, 3, 3, 5}},
        {"Home", keyOnBar(Qt::Key_Home), {0, 1, 2, 3, 4, 5, 6}},
        {"End", keyOnBar(Qt::Key_End), {0, 1, 2, 3, 4, 5, 6}},
        // No tab widget: nothing to go round.
        {"Ctrl+Tab", keyOnBar(Qt::Key_Tab, Qt::ControlModifier), {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case &c : cases)
        for (int from = 0; from < kTabs; ++from) {
            bar->setCurrentIndex(from);
            c.send();
            EXPECT_EQ(bar->currentIndex(), c.to[from]) << c.input << " from tab " << from;
        }

    bar->setCurrentIndex(2);
    const std::vector<TabBarTried> tried = tryEveryTabInput(window);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(listed(hiddenTabsReached(tried)), "");
    EXPECT_EQ(listed(tried[0].reached), "2 | 3 | 5 | 0");
}

}  // namespace
