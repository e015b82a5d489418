#include "dav/ui/mainwindow/pages/opendavspage.h"

#include "dav/ui/widgets/textrowsmodel.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kMaxTexto = 40;      // MOV.NOMECLI
constexpr int kMaxHistorico = 200; // MOV.HISTORICO

}  // namespace

OpenDavsPage::OpenDavsPage(QWidget *parent) : QWidget(parent)
{
    Panel1 = panel(this, QRect(0, 0, 1010, 96));
    RBNDAV = radioButton(Panel1, QStringLiteral("&Nº DAV"), QRect(8, 6, 90, 20));
    RBCliente = radioButton(Panel1, QStringLiteral("Informe &Código ou o Nome do Cliente"), QRect(100, 6, 250, 20));
    RbFuncionario = radioButton(Panel1, QStringLiteral("Código &Funcionário"), QRect(352, 6, 140, 20));
    RbData = radioButton(Panel1, QStringLiteral("&Data"), QRect(494, 6, 70, 20));
    RBNDAV->setChecked(true);
    Edit1 = upperCaseEdit(Panel1, kMaxTexto, QRect(8, 32, 420, 26));
    setFontOf(Edit1, 12, true);
    MaskEdit1 = edit(Panel1, QRect(8, 32, 110, 26));
    MaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEdit1->hide();
    CheckBox1 = checkBox(Panel1, QStringLiteral("DAV retroativa"), QRect(440, 36, 120, 20));
    CheckBox1->setChecked(true);
    CheckBox2 = checkBox(Panel1, QStringLiteral("Todas"), QRect(566, 36, 80, 20));
    BTBusca = button(Panel1, QStringLiteral("Buscar"), QRect(8, 64, 90, 26));
    BTAssumir = button(Panel1, QStringLiteral("Assumir"), QRect(104, 64, 90, 26));
    Button3 = button(Panel1, QStringLiteral("Cancelar DAV"), QRect(200, 64, 110, 26));
    Button1 = button(Panel1, QStringLiteral("Voltar"), QRect(316, 64, 90, 26));

    ListaDavs = new TextRowsModel({QStringLiteral("DAV"), QStringLiteral("Cod.Cli"), QStringLiteral("Nome do Cliente"),
                                   QStringLiteral("Data Lanc."), QStringLiteral("Cond. Pgto"), QStringLiteral("Status"),
                                   QStringLiteral("Func."), QStringLiteral("Vr. Venda"), QStringLiteral("Observação"),
                                   QStringLiteral("NPedido")},
                                  this);
    DBGrid5 = rowsView(this, ListaDavs, {60, 60, 250, 80, 90, 70, 50, 80, 180, 60}, QRect(0, 100, 1010, 460));

    Panel2 = panel(this, QRect(250, 200, 500, 110));
    Panel2->setAutoFillBackground(true);
    label(Panel2, QStringLiteral("Informe o histórico do cancelamento"), QRect(10, 8, 480, 18));
    Edit2 = upperCaseEdit(Panel2, kMaxHistorico, QRect(10, 30, 480, 26));
    Button4 = button(Panel2, QStringLiteral("Concluir"), QRect(300, 70, 90, 28));
    Button2 = button(Panel2, QStringLiteral("Cancelar"), QRect(400, 70, 90, 28));
    Panel2->hide();
}

}  // namespace dav
