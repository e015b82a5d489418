#include "platform/dialogs/dialogs.h"

#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using dialogs::Button;
using dialogs::DlgType;
using dialogs::Icon;

namespace {

// Acts on the next modal window as soon as it is up, from the event loop
// that the modal call runs.
class OnModal {
public:
    explicit OnModal(std::function<void(QWidget *)> action)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, action] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                timer_.stop();
                action(modal);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // sorted
    QString defaultButton;
};

SeenBox describe(QMessageBox *box)
{
    SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, {}};
    for (QAbstractButton *b : box->buttons()) seen.buttons << b->text();
    seen.buttons.sort();
    if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
    return seen;
}

QAbstractButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text) return b;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void press(QWidget *target, Qt::Key key, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

TEST(WidgetDialogs, TypedDialogsShowTheirPortugueseTitleAndButtons)
{
    struct Case {
        DlgType type;
        const char *title;
        QMessageBox::Icon icon;
    };
    for (const Case &c : {Case{DlgType::Warning, "Atenção", QMessageBox::Warning},
                          Case{DlgType::Error, "Erro", QMessageBox::Critical},
                          Case{DlgType::Information, "Informação", QMessageBox::Information},
                          Case{DlgType::Confirmation, "Confirmação", QMessageBox::Question}}) {
        SeenBox seen;
        OnModal click([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            seen = describe(box);
            buttonNamed(box, "&Não")->click();
        });
        EXPECT_EQ(dialogs::messageDlg("Sair da DAV?", c.type, Button::Yes | Button::No), Button::No);
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.icon, c.icon) << c.title;
        EXPECT_EQ(seen.text, "Sair da DAV?");
        EXPECT_EQ(seen.buttons, (QStringList{"&Não", "&Sim"}));
        EXPECT_EQ(seen.defaultButton, "&Sim");
    }
}

TEST(WidgetDialogs, KeysAnswerThroughAcceleratorsDefaultAndEscape)
{
    struct Case {
        Qt::Key key;
        const char *text;
        Button expected;
    };
    for (const Case &c : {Case{Qt::Key_N, "n", Button::No}, Case{Qt::Key_S, "s", Button::Yes},
                          Case{Qt::Key_Return, "\r", Button::No}, Case{Qt::Key_Escape, "", Button::Cancel}}) {
        OnModal type([&](QWidget *box) { press(box, c.key, c.text); });
        EXPECT_EQ(dialogs::messageBox("Deseja voltar a tela dos itens?", "::: Aviso :::", Icon::Information,
                                      Button::Yes | Button::No | Button::Cancel, Button::No),
                  c.expected)
            << c.text;
    }
}

TEST(WidgetDialogs, MessageBoxesShowTheCaptionAndWindowsLineBreaksAsLines)
{
    SeenBox seen;
    OnModal ok([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        seen = describe(box);
        box->defaultButton()->click();
    });
    EXPECT_EQ(dialogs::messageBox("Erro no QUITAR.\r\n\r\n<b>falha</b>", "::: ERRO 016 :::", Icon::Error), Button::Ok);
    EXPECT_EQ(seen.title, "::: ERRO 016 :::");
    EXPECT_EQ(seen.text, "Erro no QUITAR.\n\n<b>falha</b>");
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

TEST(WidgetDialogs, PlainMessagesCarryTheApplicationTitle)
{
    QGuiApplication::setApplicationDisplayName("DAV");
    QString title;
    OnModal ok([&](QWidget *w) {
        title = w->windowTitle();
        qobject_cast<QMessageBox *>(w)->defaultButton()->click();
    });
    dialogs::showMessage("DAV não encontrado,VERIFIQUE");
    EXPECT_EQ(title, "DAV");
}

TEST(WidgetDialogs, InputBoxesReturnTheTextOrNothingWhenCancelled)
{
    QString label;
    QString prefilled;
    OnModal typeAndConfirm([&](QWidget *w) {
        label = w->findChild<QLabel *>()->text();
        auto *edit = w->findChild<QLineEdit *>();
        prefilled = edit->text();
        edit->setText("12");
        press(w, Qt::Key_Return, "\r");
    });
    EXPECT_EQ(dialogs::inputQuery("", "Informe n. do item", "1"), QStringLiteral("12"));
    EXPECT_EQ(label, "Informe n. do item");
    EXPECT_EQ(prefilled, "1");

    QStringList buttons;
    OnModal cancel([&](QWidget *w) {
        for (QPushButton *b : w->findChildren<QPushButton *>()) buttons << b->text();
        press(w, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs::inputQuery("", "Informe n. do item"), std::nullopt);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancelar", "OK"}));
}

TEST(WidgetDialogs, PasswordBoxesHideAndLimitWhatIsTyped)
{
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    OnModal type([&](QWidget *w) {
        auto *edit = w->findChild<QLineEdit *>();
        echo = edit->echoMode();
        edit->setText("123456789012345678901234");
        press(w, Qt::Key_Return, "\r");
    });
    EXPECT_EQ(dialogs::passwordQuery("Senha", "Digite a senha", "", 20), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(echo, QLineEdit::Password);
}

TEST(ScriptedDialogs, RecordsEveryDialogAndAnswersFromTheQueue)
{
    {
        ScopedScriptedDialogs scripted;
        scripted->answer(Button::No);
        scripted->answerText("4");

        EXPECT_EQ(dialogs::messageDlg("Confirma da DAV?", DlgType::Information, Button::Yes | Button::No), Button::No);
        EXPECT_EQ(dialogs::passwordQuery("Senha", "Digite a senha"), QStringLiteral("4"));
        EXPECT_TRUE(scripted->allAnswersUsed());
        // Unexpected dialogs get their default answer and are still recorded.
        EXPECT_EQ(dialogs::messageBox("Sangria zerado não permitido", "::: Aviso :::", Icon::Warning), Button::Ok);
        EXPECT_EQ(dialogs::inputQuery("", "Informe n. do item"), std::nullopt);

        ASSERT_EQ(scripted->shown().size(), 4u);
        const ShownDialog &question = scripted->shown()[0];
        EXPECT_EQ(question.title, "Informação");
        EXPECT_EQ(question.buttons, Button::Yes | Button::No);
        EXPECT_EQ(question.defaultButton, Button::Yes);
        EXPECT_TRUE(scripted->shown()[1].masked);
        EXPECT_EQ(scripted->shownTexts(), (QStringList{"Confirma da DAV?", "Digite a senha",
                                                       "Sangria zerado não permitido", "Informe n. do item"}));
    }
    EXPECT_EQ(dynamic_cast<ScriptedDialogs *>(&dialogs::current()), nullptr);
}

}  // namespace
