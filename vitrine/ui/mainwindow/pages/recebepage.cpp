#include "vitrine/ui/mainwindow/pages/recebepage.h"

#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"
#include "vitrine/core/orders/shop.h"
#include "vitrine/ui/widgets/pagecontrol.h"
#include "vitrine/ui/widgets/tabelamodel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace vitrine {

using namespace shared::ui;

namespace {

const QRect kListGeometry(8, 44, 1070, 500);

struct ListaPedidos {
    QList<int> widths;
    QStringList titles;
};

const ListaPedidos &listaLoja()
{
    static const ListaPedidos list{
        {40, 60, 60, 120, 120, 180, 120, 110, 130, 80, 130},
        {QStringLiteral("Loja"), QStringLiteral("Pedido"), QStringLiteral("Código"), QStringLiteral("Nome"),
         QStringLiteral("Sobre Nome"), QStringLiteral("Email"), QStringLiteral("CNPJ"), QStringLiteral("CPF"),
         QStringLiteral("Cidade"), QStringLiteral("Total"), QStringLiteral("Data")}};
    return list;
}

const ListaPedidos &listaRestaurante()
{
    static const ListaPedidos list{{10, 60, 120, 60, 150, 70, 70},
                                   {QString(), QStringLiteral("Pedido"), QStringLiteral("Data"),
                                    QStringLiteral("CodCli"), QStringLiteral("Nome do Cliente"),
                                    QStringLiteral("Total"), QStringLiteral("Status")}};
    return list;
}

// The page's grids are read, not typed into: Tab leaves them for the next
// control, as it leaves every other field.
void tabLeaves(QTableView *grid) { grid->setTabKeyNavigation(false); }

QTableView *hiddenGrid(QWidget *parent, const QRect &geometry, TabelaModel *model)
{
    auto *grid = new QTableView(parent);
    tabLeaves(grid);
    grid->setGeometry(geometry);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->hide();
    return grid;
}

QToolButton *hiddenToolButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *b = new QToolButton(parent);
    b->setText(caption);
    b->setGeometry(geometry);
    b->hide();
    return b;
}

}  // namespace

RecebePage::RecebePage(QWidget *parent) : QWidget(parent)
{
    PageControlRecebe = new PageControl(this);
    PageControlRecebe->setGeometry(4, 4, 1090, 610);
    TSReceberPed = new QWidget;
    TSSelecionarPedido = new QWidget;
    PageControlRecebe->addPage(TSReceberPed, QStringLiteral("Pedido"));
    PageControlRecebe->addPage(TSSelecionarPedido, QStringLiteral("Importar"));

    listParent_ = TSReceberPed;
    BTVerificar = button(TSReceberPed, QStringLiteral("Verificar Pedido"), QRect(8, 8, 130, 28));
    BTCarregarPedido = button(TSReceberPed, QStringLiteral("Carregar Pedidos"), QRect(146, 8, 130, 28));
    RBAguardado_Pgto = radioButton(TSReceberPed, QStringLiteral("Aguardando Pagamento"), QRect(290, 12, 170, 20));
    Pgto_Confirmado = radioButton(TSReceberPed, QStringLiteral("Pagamento confirmado"), QRect(466, 12, 170, 20));
    RBAguardado_Pgto->setChecked(true);
    LBLoja = label(TSReceberPed, QString(), QRect(650, 12, 60, 20));
    LBPedido = label(TSReceberPed, QString(), QRect(716, 12, 100, 20));
    SpeedButton2 = hiddenToolButton(TSReceberPed, QStringLiteral("Verificar Loja 2"), QRect(830, 8, 110, 28));
    SpeedButton3 = hiddenToolButton(TSReceberPed, QStringLiteral("Verificar Loja 3"), QRect(946, 8, 110, 28));

    LabelLoja = label(TSSelecionarPedido, QString(), QRect(8, 8, 400, 20));
    ModeloPedido = new TabelaModel(this);
    ModeloPedidoRest = new TabelaModel(this);
    ModeloItens = new TabelaModel(this);
    DBGridPedido = hiddenGrid(TSSelecionarPedido, QRect(8, 32, 1070, 120), ModeloPedido);
    DBGridPedidoRest = hiddenGrid(TSSelecionarPedido, QRect(8, 32, 1070, 120), ModeloPedidoRest);
    DBGridItemPedido = hiddenGrid(TSSelecionarPedido, QRect(8, 160, 1070, 340), ModeloItens);
    ProgressBarRecebe = new QProgressBar(TSSelecionarPedido);
    ProgressBarRecebe->setGeometry(8, 508, 700, 18);
    ProgressBarRecebe->setValue(0);
    LabelPedSelec = label(TSSelecionarPedido, QStringLiteral("Pedido: 0"), QRect(8, 536, 200, 20));
    ButtonImpPed = button(TSSelecionarPedido, QStringLiteral("Importar Pedido"), QRect(720, 504, 130, 28));
    ButtonImpAll = button(TSSelecionarPedido, QStringLiteral("Importar Todos"), QRect(858, 504, 110, 28));
    Button1 = button(TSSelecionarPedido, QStringLiteral("Enviar NFC-e"), QRect(976, 504, 100, 28));
    ButtonImpAll->hide();
    Button1->hide();

    prepararListaPedidos(false);
}

void RecebePage::prepararListaPedidos(bool restaurante)
{
    const ListaPedidos &lista = restaurante ? listaRestaurante() : listaLoja();
    delete StringGrid1;
    StringGrid1 = new StringGrid(2, lista.widths, kListGeometry, listParent_);
    for (int column = 0; column < lista.titles.size(); ++column)
        StringGrid1->cells().setCell(column, 0, lista.titles[column]);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabLeaves(StringGrid1);
    connect(StringGrid1, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() > 0) emit linhaClicada(index.row());
    });
    StringGrid1->show();
    listadas_ = 0;
    for (QWidget *shopOnly : {static_cast<QWidget *>(RBAguardado_Pgto), static_cast<QWidget *>(Pgto_Confirmado),
                              static_cast<QWidget *>(LBLoja), static_cast<QWidget *>(LabelPedSelec)})
        shopOnly->setVisible(!restaurante);
}

}  // namespace vitrine

namespace vitrine {

void RecebePage::reiniciarLista()
{
    StringGrid1->cells().setRowCount(2);
    StringGrid1->cells().clearCells(1);
    listadas_ = 0;
}

int RecebePage::acrescentarLinhas(const std::vector<QStringList> &linhas)
{
    if (linhas.empty()) return -1;
    shared::TextGrid &grid = StringGrid1->cells();
    const int primeira = listadas_ + 1;
    grid.setRowCount(std::max(grid.rowCount(), primeira + static_cast<int>(linhas.size())));
    for (const QStringList &linha : linhas) {
        ++listadas_;
        for (int column = 0; column < linha.size() && column < grid.columnCount(); ++column)
            grid.setCell(column, listadas_, linha[column]);
    }
    StringGrid1->setCurrentCell(listadas_, 0);
    return primeira;
}

int RecebePage::estadoEscolhido() const
{
    return Pgto_Confirmado->isChecked() ? kPagamentoConfirmado : kAguardandoPagamento;
}

}  // namespace vitrine
