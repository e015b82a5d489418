#pragma once
// The tab "Teste Json": requests to the web services by hand.

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mensageiro {

class TesteJsonPage : public QWidget {
    Q_OBJECT
public:
    explicit TesteJsonPage(QWidget *parent = nullptr);

    QLineEdit *EDLink;  // the address, up to the CNPJ
    QLineEdit *Edit1;   // the CNPJ
    QPushButton *Button2;  // "Buscar"
    QPushButton *BTEnviar;  // "Enviar Empresa"
    QPushButton *Button7;   // "Buscar", the JSON reader
    QPlainTextEdit *Memo2;
};

}  // namespace mensageiro
