#pragma once
// The main window's page "Comanda" (TSComanda): the pad number to load, the
// open pads, the address of the current pad and its items.

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace dav {

class TextRowsModel;

class OrderPadsPage : public QWidget {
public:
    explicit OrderPadsPage(QWidget *parent = nullptr);

    QLineEdit *EdComanda;
    QPushButton *BTSelecionarComanda;  // "Selecionar"
    QPushButton *Button5;              // "Retornar"
    TextRowsModel *Comandas;
    QTableView *DBGrid1;               // the open pads
    QPlainTextEdit *DBMemo1;           // the current pad's address
    TextRowsModel *ItensComanda;
    QTableView *DBGrid7;               // the current pad's items
};

}  // namespace dav
