#include "dav/ui/mainwindow/pages/profitpage.h"

#include "dav/core/pricing/margin.h"
#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/forms.h"

#include <QLabel>

namespace dav {

using namespace shared::ui;

ProfitPage::ProfitPage(QWidget *parent) : QWidget(parent)
{
    const QList<int> widths{62, 284, 44, 52, 47, 52, 63, 65, 63};
    const QStringList titles{QStringLiteral("Código"),    QStringLiteral("Descrição do Produto"),
                             QStringLiteral("Qtde"),      QStringLiteral("Vlr. Unit"),
                             QStringLiteral("Desc.%"),    QStringLiteral("Vlr. Total"),
                             QStringLiteral("P. Custo"),  QStringLiteral("Lucro%"),
                             QStringLiteral("Lucro R$")};
    int x = 8;
    for (int column = 0; column < titles.size(); ++column) {
        QLabel *title = label(this, titles[column], QRect(x, 6, widths[column], 16));
        if (column == LucCusto) Label135 = title;
        x += widths[column];
    }
    StringGridLucrativ = new StringGrid(1, widths, QRect(8, 24, x - 8 + 20, 440), this);
    label(this, QStringLiteral("Total Venda:"), QRect(8, 474, 90, 20));
    Label12 = label(this, QStringLiteral("0,00"), QRect(100, 474, 120, 20));
    label(this, QStringLiteral("Total:"), QRect(240, 474, 50, 20));
    Label120 = label(this, QStringLiteral("0,00"), QRect(292, 474, 120, 20));
    for (QLabel *total : {Label12, Label120}) setFontOf(total, 12, true);
}

}  // namespace dav
