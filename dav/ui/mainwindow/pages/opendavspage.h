#pragma once
// The main window's page "Dav Aberto" (TSDavAberto): the criteria and check
// boxes of the open-DAV search, its buttons, the list of DAVs and the
// history panel of a cancel.

#include <QWidget>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace dav {

class TextRowsModel;

class OpenDavsPage : public QWidget {
public:
    explicit OpenDavsPage(QWidget *parent = nullptr);

    QFrame *Panel1;
    QRadioButton *RBNDAV;
    QRadioButton *RBCliente;
    QRadioButton *RbFuncionario;
    QRadioButton *RbData;
    QLineEdit *Edit1;
    QLineEdit *MaskEdit1;
    QCheckBox *CheckBox1;  // "DAV retroativa"
    QCheckBox *CheckBox2;  // "Todas"
    QPushButton *BTBusca;
    QPushButton *BTAssumir;
    QPushButton *Button1;  // "Voltar"
    QPushButton *Button3;  // "Cancelar DAV"
    TextRowsModel *ListaDavs;
    QTableView *DBGrid5;
    QFrame *Panel2;        // the history of a cancel
    QLineEdit *Edit2;
    QPushButton *Button4;  // "Concluir"
    QPushButton *Button2;  // "Cancelar"
};

}  // namespace dav
