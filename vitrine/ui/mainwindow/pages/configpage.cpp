#include "vitrine/ui/mainwindow/pages/configpage.h"

#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace vitrine {

using namespace shared::ui;

namespace {

QGroupBox *groupBox(QWidget *parent, const QString &title, const QRect &geometry)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(geometry);
    return box;
}

}  // namespace

ConfigPage::ConfigPage(QWidget *parent) : QWidget(parent)
{
    GroupBoxEmpresa = groupBox(this, QStringLiteral("Cadastro da Empresa"), QRect(16, 16, 480, 80));
    label(GroupBoxEmpresa, QStringLiteral("E-mail"), QPoint(12, 32));
    EditCadEmpresaEmail = edit(GroupBoxEmpresa, QRect(60, 30, 300, 22));
    ButtonConfEnviaEmp = button(GroupBoxEmpresa, QStringLiteral("Enviar"), QRect(372, 28, 90, 26));

    GroupBoxGrupo = groupBox(this, QStringLiteral("Grupo"), QRect(16, 108, 480, 80));
    CheckBoxEnviaStoreID = checkBox(GroupBoxGrupo, QStringLiteral("Código da Empresa = 0"), QRect(12, 30, 180, 20));
    ButtonConfEnviaGrupo = button(GroupBoxGrupo, QStringLiteral("Enviar"), QRect(372, 28, 90, 26));
    LabelEnviaGrupo = label(GroupBoxGrupo, QStringLiteral("0"), QRect(220, 30, 120, 20));

    GroupBoxProdutos = groupBox(this, QStringLiteral("Produtos"), QRect(16, 200, 480, 80));
    CheckBoxEnviaProdStoreID =
        checkBox(GroupBoxProdutos, QStringLiteral("Código da Empresa = 0"), QRect(12, 30, 180, 20));
    ButtonConfEnviaProd = button(GroupBoxProdutos, QStringLiteral("Enviar"), QRect(372, 28, 90, 26));
    LabelEnviaProd = label(GroupBoxProdutos, QStringLiteral("0"), QRect(220, 30, 120, 20));

    for (QCheckBox *storeZero : {CheckBoxEnviaStoreID, CheckBoxEnviaProdStoreID}) storeZero->setChecked(true);
}

void ConfigPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (aoMostrar) aoMostrar();
}

}  // namespace vitrine
