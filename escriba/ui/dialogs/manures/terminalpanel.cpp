#include "escriba/ui/dialogs/manures/terminalpanel.h"

#include "escriba/ui/startup/errorhandler.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace escriba {

using namespace shared::ui;

namespace {

void information(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Information, dialogs::Button::Ok);
}

}  // namespace

TerminalPanel::TerminalPanel(TDtm04 &dm, QWidget *parent, std::function<void()> saved)
    : QGroupBox(parent), dm_(dm), saved_(std::move(saved))
{
    setObjectName(QStringLiteral("GroupBox1"));
    passwordLabel = label(this, QStringLiteral("Senha:"), QRect(12, 24, 110, 20));
    passwordEdit = upperCaseEdit(this, 20, QRect(126, 20, 160, 24));
    passwordEdit->setEchoMode(QLineEdit::Password);
    serialLabel = label(this, QStringLiteral("N. Serial  ECF:"), QRect(12, 56, 110, 20));
    serialEdit = edit(this, QRect(126, 52, 200, 24));
    serialEdit->setMaxLength(20);
    nameLabel = label(this, QStringLiteral("Nome Terminal:"), QRect(12, 88, 110, 20));
    nameEdit = edit(this, QRect(126, 84, 200, 24));
    codeLabel = label(this, QStringLiteral("Cod. Terminal:"), QRect(12, 120, 110, 20));
    codeEdit = edit(this, QRect(126, 116, 80, 24));
    label(this, QStringLiteral("Endereço:"), QRect(12, 152, 110, 20));
    addressEdit = edit(this, QRect(126, 148, 200, 24));
    okButton = button(this, QStringLiteral("Ok"), QRect(126, 184, 96, 28));
    cancelButton = button(this, QStringLiteral("Cancelar"), QRect(230, 184, 96, 28));
    connect(okButton, &QPushButton::clicked, this, [this] { guarded([this] { OkClick(); }); });
    connect(cancelButton, &QPushButton::clicked, this, &TerminalPanel::CancelarClick);
    passwordEdit->installEventFilter(this);
    hide();
}

void TerminalPanel::openToAdd()
{
    changed_.reset();
    open({});
}

void TerminalPanel::openToChange(const TerminalF &terminal)
{
    changed_ = terminal;
    open({terminal.NSERIEECF, terminal.NOME_TERMINAL, QString::number(terminal.COD_TERMINAL), terminal.END_TERMINAL});
}

void TerminalPanel::open(const TerminalEdit &fields)
{
    serialEdit->setText(fields.serial);
    nameEdit->setText(fields.name);
    codeEdit->setText(fields.code);
    addressEdit->setText(fields.address);
    passwordEdit->clear();
    setUnlocked(false);
    show();
    passwordEdit->setFocus();
}

void TerminalPanel::setUnlocked(bool unlocked)
{
    for (QWidget *field : {static_cast<QWidget *>(serialLabel), static_cast<QWidget *>(serialEdit),
                           static_cast<QWidget *>(nameLabel), static_cast<QWidget *>(nameEdit),
                           static_cast<QWidget *>(codeLabel), static_cast<QWidget *>(codeEdit),
                           static_cast<QWidget *>(okButton)})
        field->setEnabled(unlocked);
    passwordLabel->setVisible(!unlocked);
    passwordEdit->setVisible(!unlocked);
}

bool TerminalPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only while the code is asked: hiding the field also moves the focus.
    if (watched == passwordEdit && isLeaving(event) && isVisible() && passwordEdit->isVisible())
        guarded([this] { passwordExit(); });
    return QGroupBox::eventFilter(watched, event);
}

void TerminalPanel::passwordExit()
{
    if (!terminalCodeMatches(passwordEdit->text())) {
        information(QStringLiteral("Senha não confere, VERIFIQUE!"));
        hide();
        return;
    }
    setUnlocked(true);
    serialEdit->setFocus();
}

void TerminalPanel::OkClick()
{
    const TerminalEdit fields{serialEdit->text(), nameEdit->text(), codeEdit->text(), addressEdit->text()};
    if (saveTerminal(dm_, fields, changed_) == TerminalSaved::BlankField) {
        information(QStringLiteral("Campo em branco, VERIFIQUE!"));
        return;
    }
    hide();
    saved_();
}

void TerminalPanel::CancelarClick() { hide(); }

}  // namespace escriba
