#include "dav/ui/mainwindow/pages/chequespage.h"

#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dav {

using namespace shared::ui;

ChequesPage::ChequesPage(QWidget *parent) : QWidget(parent)
{
    StringGridCheque = new StringGrid(2, {140, 120, 140}, QRect(10, 10, 420, 300), this);
    StringGridCheque->setSelectionBehavior(QAbstractItemView::SelectRows);

    label(this, QStringLiteral("Quantidade Cheque:"), QRect(450, 12, 130, 20));
    EDQtdeCheque = quantityEdit(this, QRect(580, 10, 50, 24));
    label(this, QStringLiteral("N. Cheque:"), QRect(450, 52, 130, 20));
    EDNCheque = edit(this, QRect(580, 50, 140, 24));
    EDNCheque->setMaxLength(20);  // CHEQUE_PRE.NCHEQUE
    label(this, QStringLiteral("Data:"), QRect(450, 86, 130, 20));
    MKDTCheque = edit(this, QRect(580, 84, 100, 24));
    MKDTCheque->setInputMask(QStringLiteral("99/99/9999;_"));
    label(this, QStringLiteral("Valor:"), QRect(450, 120, 130, 20));
    EDVRCheque = moneyEdit(this, QRect(580, 118, 100, 24));

    LBTotal_Cheque = termTotal(this, QStringLiteral("Total do(s) Cheque(s):"), QPoint(450, 220));
    LBRECCheque = termTotal(this, QStringLiteral("Total das Parcelas:"), QPoint(450, 252));
    LBDif_Cheque = termTotal(this, QStringLiteral("Diferença:"), QPoint(450, 284), &Label79);
    BRRecCheque = button(this, QStringLiteral("Fechar"), QRect(450, 330, 120, 34));
    Button6 = button(this, QStringLiteral("Cancelar"), QRect(590, 330, 120, 34));
}

}  // namespace dav
