#pragma once
// The main window's page "Sincronizar OC4" (TabSheetSincOC4): groups,
// subgroups and products sent through the shop's web API.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vitrine {

struct OpcoesSincronismo;

class SincOC4Page : public QWidget {
public:
    explicit SincOC4Page(QWidget *parent = nullptr);

    // The run's choices as the boxes hold them.
    OpcoesSincronismo opcoes() const;
    // The progress bar at 0 of `maximo`.
    void reiniciar(int maximo);
    // The bar at `posicao`, lbl_num_produtos with what remains.
    void passo(int posicao);

    QCheckBox *CheckBox1;                // "Grupos"
    QCheckBox *CheckBox5;                // "SubGrupos"
    QCheckBox *CheckBox3;                // "Produtos"
    QCheckBox *CheckBox4;                // "Enviar imagem(ns)"
    QRadioButton *RadioButton2;          // "Produtos alterados"
    QRadioButton *RadioButton1;          // "Todos produtos"
    QPushButton *Button2;                // "Enviar"
    QProgressBar *ProgressBarProduto;
    QLabel *lbl_num_produtos;            // rows still to send
    QPlainTextEdit *Memo5;               // the run's log
};

}  // namespace vitrine
