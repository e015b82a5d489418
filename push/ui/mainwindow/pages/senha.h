#pragma once
// The tab "Logar": the access code that opens the panel's other tabs.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace mensageiro {

class SenhaPage : public QWidget {
    Q_OBJECT
public:
    explicit SenhaPage(QWidget *parent = nullptr);

    QLineEdit *MEditSenha;  // upper case, each character shown as "*"
    QPushButton *Button6;   // "Ok"; Enter on it presses it
};

}  // namespace mensageiro
