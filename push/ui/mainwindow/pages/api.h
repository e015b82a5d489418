#pragma once
// The tab "Aba Desativada" of the manual push: its inner pages "Sincronizar"
// (the progress list and, with a company list, its grid) and "Json" (the
// posted texts).

#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QTableView;
class QTabWidget;

namespace mensageiro {

class ApiPage : public QWidget {
    Q_OBJECT
public:
    explicit ApiPage(QWidget *parent = nullptr);

    QTabWidget *PageControl2;
    QWidget *TSProcessar;  // "Sincronizar"
    QListWidget *ListBox1;
    QTableView *DBGridEmpresa;  // shown once a company list is loaded
    QWidget *TSJson;            // "Json"
    QPlainTextEdit *Memo1;
};

}  // namespace mensageiro
