#include "push/ui/mainwindow/pages/api.h"

#include "push/ui/mainwindow/pages/memo.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace mensageiro {

using namespace shared::ui;

namespace {

constexpr int kColumnWidth = 180;
constexpr int kRowHeight = 24;
constexpr int kRows = 5;

}  // namespace

ApiPage::ApiPage(QWidget *parent) : QWidget(parent)
{
    int placed = 0;
    // Down the columns, in the order of the datasets.
    const auto box = [&](const QString &caption, bool checked) {
        QCheckBox *created = checkBox(
            this, caption, QRect(8 + placed / kRows * kColumnWidth, 8 + placed % kRows * kRowHeight, kColumnWidth, 22));
        created->setChecked(checked);
        ++placed;
        return created;
    };
    cbEmpresa = box(QStringLiteral("Empresa"), true);
    cbUsuario = box(QStringLiteral("Usuário"), true);
    CBRelacao = box(QStringLiteral("Relação"), true);
    cbpessoas = box(QStringLiteral("pessoas"), true);
    CBFat_FormaPgto = box(QStringLiteral("Forma de Pagamento"), true);
    cbFat_SubGrupo = box(QStringLiteral("Fat. SubGrupo"), true);
    cbFat_Grupo = box(QStringLiteral("Fat. Grupo"), true);
    cbFatDia = box(QStringLiteral("Fat. Dia"), true);
    CBSemana = box(QStringLiteral("Fat. Semana"), true);
    CBporMes = box(QStringLiteral("Por Mês"), true);
    CB_Fat_Vendedor = box(QStringLiteral("Fat. Vendedor"), true);
    CB_Fat_Vendedor_dia = box(QStringLiteral("Fat. Vendedor dia"), true);
    CB20Produtos = box(QStringLiteral("20 Prod Vend"), true);
    CBContasPagar = box(QStringLiteral("Contas a Pagar"), true);
    CBContasPagar_delt = box(QStringLiteral("Contas Pagar Detalhado"), true);
    CBContas_Receber = box(QStringLiteral("Contas a Receber"), true);
    CBAuditoria = box(QStringLiteral("Auditoria"), true);
    CBHora = box(QStringLiteral("Hora"), true);
    CBHoraDia = box(QStringLiteral("Hora Dia"), true);
    CHSinc = box(QStringLiteral("Forçar Sincronização"), false);

    Button4 = button(this, QStringLiteral("Desmarcar"), QRect(8, 140, 110, 28));
    Button5 = button(this, QStringLiteral("Marcar"), QRect(126, 140, 110, 28));
    BTEnciarAPI = button(this, QStringLiteral("Envar API"), QRect(244, 140, 130, 28));
    connect(Button4, &QPushButton::clicked, this, &ApiPage::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &ApiPage::Button5Click);

    PageControl2 = new QTabWidget(this);
    PageControl2->setGeometry(8, 220, 735, 286);

    TSProcessar = new QWidget;
    PageControl2->addTab(TSProcessar, QStringLiteral("Sincronizar"));
    ListBox1 = new QListWidget(TSProcessar);
    ListBox1->setGeometry(4, 4, 360, 250);
    DBGridEmpresa = new QTableView(TSProcessar);
    DBGridEmpresa->setObjectName(QStringLiteral("DBGridEmpresa"));
    DBGridEmpresa->setGeometry(370, 4, 357, 250);
    DBGridEmpresa->hide();

    TSJson = new QWidget;
    PageControl2->addTab(TSJson, QStringLiteral("Json"));
    Memo1 = memo(TSJson, QRect(4, 4, 723, 250));
}

QList<QCheckBox *> ApiPage::marcaveis() const
{
    return {cbUsuario,       CBRelacao,        cbFat_Grupo,   cbFat_SubGrupo, CB_Fat_Vendedor,
            CBporMes,        CBSemana,         CB20Produtos,  CBContas_Receber, CBContasPagar,
            cbFatDia,        CBFat_FormaPgto,  CBAuditoria,   CBContasPagar_delt};
}

void ApiPage::Button4Click()
{
    for (QCheckBox *box : marcaveis() + QList<QCheckBox *>{CBHora, CBHoraDia}) box->setChecked(false);
}

void ApiPage::Button5Click()
{
    for (QCheckBox *box : marcaveis()) box->setChecked(true);
}

Selecao ApiPage::selecao() const
{
    return {.cbEmpresa = cbEmpresa->isChecked(),
            .cbUsuario = cbUsuario->isChecked(),
            .CBRelacao = CBRelacao->isChecked(),
            .cbpessoas = cbpessoas->isChecked(),
            .CBFat_FormaPgto = CBFat_FormaPgto->isChecked(),
            .cbFat_SubGrupo = cbFat_SubGrupo->isChecked(),
            .cbFat_Grupo = cbFat_Grupo->isChecked(),
            .cbFatDia = cbFatDia->isChecked(),
            .CBSemana = CBSemana->isChecked(),
            .CBporMes = CBporMes->isChecked(),
            .CB_Fat_Vendedor = CB_Fat_Vendedor->isChecked(),
            .CB_Fat_Vendedor_dia = CB_Fat_Vendedor_dia->isChecked(),
            .CB20Produtos = CB20Produtos->isChecked(),
            .CBContasPagar = CBContasPagar->isChecked(),
            .CBContasPagar_delt = CBContasPagar_delt->isChecked(),
            .CBContas_Receber = CBContas_Receber->isChecked(),
            .CBAuditoria = CBAuditoria->isChecked(),
            .CHSinc = CHSinc->isChecked()};
}

}  // namespace mensageiro
