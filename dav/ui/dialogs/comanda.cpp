#include "dav/ui/dialogs/comanda.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kLargura = 980;
constexpr int kAltura = 600;
constexpr int kBoxHeight = 22;

QGroupBox *groupPanel(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *created = new QGroupBox(caption, parent);
    created->setGeometry(geometry);
    return created;
}

}  // namespace

ModalDialog orderPadDialog(TDM_NEW &dm, TFormPrincipal &principal)
{
    return [&dm, &principal](QWidget *parent) {
        TFrComanda dialog(dm, principal, parent);
        dialog.exec();
    };
}

TFrComanda::TFrComanda(TDM_NEW &dm, TFormPrincipal &principal, QWidget *parent)
    : QDialog(parent), dm_(dm), principal_(principal)
{
    setObjectName(QStringLiteral("FrComanda"));
    setWindowTitle(QStringLiteral("Comanda"));
    setFixedSize(kLargura, kAltura);
    keepOnScreen(this, Centre::OnOwner);

    label(this, QStringLiteral("Nome:"), QRect(10, 12, 50, 18));
    Edit1 = upperCaseEdit(this, 50, QRect(60, 8, 330, 24));
    label(this, QStringLiteral("Data:"), QRect(400, 12, 40, 18));
    MaskEdit1 = readOnlyEdit(this, QRect(440, 8, 100, 24));
    RadioButton1 = radioButton(this, QStringLiteral("AQUI"), QRect(560, 10, 80, 20));
    RadioButton2 = radioButton(this, QStringLiteral("ENTREGAR"), QRect(640, 10, 100, 20));
    RadioButton1->setChecked(true);
    Label1 = label(this, QStringLiteral("N. Mesa:"), QRect(10, 42, 70, 18));
    Edit2 = upperCaseEdit(this, 200, QRect(80, 38, 58, 24));
    label(this, QStringLiteral("Telefone:"), QRect(470, 42, 70, 18));
    Edit3 = upperCaseEdit(this, 20, QRect(540, 38, 150, 24));
    label(this, QStringLiteral("OBS:"), QRect(10, 72, 40, 18));
    Edit4 = upperCaseEdit(this, 80, QRect(60, 68, 630, 24));

    const ComandaGroup &sizes = comandaSizes();
    QGroupBox *acai = groupPanel(this, sizes.caption, QRect(10, 100, 180, 230));
    int y = 20;
    for (const ComandaBox &box : sizes.boxes) {
        QRadioButton *size = radioButton(acai, box.caption, QRect(8, y, 165, kBoxHeight));
        size->setObjectName(box.name);
        tamanhos.insert(box.name, size);
        y += 25;
    }

    const std::vector<ComandaGroup> &groups = comandaGroups();
    const QList<QRect> panels{QRect(200, 100, 190, 300), QRect(400, 100, 190, 350), QRect(600, 100, 180, 230),
                              QRect(790, 100, 180, 330), QRect(10, 340, 180, 180)};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QGroupBox *panel = groupPanel(this, groups[g].caption, panels[static_cast<int>(g)]);
        y = 20;
        for (const ComandaBox &box : groups[g].boxes) {
            QCheckBox *check = checkBox(panel, box.caption, QRect(8, y, 165, kBoxHeight));
            check->setObjectName(box.name);
            caixas.insert(box.name, check);
            y += 25;
            if (box.name.startsWith(QLatin1String("CBMILK"))) {
                const int index = box.name.right(1).toInt() - 1;
                CBSabores[index] = comboBox(panel, comandaSabores());
                CBSabores[index]->setGeometry(24, y, 150, kBoxHeight);
                CBSabores[index]->setEditable(true);
                keepUpperCase(CBSabores[index]->lineEdit());
                connect(check, &QCheckBox::clicked, this, [this, index] { CBSabores[index]->setFocus(); });
                y += 28;
            }
        }
        QCheckBox *todos = todosOf(groups[g], panel);
        todos->move(8, y);
        if (g == 2) {
            Taca300 = radioButton(panel, QStringLiteral("300ML"), QRect(8, y + 26, 80, kBoxHeight));
            Taca500 = radioButton(panel, QStringLiteral("500ML"), QRect(90, y + 26, 80, kBoxHeight));
            // Neither is chosen when the pad opens.
            Taca300->setAutoExclusive(false);
            Taca500->setAutoExclusive(false);
            connect(Taca300, &QRadioButton::clicked, Taca500, [this] { Taca500->setChecked(false); });
            connect(Taca500, &QRadioButton::clicked, Taca300, [this] { Taca300->setChecked(false); });
        }
    }
    CBTodosComple = findChild<QCheckBox *>(QStringLiteral("CBTodosComple"));
    CBTodosAdicionai = findChild<QCheckBox *>(QStringLiteral("CBTodosAdicionai"));
    CBTacas = findChild<QCheckBox *>(QStringLiteral("CBTacas"));
    CBMILKSHAKE = findChild<QCheckBox *>(QStringLiteral("CBMILKSHAKE"));
    CBCOBERTURA = findChild<QCheckBox *>(QStringLiteral("CBCOBERTURA"));
    for (QCheckBox *hidden : {CBTacas, CBMILKSHAKE, CBCOBERTURA}) hidden->hide();

    Button1 = button(this, QStringLiteral("CONFIRMAR"), QRect(640, 540, 150, 40));
    Button2 = button(this, QStringLiteral("CANCELAR"), QRect(800, 540, 150, 40));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        Label1->setText(QStringLiteral("N. Mesa:"));
        vComandaTipo = QStringLiteral("M");
        Edit2->resize(58, Edit2->height());
        Edit2->setFocus();
    });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        Label1->setText(QStringLiteral("Endereço:"));
        vComandaTipo = QStringLiteral("E");
        Edit2->resize(377, Edit2->height());
        Edit2->setFocus();
    });
    connect(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(); });
    connect(Edit2, &QLineEdit::returnPressed, Edit3, [this] { Edit3->setFocus(); });
    connect(Edit3, &QLineEdit::returnPressed, Edit4, [this] { Edit4->setFocus(); });
}

