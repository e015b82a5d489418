#pragma once
// TFormVerDAV: the DAV a receivable came from, read-only: its header,
// amounts and items.

#include "acerto/core/davviewer/buscadav.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shared::ui {
class StringGrid;
}

namespace acerto {

class TFormVerDAV : public QDialog {
    Q_OBJECT
public:
    explicit TFormVerDAV(QWidget *parent = nullptr);

    // The header fields as shown, and back.
    CabecalhoDAV header() const;
    void showHeader(const CabecalhoDAV &cabecalho);

    QLineEdit *EditNDav;
    QLineEdit *EditCodCli;
    QLineEdit *EditNomeCli;
    QLineEdit *EditVendedor;
    QLineEdit *EditDataMov;
    QLineEdit *EditHora;
    QLineEdit *EdObs1;
    QLineEdit *EDObs2;
    shared::ui::StringGrid *StringGridProdDav;
    QLineEdit *EditAcresDesc;
    QLineEdit *EditValorAcresDesc;
    QLineEdit *EdEntrada;
    QLineEdit *EditValorProd;
    QLineEdit *EditValorDav;
    QPushButton *BitBtnSair;

protected:
    void showEvent(QShowEvent *event) override;
};

}  // namespace acerto
