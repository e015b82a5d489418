#pragma once
// The tab "Log": the panel's log file on request.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace mensageiro {

class LogPage : public QWidget {
    Q_OBJECT
public:
    explicit LogPage(QWidget *parent = nullptr);

    QPushButton *BTLog;  // "visualizar Log"
    QPlainTextEdit *Memo3;
};

}  // namespace mensageiro