// The group's "Todos" box ticks or unticks every box of the group to match itself.
QCheckBox *TFrComanda::todosOf(const ComandaGroup &group, QWidget *panel)
{
    static const QMap<QString, QString> kNames{{QStringLiteral("COMPLEMENTO GRÁTIS"), QStringLiteral("CBTodosComple")},
                                               {QStringLiteral("ADICIONAIS"), QStringLiteral("CBTodosAdicionai")},
                                               {QStringLiteral("TAÇAS ESPECIAIS"), QStringLiteral("CBTacas")},
                                               {QStringLiteral("MILK SHAKE"), QStringLiteral("CBMILKSHAKE")},
                                               {QStringLiteral("COBERTURA"), QStringLiteral("CBCOBERTURA")}};
    QCheckBox *todos = checkBox(panel, QStringLiteral("Todos"), QRect(8, 0, 165, kBoxHeight));
    todos->setObjectName(kNames.value(group.caption));
    QStringList names;
    for (const ComandaBox &box : group.boxes) names << box.name;
    connect(todos, &QCheckBox::clicked, this, [this, todos, names] {
        for (const QString &name : names) caixas.value(name)->setChecked(todos->isChecked());
    });
    return todos;
}

void TFrComanda::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrComanda::FormShow()
{
    MaskEdit1->setText(text::DateToStr(wallclock::today()));
    Edit1->setText(Edit1->text().trimmed());
    Edit1->setFocus();
}

void TFrComanda::MONTAR_CODIGOS()
{
    QString tamanho;
    for (const ComandaBox &box : comandaSizes().boxes)
        if (tamanhos.value(box.name)->isChecked()) tamanho = box.code;
    std::vector<TickedBox> ticked;
    for (const ComandaGroup &group : comandaGroups())
        for (const ComandaBox &box : group.boxes) {
            if (!caixas.value(box.name)->isChecked()) continue;
            QString sabor;
            if (box.name.startsWith(QLatin1String("CBMILK"))) sabor = CBSabores[box.name.right(1).toInt() - 1]->currentText();
            ticked.push_back({box.code, sabor});
        }
    MONTARCODIGOS(StringGrid_Codigo, tamanho, ticked);
}

void TFrComanda::Button1Click()
{
    MONTAR_CODIGOS();
    // A special cup without its size would be an item without description.
    if (hasSpecialCup(StringGrid_Codigo) && !Taca300->isChecked() && !Taca500->isChecked()) {
        shared::ui::warningBox(QStringLiteral("Informe o tamanho da taça, VERIFIQUE!"));
        return;
    }
    vComandaTipo = RadioButton2->isChecked() ? QStringLiteral("E") : QStringLiteral("M");
    StringGrid &itens = *principal_.TabSheetItens->StringGridItem;
    itens.cells().clearCells();
    const TamanhoTaca taca = Taca300->isChecked()   ? TamanhoTaca::Ml300
                             : Taca500->isChecked() ? TamanhoTaca::Ml500
                                                    : TamanhoTaca::Nenhum;
    AlimentarItens_Venda(dm_, StringGrid_Codigo, taca, itens.cells());
    const QString total = money2(principal_.BuscaValorTotal(QStringLiteral("PEDIDO")));
    principal_.TabSheetItens->LabelTotalGeral->setText(total);
    principal_.LabelGeralVlrTotal->setText(total);
    copyHeader();
    accept();
    itens.setFocus();
}

void TFrComanda::copyHeader()
{
    ClosingPage &fecha = *principal_.TabSheetFecha;
    fecha.EditCliNome->setText(Edit1->text());
    vComandaCliente = Edit1->text();
    vComandaEndereco = Edit2->text();
    vComandaTelefone = Edit3->text();
    vComandaObs = Edit4->text();
    fecha.EditObs1->setText(Edit4->text());
    fecha.EditObs2->setText(Edit1->text() + QStringLiteral(", F:") + Edit3->text());
}

void TFrComanda::Button2Click()
{
    if (dialogs::messageDlg(QStringLiteral("Confirma o cancelamento?"), dialogs::DlgType::Information,
                            dialogs::Button::Yes | dialogs::Button::No) == dialogs::Button::Yes)
        reject();
}

}  // namespace dav
