#include "dav/ui/mainwindow/pages/receivablespage.h"

#include "dav/ui/widgets/stringgrid.h"
#include "shared/core/payment/equalsplit.h"
#include "shared/ui/forms.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dav {

using namespace shared::ui;

QString maskedDateText(const QLineEdit *field)
{
    const QString typed = field->text();
    return QString(typed).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : typed;
}

QLineEdit *quantityEdit(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = edit(parent, geometry);
    created->setMaxLength(static_cast<int>(QString::number(shared::kMaxParts).size()));
    return created;
}

QLabel *termTotal(QWidget *parent, const QString &text, QPoint at, QLabel **caption)
{
    QLabel *created = label(parent, text, QRect(at.x(), at.y() + 4, 150, 20));
    if (caption) *caption = created;
    QLabel *value = label(parent, QStringLiteral("0,00"), QRect(at.x() + 150, at.y(), 140, 26));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontOf(value, 12, true);
    return value;
}

ReceivablesPage::ReceivablesPage(QWidget *parent) : QWidget(parent)
{
    StringGridContaRec = new StringGrid(2, {120, 120, 140}, QRect(10, 10, 400, 300), this);
    StringGridContaRec->setSelectionBehavior(QAbstractItemView::SelectRows);

    PanelContaRec = panel(this, QRect(430, 10, 560, 200));
    label(PanelContaRec, QStringLiteral("Quantidade Pgto:"), QRect(8, 10, 110, 20));
    EditContRecQuantPag = quantityEdit(PanelContaRec, QRect(120, 8, 50, 24));
    label(PanelContaRec, QStringLiteral("Dia padrão:"), QRect(190, 10, 80, 20));
    EDDiaPadrao = edit(PanelContaRec, QRect(270, 8, 40, 24));
    Label65 = label(PanelContaRec, QStringLiteral("Enviar Cont.Rec:"), QRect(330, 10, 110, 20));
    ComboBox1 = comboBox(PanelContaRec, {QStringLiteral("NAO"), QStringLiteral("SIM")}, QStringLiteral("NAO"));
    ComboBox1->setGeometry(440, 8, 70, 24);
    Label65->hide();
    ComboBox1->hide();
    label(PanelContaRec, QStringLiteral("Dia:"), QRect(8, 50, 110, 20));
    EDDIA = edit(PanelContaRec, QRect(120, 48, 50, 24));
    label(PanelContaRec, QStringLiteral("Data:"), QRect(8, 84, 110, 20));
    EditContaRecData = edit(PanelContaRec, QRect(120, 82, 100, 24));
    EditContaRecData->setInputMask(QStringLiteral("99/99/9999;_"));
    label(PanelContaRec, QStringLiteral("Valor:"), QRect(8, 118, 110, 20));
    EditContaRecValor = moneyEdit(PanelContaRec, QRect(120, 116, 100, 24));

    LabelRecTotalDav = termTotal(this, QStringLiteral("Total a Prazo:"), QPoint(430, 220));
    LabelRecTotalPar = termTotal(this, QStringLiteral("Total das Parcelas:"), QPoint(430, 252));
    LBDiferenca = termTotal(this, QStringLiteral("Diferença:"), QPoint(430, 284), &Label52);
    ButtonRecConcluir = button(this, QStringLiteral("Fechar"), QRect(430, 330, 120, 34));
    ButtonRecCancelar = button(this, QStringLiteral("Cancelar"), QRect(570, 330, 120, 34));
}

}  // namespace dav
