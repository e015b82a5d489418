#pragma once
// TFRZerarImportacao, "Apagar dados importados no Período": after a
// confirmation, deletes every terminal's reductions and coupons of a range
// of days (escriba/core/maintenance/perioddeletion.h), showing the kind
// and day of each row as it goes. Created per use by "Zerar Importação no
// Período", shown modally and freed.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace escriba {

class TDtm04;
class TPrinc;

class TFRZerarImportacao : public QDialog {
    Q_OBJECT
public:
    explicit TFRZerarImportacao(TDtm04 &dm, QWidget *parent = nullptr);

    static void openModal(TPrinc &principal);

    void BTProcessClick();

    QLineEdit *MaskEdit1;  // "Data Inicial:"
    QLineEdit *MaskEdit2;  // "Data Final:"
    QPushButton *BTProcess;
    QPushButton *Button2;  // "Sair"
    QLabel *Label3;        // the kind of row being deleted
    QLabel *Label1;        // its day

private:
    TDtm04 &dm_;
};

}  // namespace escriba
