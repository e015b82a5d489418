#pragma once
// The main window's report panel (Panel1): the days of the sales summaries
// and the buttons that print them through the window's page report. The
// reports move the first-day field along, day by day, so it holds the last
// day printed.

#include <QFrame>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace escriba {

class TPrinc;
enum class SalesReport;

class SalesReportPanel : public QFrame {
    Q_OBJECT
public:
    SalesReportPanel(TPrinc &principal, QWidget *parent);

    void Button1Click();  // "Relatório Detalhado"
    void Button5Click();  // "Resumido"
    void Button4Click();  // "Sair": hides the panel

    QLineEdit *MaskEdit1;  // "Data Inicial:"
    QLineEdit *MaskEdit3;  // "Data Final:"
    QLineEdit *MaskEdit2;  // hidden: the day being printed
    QPushButton *Button1;
    QPushButton *Button5;
    QPushButton *Button4;
    QTableWidget *DBGrid2;  // the products of the day printed last

private:
    void printReport(SalesReport kind);

    TPrinc &principal_;
};

}  // namespace escriba
