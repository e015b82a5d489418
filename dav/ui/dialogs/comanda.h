#pragma once
// TFrComanda: the order pad of an açaí and ice-cream counter. The seller
// ticks the cup size and the boxes of the order and enters who it is for;
// "CONFIRMAR" replaces the main window's order grid with one item per
// ticked box and leaves the order's delivery data for the receipt.
//
// Opened through the dialog factory (F9):
//     dialogFactories().FrComanda = orderPadDialog(dm, window);

#include "dav/core/orderpads/comanda.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dav {

class TDM_NEW;
class TFormPrincipal;

class TFrComanda : public QDialog {
public:
    TFrComanda(TDM_NEW &dm, TFormPrincipal &principal, QWidget *parent = nullptr);

    // Header.
    QLineEdit *Edit1;      // "Nome:"
    QLineEdit *MaskEdit1;  // "Data:"
    QLabel *Label1;        // "N. Mesa:" or "Endereço:"
    QLineEdit *Edit2;
    QLineEdit *Edit3;      // "Telefone:"
    QLineEdit *Edit4;      // "OBS:"
    QRadioButton *RadioButton1;  // "AQUI"
    QRadioButton *RadioButton2;  // "ENTREGAR"
    // The boxes by their names (RB200ML ... RBFITNES, COMPLE1 ... CBCOBERTURA5).
    QMap<QString, QRadioButton *> tamanhos;
    QMap<QString, QCheckBox *> caixas;
    QComboBox *CBSabores[4];
    QRadioButton *Taca300;
    QRadioButton *Taca500;
    // "Todos" of each group; those of the last three groups stay hidden.
    QCheckBox *CBTodosComple;
    QCheckBox *CBTodosAdicionai;
    QCheckBox *CBTacas;
    QCheckBox *CBMILKSHAKE;
    QCheckBox *CBCOBERTURA;
    QPushButton *Button1;  // "CONFIRMAR"
    QPushButton *Button2;  // "CANCELAR"
    // The code list, never shown.
    TextGrid StringGrid_Codigo{2, 2};

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *todosOf(const ComandaGroup &group, QWidget *panel);
    void MONTAR_CODIGOS();
    void copyHeader();

    TDM_NEW &dm_;
    TFormPrincipal &principal_;
};

ModalDialog orderPadDialog(TDM_NEW &dm, TFormPrincipal &principal);

}  // namespace dav
