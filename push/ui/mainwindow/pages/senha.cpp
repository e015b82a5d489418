#include "push/ui/mainwindow/pages/senha.h"

#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace mensageiro {

using namespace shared::ui;

SenhaPage::SenhaPage(QWidget *parent) : QWidget(parent)
{
    QFrame *box = panel(this, QRect(218, 150, 320, 150));
    QLabel *picture = label(box, {}, QRect(16, 24, 64, 64));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));
    label(box, QStringLiteral("Senha:"), QPoint(100, 28));
    MEditSenha = edit(box, QRect(100, 48, 200, 24));
    keepUpperCase(MEditSenha);
    MEditSenha->setEchoMode(QLineEdit::Password);
    MEditSenha->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Button6 = button(box, QStringLiteral("Ok"), QRect(100, 90, 90, 30));
}

}  // namespace mensageiro
