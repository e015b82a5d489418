#pragma once
// The two printed sales summaries of the PDV sales, one section per day on
// the main window's page report: "Relatório Detalhado" (the day's products
// with their ICMS, then the day's totals) and "Resumido" (the totals only).

#include "escriba/core/reports/salesfigures.h"

#include <QDate>
#include <QString>

#include <functional>

namespace print {
class TextPage;
}

namespace escriba {

class TDtm04;

enum class SalesReport { Detalhado, Resumido };

// Quantities as the reports print them.
inline const QString kQuantityPattern = QStringLiteral("#,##0.000");

// Told each day before its section is printed, with the day's products.
using SalesDayShown = std::function<void(const QDate &day, const std::vector<ProductLine> &products)>;

// The report's settings: title, 99 columns, 66 lines, 12 cpi, preview at 97 %.
void setUpSalesReport(print::TextPage &rd);

// One day's section, from its first page on (the page is already begun):
// `shopTitle` heads every page.
void printSalesDay(print::TextPage &rd, SalesReport kind, const QDate &day, const QString &shopTitle,
                   const std::vector<ProductLine> &products, const DayReduction &reduction);

// The whole report from `first` to `last`, opened, a section per day on a
// new page, and closed (the preview shows it). A last day before the first throws
// std::runtime_error "A data final não pode ser menor que a data inicial";
// a failure part-way leaves the job open in `rd`.
void printSalesReport(print::TextPage &rd, SalesReport kind, TDtm04 &dm, const QDate &first, const QDate &last,
                      const QString &shopTitle, const SalesDayShown &onDay);

}  // namespace escriba
