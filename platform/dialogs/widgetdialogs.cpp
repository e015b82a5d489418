#include "platform/dialogs/widgetdialogs.h"

#include "platform/dialogs/owner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace dialogs {

namespace {

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: break;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole role(Button button)
{
    switch (button) {
    case Button::Yes:
    case Button::All:
    case Button::YesToAll: return QMessageBox::YesRole;
    case Button::No:
    case Button::NoToAll: return QMessageBox::NoRole;
    case Button::Ok:
    case Button::Retry:
    case Button::Ignore: return QMessageBox::AcceptRole;
    case Button::Cancel:
    case Button::Abort:
    case Button::Close: return QMessageBox::RejectRole;
    case Button::Help: return QMessageBox::HelpRole;
    case Button::None: break;
    }
    return QMessageBox::InvalidRole;
}

// Callers build texts with Windows line breaks ("\r\n", or "\r" alone).
QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

class TextDialog : public QDialog {
public:
    TextDialog(const Prompt &prompt, QWidget *parent) : QDialog(parent)
    {
        setWindowTitle(prompt.title);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(prompt.label, this));
        edit_ = new QLineEdit(prompt.value, this);
        if (prompt.masked) {
            edit_->setEchoMode(QLineEdit::Password);
            edit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
        }
        if (prompt.maxLength > 0) edit_->setMaxLength(prompt.maxLength);
        edit_->selectAll();
        layout->addWidget(edit_);
        auto *buttons = new QDialogButtonBox(this);
        buttons->addButton(ptBrText(StandardText::Ok), QDialogButtonBox::AcceptRole)->setDefault(true);
        buttons->addButton(ptBrText(StandardText::Cancel), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    QString text() const { return edit_->text(); }

private:
    QLineEdit *edit_ = nullptr;
};

class WidgetDialogs : public Dialogs {
public:
    Button ask(const Message &message) override
    {
        QMessageBox box(ownerWindow());
        box.setWindowTitle(message.title);
        box.setTextFormat(Qt::PlainText);
        box.setText(withLineFeeds(message.text));
        box.setIcon(qtIcon(message.icon));
        std::map<const QAbstractButton *, Button> answers;
        for (Button b : buttonsInOrder(message.buttons)) {
            QPushButton *pushButton = box.addButton(buttonText(b), role(b));
            answers[pushButton] = b;
            if (b == message.defaultButton) box.setDefaultButton(pushButton);
            if (b == message.escapeButton) box.setEscapeButton(pushButton);
        }
        box.exec();
        const auto it = answers.find(box.clickedButton());
        return it == answers.end() ? message.escapeButton : it->second;
    }

    std::optional<QString> askText(const Prompt &prompt) override
    {
        TextDialog dialog(prompt, ownerWindow());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.text();
    }
};

}  // namespace

std::unique_ptr<Dialogs> makeWidgetDialogs()
{
    return std::make_unique<WidgetDialogs>();
}

}  // namespace dialogs
