#pragma once
// The tab "Config. Gestão": the service buttons, the service's state, the
// console output of the service commands, the log reader and how to install
// the service by hand.

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mensageiro {

class ConfigGestaoPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigGestaoPage(QWidget *parent = nullptr);

    QPushButton *SpeedButton1;  // "Instalar serviço"
    QPushButton *SpeedButton4;  // "Desinstalar serviço"
    QPushButton *SpeedButton2;  // "Start serviço"
    QPushButton *SpeedButton3;  // "Stop serviço"
    QLineEdit *txtStatusServico;
    QPlainTextEdit *Memo;  // what the service commands said
    QPushButton *SpeedButton5;  // "Ler arquivo log"
    QPlainTextEdit *MemoLog;
};

}  // namespace mensageiro
