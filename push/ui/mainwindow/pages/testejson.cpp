#include "push/ui/mainwindow/pages/testejson.h"

#include "push/ui/mainwindow/pages/memo.h"
#include "shared/ui/forms.h"

#include <QLineEdit>
#include <QPushButton>

namespace mensageiro {

using namespace shared::ui;

TesteJsonPage::TesteJsonPage(QWidget *parent) : QWidget(parent)
{
    EDLink = edit(this, QRect(8, 8, 560, 24));
    Edit1 = edit(this, QRect(574, 8, 169, 24));
    Button2 = button(this, QStringLiteral("Buscar"), QRect(8, 40, 100, 28));
    BTEnviar = button(this, QStringLiteral("Enviar Empresa"), QRect(116, 40, 130, 28));
    Button7 = button(this, QStringLiteral("Buscar"), QRect(254, 40, 100, 28));
    Memo2 = memo(this, QRect(8, 76, 735, 430));
}

}  // namespace mensageiro
