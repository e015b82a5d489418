#include "push/ui/mainwindow/pages/api.h"

#include "push/ui/mainwindow/pages/memo.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

namespace mensageiro {

ApiPage::ApiPage(QWidget *parent) : QWidget(parent)
{
    PageControl2 = new QTabWidget(this);
    PageControl2->setGeometry(8, 220, 735, 286);

    TSProcessar = new QWidget;
    PageControl2->addTab(TSProcessar, QStringLiteral("Sincronizar"));
    ListBox1 = new QListWidget(TSProcessar);
    ListBox1->setGeometry(4, 4, 360, 250);
    DBGridEmpresa = new QTableView(TSProcessar);
    DBGridEmpresa->setObjectName(QStringLiteral("DBGridEmpresa"));
    DBGridEmpresa->setGeometry(370, 4, 357, 250);
    DBGridEmpresa->hide();

    TSJson = new QWidget;
    PageControl2->addTab(TSJson, QStringLiteral("Json"));
    Memo1 = memo(TSJson, QRect(4, 4, 723, 250));
}

}  // namespace mensageiro
