#pragma once
// The tab "Enviar Servidor" (TSExportar) of the main window: the export's
// button and choices, its three progress bars with the rows still to go,
// and, in support mode, the options of a full or first export and the page
// "Exportar" with the memos of what was sent and answered.

#include "caravela/core/export/export.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace caravela {

struct ApiExchange;

class ExportarPage : public QWidget {
    Q_OBJECT
public:
    explicit ExportarPage(QWidget *parent = nullptr);

    // The choices, as the export reads them.
    ExportOptions opcoes() const;
    bool modoSuporte() const { return modoSuporte_; }
    // Shows what support mode shows here and unticks both boxes, so that
    // the ticks export nothing until the technician ticks them again.
    void ativarModoSuporte();

    void limparMemos();
    void zerarProgresso();
    void setProgresso(Barra barra, int posicao, int maximo);
    void setBarraProduto(int posicao, int maximo);
    // MemoRetorno: an answer, pretty-printed and as received.
    void mostrarRetorno(const ApiExchange &troca);
    // "Primeira Sincronização" selects "Todos" as well.
    void RBPrimeiraSincClick();
    // The export's end unselects "Primeira Sincronização".
    void desmarcarPrimeiraSinc();

    QPushButton *Button9;  // "Enviar Servidor"
    QCheckBox *CBClientes;
    QCheckBox *CBProduto;
    QTabWidget *PageControl2;
    QWidget *TSProgresso;      // the page without caption
    QWidget *TSExportarMemos;  // "Exportar"
    QProgressBar *ProgressBarCliente;
    QProgressBar *ProgressBarProduto;
    QProgressBar *ProgressBarPreco;
    QLabel *lbl_num_clientes;
    QLabel *lbl_num_produtos;
    QLabel *lbl_num_precos;
    QPlainTextEdit *MRetorno;
    QPlainTextEdit *MemoClientes;
    QPlainTextEdit *Memoproduto;
    QPlainTextEdit *MemoPreco;
    QPlainTextEdit *MemoRetorno;
    QGroupBox *GP_ModoSuporte;
    QRadioButton *RBAlterado;
    QRadioButton *RBTodos;
    QRadioButton *RBPrimeiraSinc;

private:
    bool modoSuporte_ = false;
};

}  // namespace caravela
