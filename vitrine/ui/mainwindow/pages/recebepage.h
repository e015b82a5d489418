#pragma once
// The main window's page "   Recebe   " (TabSheetRecebe): its own page
// control with the order list (TSReceberPed, "Pedido") and the chosen order
// or sale with its items (TSSelecionarPedido, "Importar").

#include <QWidget>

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

class RecebePage : public QWidget {
public:
    explicit RecebePage(QWidget *parent = nullptr);

    // The order list's columns for the mode: the restaurant's seven (the
    // first left empty) without the state radios, LBLoja and LabelPedSelec,
    // or the shop's eleven.
    void prepararListaPedidos(bool restaurante);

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

private:
    QWidget *listParent_;
};

}  // namespace vitrine
