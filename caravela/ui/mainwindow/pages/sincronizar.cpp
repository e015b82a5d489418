#include "caravela/ui/mainwindow/pages/sincronizar.h"

#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace caravela {

using namespace shared::ui;

namespace {

const QList<int> kOrderColumns{62, 62, 70, 281, 71, 84, 68, 79, 132, 64, 554};
const QList<int> kItemColumns{62, 85, 282, 74, 93, 84, 83};
constexpr int kRowHeight = 24;

// A grid the user reads and selects whole rows of.
StringGrid *readOnlyGrid(const QList<int> &columns, const QRect &geometry, QWidget *parent)
{
    auto *grid = new StringGrid(2, columns, geometry, parent);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

}  // namespace

SincronizarPage::SincronizarPage(QWidget *parent) : QWidget(parent)
{
    QFrame *top = panel(this, QRect(0, 0, 1004, 56));
    Button12 = button(top, QStringLiteral("Exportar p/ FV"), QRect(8, 12, 110, 32));
    CBBuscarPedido = checkBox(top, QStringLiteral("Buscar pedidos retroativo "), QRect(130, 6, 180, 20));
    CBBuscarPedido->setChecked(true);
    CBDiasRetro = comboBox(top, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("90"),
                                 QStringLiteral("365")});
    CBDiasRetro->setGeometry(130, 28, 60, 22);
    label(top, QStringLiteral("dias"), QRect(196, 30, 40, 18));
    Button10 = button(top, QStringLiteral("Buscar Pedidos"), QRect(320, 12, 120, 32));

    GBImportar = new QGroupBox(QStringLiteral("Importar"), top);
    GBImportar->setGeometry(455, 2, 350, 50);
    RBSelecionado = radioButton(GBImportar, QStringLiteral("Selecionado"), QRect(10, 22, 100, 20));
    RBSelecionado->setChecked(true);
    RDTodos = radioButton(GBImportar, QStringLiteral("Todos"), QRect(115, 22, 70, 20));
    Button11 = button(GBImportar, QStringLiteral("Importar Pedido"), QRect(200, 14, 140, 30));

    ChHabilitarLog = checkBox(top, QStringLiteral("Habilitar Log"), QRect(830, 18, 120, 20));
    Label14 = label(top, QStringLiteral("MODO SUPORTE ATIVO"), QRect(830, 38, 170, 16));
    Label14->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    Label14->hide();

    StringGrid1 = readOnlyGrid(kOrderColumns, QRect(0, 60, 1004, 220), this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid2 = readOnlyGrid(kItemColumns, QRect(0, 284, 1004, 150), this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    MemoPedido = new QPlainTextEdit(this);
    MemoPedido->setGeometry(604, 284, 400, 150);
    MemoPedido->setReadOnly(true);
    MemoPedido->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setGeometry(0, 438, 1004, 22);
    StatusBar1->setSizeGripEnabled(false);
    panel0_ = new QLabel(StatusBar1);
    StatusBar1->addWidget(panel0_, 1);
}

void SincronizarPage::setWorkButtonsEnabled(bool enabled)
{
    for (QPushButton *work : {Button10, Button11, Button12}) work->setEnabled(enabled);
}

void SincronizarPage::setNomeEmpresa(const QString &nome) { panel0_->setText(nome); }

QString SincronizarPage::nomeEmpresa() const { return panel0_->text(); }

}  // namespace caravela
