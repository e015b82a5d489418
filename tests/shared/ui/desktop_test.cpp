// What every program's application sets on its windows (the tests'
// application sets the same): Enter presses the focused button in any
// window, and the toolkit's own dialogs speak Brazilian Portuguese.
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

QStringList buttonTexts(const QWidget &window)
{
    QStringList texts;
    for (const QPushButton *button : window.findChildren<QPushButton *>()) texts << button->text();
    return texts;
}

TEST(Desktop, EnterPressesTheFocusedButtonAndNothingElse)
{
    struct Case {
        const char *window;
        bool dialog;
        Qt::Key key;
    };
    for (const Case &c : {Case{"a window", false, Qt::Key_Return}, Case{"a dialog", true, Qt::Key_Enter}}) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> window = c.dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        QLineEdit *field = shared::ui::edit(window.get(), QRect(10, 10, 100, 24));
        QPushButton *concluir = shared::ui::button(window.get(), QStringLiteral("Concluir"), QRect(10, 40, 90, 30));
        QPushButton *cancelar = shared::ui::button(window.get(), QStringLiteral("Cancelar"), QRect(110, 40, 90, 30));
        // As the forms' buttons: Enter in a field presses none of them.
        for (QPushButton *button : {concluir, cancelar}) button->setAutoDefault(false);
        QSignalSpy concluido(concluir, &QPushButton::clicked);
        QSignalSpy cancelado(cancelar, &QPushButton::clicked);
        window->show();

        concluir->setFocus();
        QTest::keyClick(concluir, c.key);
        EXPECT_EQ(concluido.count(), 1);

        // A held key repeats: the button was pressed once already.
        QKeyEvent repeated(QEvent::KeyPress, c.key, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(concluir, &repeated);
        EXPECT_EQ(concluido.count(), 1);

        field->setFocus();
        QTest::keyClick(field, c.key);
        EXPECT_EQ(concluido.count(), 1);
        EXPECT_EQ(cancelado.count(), 0);

        cancelar->setFocus();
        QTest::keyClick(cancelar, c.key);
        EXPECT_EQ(cancelado.count(), 1);
        EXPECT_EQ(concluido.count(), 1);
    }
}

// Counts the presses of Enter a control's own handler sees, and lets them go on.
class EnterSeen final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (shared::ui::isEnter(event)) ++count;
        return false;
    }
};

// A check box, a radio button or the tabs of pages take Enter as their own
// handlers do, and the dialog around them presses no default button for it;
// Enter in a field still does (the toolkit's input dialogs accept with Enter
// in their field).
TEST(Desktop, EnterOnACheckBoxRadioButtonOrTabsPressesNoDefaultButton)
{
    QDialog dialog;
    QLineEdit *field = shared::ui::edit(&dialog, QRect(10, 10, 100, 24));
    QCheckBox *box = shared::ui::checkBox(&dialog, QStringLiteral("Só Visualizar"), QRect(10, 40, 150, 22));
    QRadioButton *radio = shared::ui::radioButton(&dialog, QStringLiteral("Detalhado"), QRect(10, 70, 150, 22));
    auto *pages = new QTabWidget(&dialog);
    pages->setGeometry(10, 100, 200, 60);
    pages->addTab(new QWidget, QStringLiteral("Menu"));
    pages->addTab(new QWidget, QStringLiteral("Impressão"));
    QPushButton *sangria = shared::ui::button(&dialog, QStringLiteral("Sangria"), QRect(10, 170, 90, 30));
    sangria->setDefault(true);
    QSignalSpy sangrias(sangria, &QPushButton::clicked);
    dialog.show();

    for (QWidget *control : std::initializer_list<QWidget *>{box, radio, pages->tabBar()}) {
        SCOPED_TRACE(control->metaObject()->className());
        EnterSeen seen;
        control->installEventFilter(&seen);
        control->setFocus();
        const QVariant checked = control->property("checked");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(control, key);
        EXPECT_EQ(seen.count, 2) << "the control's own handler sees the key";
        EXPECT_EQ(control->property("checked"), checked);
        EXPECT_EQ(sangrias.count(), 0);
    }
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(sangrias.count(), 1);
}

// A dialog whose fields all move on with Enter: Enter in a field presses no
// button, not even the default one; a focused button still takes it.
TEST(Desktop, ADialogCanKeepEnterFromItsDefaultButton)
{
    QDialog dialog;
    shared::ui::enterPressesNoDefaultButton(dialog);
    QLineEdit *field = shared::ui::edit(&dialog, QRect(10, 10, 100, 24));
    QPushButton *ok = shared::ui::button(&dialog, QStringLiteral("OK"), QRect(10, 40, 90, 30));
    ok->setDefault(true);
    QSignalSpy oks(ok, &QPushButton::clicked);
    dialog.show();

    field->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(field, key);
    EXPECT_EQ(oks.count(), 0);
    EXPECT_TRUE(dialog.isVisible());

    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(oks.count(), 1);
}

