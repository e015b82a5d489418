#pragma once
// TFRBalanca ("Balança"): the weight of the item read from the serial scale
// of Conf.ini [Balanca], shown in a field the seller may correct or type
// into, and handed back in vPeso by "Confirmar" only. With vChamadaBalanca 1
// it also shows a reference product (code, description) and leaves its
// price in vPrecoBalanca.

#include "dav/ui/dialogs/dialogfactories.h"
#include "platform/devices/scale.h"
#include "platform/text/currency.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace dav {

class TDM_NEW;

class TFRBalanca : public QDialog {
public:
    explicit TFRBalanca(TDM_NEW &dm, QWidget *parent = nullptr);

    // What comes before the dialog shows: the scale settings (a value that
    // is no number throws text::ConversionError, and the dialog is not
    // shown) and, in reference mode, the product of Edit1.
    void Carregar();

    bool ErroBalanca = false;  // the scale failed, or the dialog was left without a weight
    text::Currency Quant;      // the confirmed weight

    QFrame *PanelReferencia;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *EDPeso;
    QLabel *Kilos;
    QPlainTextEdit *Memo1;  // the status of the first reading (hidden)
    QPushButton *BTConfirma;
    QTimer *Ler;

    devices::Scale Balanca;

public:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void LerTimer();
    void BTConfirmaClick();
    void mostrarReferencia();

    TDM_NEW &dm_;
    bool shown_ = false;
};

// Creates the dialog over the parent with the reference code and the weight
// to start from, runs it modally and answers the reference product it showed
// and its weight field.
BalancaDialog scaleDialog(TDM_NEW &dm);

}  // namespace dav
