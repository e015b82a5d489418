#include "escriba/ui/mainwindow/salesreportpanel.h"

#include "escriba/core/program/state.h"
#include "escriba/core/reports/salesreport.h"
#include "escriba/ui/widgets/browsegrid.h"
#include "escriba/ui/widgets/datefield.h"
#include "escriba/ui/mainwindow/mainwindow.h"
#include "escriba/ui/startup/errorhandler.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/ui/forms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace escriba {

using namespace shared::ui;

SalesReportPanel::SalesReportPanel(TPrinc &principal, QWidget *parent) : QFrame(parent), principal_(principal)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::StyledPanel);
    label(this, QStringLiteral("Data Inicial:"), QRect(8, 12, 80, 20));
    MaskEdit1 = dateField(this, QRect(90, 8, 100, 24));
    label(this, QStringLiteral("Data Final:"), QRect(204, 12, 80, 20));
    MaskEdit3 = dateField(this, QRect(286, 8, 100, 24));
    MaskEdit2 = dateField(this, QRect(90, 36, 100, 24));
    MaskEdit2->hide();
    Button1 = button(this, QStringLiteral("Relatório Detalhado"), QRect(8, 64, 140, 30));
    Button5 = button(this, QStringLiteral("Resumido"), QRect(156, 64, 110, 30));
    Button4 = button(this, QStringLiteral("Sair"), QRect(274, 64, 110, 30));
    DBGrid2 = browseGrid(this, {QStringLiteral("CODBARRA"), QStringLiteral("DESCR_IT"), QStringLiteral("QTDE")},
                         {110, 160, 80}, QRect(8, 100, 384, 190));
    connect(Button1, &QPushButton::clicked, this, &SalesReportPanel::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &SalesReportPanel::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &SalesReportPanel::Button4Click);
}

void SalesReportPanel::Button1Click() { printReport(SalesReport::Detalhado); }

void SalesReportPanel::Button5Click() { printReport(SalesReport::Resumido); }

void SalesReportPanel::Button4Click() { hide(); }

void SalesReportPanel::printReport(SalesReport kind)
{
    guarded([&] {
        const QDate first = text::StrToDate(MaskEdit1->displayText());
        const QDate last = text::StrToDate(MaskEdit3->displayText());
        printSalesReport(principal_.RDprint1, kind, principal_.dm(), first, last, companyName,
                         [this](const QDate &day, const std::vector<ProductLine> &products) {
                             MaskEdit1->setText(text::DateToStr(day));
                             MaskEdit2->setText(text::DateToStr(day));
                             std::vector<QStringList> rows;
                             for (const ProductLine &p : products)
                                 rows.push_back({p.CODBARRA, p.Descr_it, text::FormatFloat(kQuantityPattern, p.qtde)});
                             fillGrid(DBGrid2, rows);
                         });
    });
}

}  // namespace escriba