// A key as a keyboard sends it, carrying the keyboard's time.
void sendKey(QWidget *to, QEvent::Type type, Qt::Key key, quint64 time, bool flagged = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key == Qt::Key_Return ? u'\r' : char16_t(key))), flagged);
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

// Enter as a keyboard sends it, to whatever control then has the focus: each
// event carries the keyboard's time, and a held key repeats as a release and
// a press with one time. The toolkit flags those as a repeat, but on X11
// only some of them; a repeat's release may even reach another window than
// its press.
class EnterKey {
public:
    enum Repeats { Flagged, UnflaggedAsOnX11 };
    explicit EnterKey(Repeats repeats) : flagged_(repeats == Flagged) {}

    void press(QWidget *to) { send(to, QEvent::KeyPress, false, time_ += 150); }
    void release(QWidget *to) { send(to, QEvent::KeyRelease, false, time_ += 150); }
    void repeat(QWidget *to) { repeat(to, to); }
    void repeat(QWidget *releasedAt, QWidget *pressedAt)
    {
        time_ += 40;
        send(releasedAt, QEvent::KeyRelease, flagged_, time_);
        send(pressedAt, QEvent::KeyPress, flagged_, time_);
    }

private:
    static void send(QWidget *to, QEvent::Type type, bool flagged, quint64 time)
    {
        sendKey(to, type, Qt::Key_Return, time, flagged);
    }

    bool flagged_;
    // The one keyboard's clock, going on from test to test.
    static inline quint64 time_ = 100000;
};

struct Shape {
    const char *name;
    EnterKey::Repeats repeats;
};
const Shape kShapes[] = {{"flagged repeats", EnterKey::Flagged}, {"X11's unflagged repeats", EnterKey::UnflaggedAsOnX11}};

TEST(Desktop, AHeldEnterPressesTheFocusedButtonOnceAndItsRepeatsReachNoWindow)
{
    // A dialog's buttons press on Enter by themselves unless told not to, and
    // Enter that no button takes goes to the dialog's default one ("OK").
    struct Case {
        const char *window;
        bool dialog;
        bool ownEnter;
    };
    for (const Shape &shape : kShapes) {
        for (const Case &c : {Case{"a window", false, false}, Case{"a dialog", true, true},
                              Case{"a dialog whose buttons leave Enter alone", true, false}}) {
            SCOPED_TRACE(std::string(c.window) + ", " + shape.name);
            std::unique_ptr<QWidget> window = c.dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
            QPushButton *ok = shared::ui::button(window.get(), QStringLiteral("OK"), QRect(10, 10, 90, 30));
            QPushButton *gravar = shared::ui::button(window.get(), QStringLiteral("Gravar"), QRect(110, 10, 90, 30));
            if (!c.ownEnter) {
                for (QPushButton *button : {ok, gravar}) button->setAutoDefault(false);
            }
            ok->setDefault(c.dialog);
            QSignalSpy gravado(gravar, &QPushButton::clicked);
            QSignalSpy confirmado(ok, &QPushButton::clicked);
            // "Gravar" asks for the file in a dialog of its own, as a receipt
            // without a printer does; Enter in its name field presses "Salvar".
            std::function<void(QLineEdit *)> noDialogo;
            int salvos = 0;
            QObject::connect(gravar, &QPushButton::clicked, [&] {
                QDialog salvar(window.get());
                QLineEdit *nome = shared::ui::edit(&salvar, QRect(10, 10, 200, 24));
                QPushButton *salvarButton = shared::ui::button(&salvar, QStringLiteral("Salvar"), QRect(10, 40, 90, 30));
                salvarButton->setDefault(true);
                QObject::connect(salvarButton, &QPushButton::clicked, &salvar, &QDialog::accept);
                QTimer::singleShot(0, &salvar, [&] {
                    nome->setFocus();
                    noDialogo(nome);
                    if (salvar.isVisible()) salvar.reject();
                });
                if (salvar.exec() == QDialog::Accepted) ++salvos;
            });
            window->show();

            EnterKey enter(shape.repeats);
            gravar->setFocus();
            noDialogo = [&](QLineEdit *nome) {
                // The first repeat's release reached the window, before the dialog had the keyboard.
                enter.repeat(gravar, nome);
                for (int repeat = 0; repeat < 3; ++repeat) enter.repeat(nome);
            };
            enter.press(gravar);
            EXPECT_EQ(gravado.count(), 1);
            EXPECT_EQ(salvos, 0) << "no repeat accepts the dialog the click opened";
            // Still held, back on the window.
            for (int repeat = 0; repeat < 3; ++repeat) enter.repeat(gravar);
            enter.release(gravar);
            EXPECT_EQ(gravado.count(), 1) << "a held Enter saves once";
            EXPECT_EQ(confirmado.count(), 0) << "nor does it reach another button";

            // Released, Enter is itself again, in the dialog as on the button.
            noDialogo = [&](QLineEdit *nome) {
                enter.release(nome);
                enter.press(nome);
            };
            enter.press(gravar);
            EXPECT_EQ(gravado.count(), 2);
            EXPECT_EQ(salvos, 1);
        }
    }
}

