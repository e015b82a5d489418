#pragma once
// The main window's page "NFCe / NFe" (TSNFCe_NF): the exchange with the
// online system, or with the restaurant system in the restaurant mode.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;

namespace vitrine {

class NfcePage : public QWidget {
public:
    explicit NfcePage(QWidget *parent = nullptr);

    QToolButton *SBGOLMOnLine;     // starts a run
    QCheckBox *CBExportar;         // "Exportar Cliente e Produto"
    QCheckBox *CBImpProduto;       // "Importar Produto"
    QCheckBox *CheckBox2;          // "Importar da NF-e + NFC-e"
    QProgressBar *ProgressBar6;    // "Grupo:"
    QProgressBar *ProgressBar3;    // "Produtos:"
    QProgressBar *ProgressBar7;    // "Estoque:"
    QProgressBar *ProgressBar5;    // "NFCe:"
    QProgressBar *ProgressBar8;    // "Produto:"
    QProgressBar *ProgressBar2;    // "Clientes:"
    QProgressBar *ProgressBar4;    // "NFe:"
    QLabel *Label34;               // "Status:" (hidden)
    QPlainTextEdit *Memo2;         // the run's errors (hidden)
    QLabel *LBDescricao;           // the row being handled (hidden)
    QCheckBox *CBDescao;           // "Mostrar de Descrição" (hidden)
    QLabel *Label37;               // "Path:", then the suite database's connection
};

}  // namespace vitrine
