#pragma once
// The tab "Dev" (TSEnviar) of support mode: a small workbench that sends
// hand-written or generated JSON to the REST server and shows the raw
// answers.

#include "caravela/core/support/devtab.h"

#include <QWidget>

#include <utility>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace caravela {

struct ApiExchange;

class DevPage : public QWidget {
    Q_OBJECT
public:
    explicit DevPage(QWidget *parent = nullptr);

    TesteDev testeSelecionado() const;
    // A radio button's handler: Memo1 and Memo2 emptied, its sample
    // address in EdtUrl and its sample payload in Memo1.
    void mostrarAmostra(TesteDev teste);
    void limparMemos();
    // What a test of "Enviar" generated: EdtUrl (when it has an address) and Memo3.
    void mostrarResultado(const ResultadoDev &resultado);
    // Memo1: the JSON sent; Memo2: the request's address, an empty line,
    // the status and its text, the raw answer, its content type, the error
    // and the answer's headers.
    void mostrarTroca(const ApiExchange &troca);

    QLineEdit *EdtUrl;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
    QPlainTextEdit *Memo3;
    QPlainTextEdit *Memo4;
    QRadioButton *RBVendedor;
    QRadioButton *RBFormaPagamento;
    QRadioButton *RBParcelas;
    QRadioButton *RBProdutos;
    QRadioButton *RBPvenda;
    QRadioButton *RBClientes;
    QPushButton *Button1;  // "Enviar"
    QPushButton *Button8;  // "Enviar URLe Memo1"
    QPushButton *BTAtualizarData;

private:
    std::vector<std::pair<QRadioButton *, TesteDev>> testes_;
};

}  // namespace caravela