// A held Enter in a field keeps repeating there (a field that moves on, a
// grid stepping down its rows), also when the release of an earlier Enter
// that pressed a button never came (the keyboard was elsewhere). Its repeats
// press no button: neither the one the focus reaches meanwhile nor a
// dialog's default one, which its first press did.
TEST(Desktop, AHeldEnterInAFieldRepeatsThereAndPressesNoButtonAgain)
{
    struct Case {
        const char *window;
        bool dialog;
        int clicks;
    };
    for (const Shape &shape : kShapes) {
        for (const Case &c : {Case{"a window", false, 1}, Case{"a dialog whose default button it is", true, 2}}) {
            SCOPED_TRACE(std::string(c.window) + ", " + shape.name);
            std::unique_ptr<QWidget> window = c.dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
            QLineEdit *field = shared::ui::edit(window.get(), QRect(10, 10, 100, 24));
            QPushButton *concluir = shared::ui::button(window.get(), QStringLiteral("Concluir"), QRect(10, 40, 90, 30));
            concluir->setAutoDefault(false);
            concluir->setDefault(c.dialog);
            QSignalSpy concluido(concluir, &QPushButton::clicked);
            QSignalSpy confirmado(field, &QLineEdit::returnPressed);
            window->show();

            EnterKey enter(shape.repeats);
            concluir->setFocus();
            enter.press(concluir);
            ASSERT_EQ(concluido.count(), 1);
            field->setFocus();
            enter.press(field);
            for (int repeat = 0; repeat < 3; ++repeat) enter.repeat(field);
            EXPECT_EQ(confirmado.count(), 4);
            concluir->setFocus();
            enter.repeat(concluir);
            enter.release(concluir);
            EXPECT_EQ(concluido.count(), c.clicks);
        }
    }
}

// A press is a repeat only with the time of its own key's release: after an
// Enter that pressed a button, a fresh Enter still reaches a field (a scanner
// types its code and Enter within one millisecond) and presses a button, also
// where the keys carry no time (sent by a program).
TEST(Desktop, AFreshEnterIsNoRepeat)
{
    struct Case {
        const char *before;
        Qt::Key released;
        quint64 releasedAt;
        quint64 pressedAt;
    };
    for (const Case &c : {Case{"the code's last digit let go in the same millisecond", Qt::Key_4, 900000, 900000},
                          Case{"Enter let go a millisecond before", Qt::Key_Return, 900000, 900001},
                          Case{"Enter let go with no time", Qt::Key_Return, 0, 900000},
                          Case{"a program's Enter, with no time as its release", Qt::Key_Return, 0, 0}}) {
        SCOPED_TRACE(c.before);
        QWidget window;
        QLineEdit *field = shared::ui::edit(&window, QRect(10, 10, 100, 24));
        QPushButton *gravar = shared::ui::button(&window, QStringLiteral("Gravar"), QRect(10, 40, 90, 30));
        QSignalSpy gravado(gravar, &QPushButton::clicked);
        QSignalSpy confirmado(field, &QLineEdit::returnPressed);
        window.show();

        for (QWidget *target : std::initializer_list<QWidget *>{field, gravar}) {
            EnterKey enter(EnterKey::UnflaggedAsOnX11);
            gravar->setFocus();
            enter.press(gravar);
            target->setFocus();
            sendKey(target, QEvent::KeyRelease, c.released, c.releasedAt);
            sendKey(target, QEvent::KeyPress, Qt::Key_Return, c.pressedAt);
        }
        EXPECT_EQ(confirmado.count(), 1);
        EXPECT_EQ(gravado.count(), 3);
    }
}

TEST(Desktop, TheFileAndPrintDialogsSpeakPortuguese)
{
    QFileDialog files(nullptr, QStringLiteral("Salvar PDF"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(buttonTexts(files), (QStringList{"&Salvar", "Cancelar"}));
    const QLabel *lookIn = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), "Procurar em:");

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), "Imprimir");
    EXPECT_TRUE(buttonTexts(print).contains("&Imprimir")) << buttonTexts(print).join('|').toStdString();
    EXPECT_TRUE(buttonTexts(print).contains("Cancelar"));
}

}  // namespace
