#pragma once
// The main window's page "   Recebe   " (TabSheetRecebe): its own page
// control with the order list (TSReceberPed, "Pedido") and the chosen order
// or sale with its items (TSSelecionarPedido, "Importar").

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace shared::ui {
class StringGrid;
}

namespace vitrine {

class PageControl;
class TabelaModel;

class RecebePage : public QWidget {
    Q_OBJECT
public:
    explicit RecebePage(QWidget *parent = nullptr);

    // The order list's columns for the mode: the restaurant's seven (the
    // first, left without a title, holds the row's store) without the state
    // radios, LBLoja and LabelPedSelec, or the shop's eleven.
    void prepararListaPedidos(bool restaurante);

    // The order list restarted: its title row and one empty row.
    void reiniciarLista();
    // `linhas` appended after the last listed row, the last one made
    // current; answers the first appended row's number (-1 for none).
    int acrescentarLinhas(const std::vector<QStringList> &linhas);
    // The state the radios choose: 1, or 18 for "Pagamento confirmado".
    int estadoEscolhido() const;

    PageControl *PageControlRecebe;
    QWidget *TSReceberPed;          // "Pedido"
    QWidget *TSSelecionarPedido;    // "Importar"

    // --- "Pedido" -------------------------------------------------------------
    shared::ui::StringGrid *StringGrid1 = nullptr;  // the order list: one title row, then the orders
    QPushButton *BTVerificar;             // "Verificar Pedido"
    QPushButton *BTCarregarPedido;        // "Carregar Pedidos"
    QRadioButton *RBAguardado_Pgto;       // "Aguardando Pagamento" (state 1)
    QRadioButton *Pgto_Confirmado;        // "Pagamento confirmado" (state 18)
    QLabel *LBLoja;                       // vLojaSel
    QLabel *LBPedido;                     // vPedidoSel
    QToolButton *SpeedButton2;            // "Verificar Loja 2" (hidden)
    QToolButton *SpeedButton3;            // "Verificar Loja 3" (hidden)

    // --- "Importar" -------------------------------------------------------------
    QLabel *LabelLoja;                    // "Loja:" and the store's name
    QTableView *DBGridPedido;             // the shop order (hidden)
    QTableView *DBGridPedidoRest;         // the restaurant sale (hidden)
    QTableView *DBGridItemPedido;         // the items (hidden)
    QProgressBar *ProgressBarRecebe;
    QLabel *LabelPedSelec;                // "Pedido: " and the loaded order
    QPushButton *ButtonImpPed;            // "Importar Pedido"
    QPushButton *ButtonImpAll;            // "Importar Todos" (hidden)
    QPushButton *Button1;                 // "Enviar NFC-e" (hidden)

    // What the grids of the Importar page show.
    TabelaModel *ModeloPedido;            // DBGridPedido
    TabelaModel *ModeloPedidoRest;        // DBGridPedidoRest
    TabelaModel *ModeloItens;             // DBGridItemPedido

signals:
    // A row of the order list below its titles was clicked.
    void linhaClicada(int row);

private:
    QWidget *listParent_;
    int listadas_ = 0;  // order rows listed since the last restart
};

}  // namespace vitrine
