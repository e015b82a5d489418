#include "push/ui/mainwindow/pages/configgestao.h"

#include "platform/paths/paths.h"
#include "push/ui/mainwindow/pages/memo.h"
#include "shared/ui/forms.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mensageiro {

using namespace shared::ui;

ConfigGestaoPage::ConfigGestaoPage(QWidget *parent) : QWidget(parent)
{
    SpeedButton1 = button(this, QStringLiteral("Instalar serviço"), QRect(8, 8, 150, 28));
    SpeedButton4 = button(this, QStringLiteral("Desinstalar serviço"), QRect(8, 40, 150, 28));
    SpeedButton2 = button(this, QStringLiteral("Start serviço"), QRect(8, 72, 150, 28));
    SpeedButton3 = button(this, QStringLiteral("Stop serviço"), QRect(8, 104, 150, 28));

    auto *status = new QGroupBox(QStringLiteral("Status do serviço"), this);
    status->setGeometry(170, 8, 260, 56);
    txtStatusServico = readOnlyEdit(status, QRect(10, 22, 240, 24));

    const QString pasta = paths::installDir();
    label(this, QStringLiteral("1) Instalar pelo terminal"), QPoint(444, 8));
    label(this, QStringLiteral("- Execute como Administrador"), QPoint(444, 26));
    label(this, QStringLiteral("- Em ") + pasta + QStringLiteral("> ./sentinela /install"), QPoint(444, 44));
    label(this, QStringLiteral("- Em ") + pasta + QStringLiteral("> systemctl start srvgolm"), QPoint(444, 62));

    Memo = memo(this, QRect(170, 72, 573, 130));
    SpeedButton5 = button(this, QStringLiteral("Ler arquivo log"), QRect(8, 210, 150, 28));
    MemoLog = memo(this, QRect(8, 244, 735, 262));
}

}  // namespace mensageiro
