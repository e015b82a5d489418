#include "acerto/ui/dialogs/verdav.h"

#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using namespace shared::ui;

TFormVerDAV::TFormVerDAV(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormVerDAV"));
    setFixedSize(800, 630);
    keepOnScreen(this, Centre::OnScreen);
    label(this, QStringLiteral("N° DAV:"), QRect(10, 12, 60, 20));
    EditNDav = readOnlyEdit(this, QRect(80, 10, 100, 22));
    label(this, QStringLiteral("Cliente:"), QRect(10, 42, 60, 20));
    EditCodCli = readOnlyEdit(this, QRect(80, 40, 80, 22));
    EditNomeCli = readOnlyEdit(this, QRect(165, 40, 380, 22));
    label(this, QStringLiteral("Vendedor:"), QRect(560, 42, 70, 20));
    EditVendedor = readOnlyEdit(this, QRect(635, 40, 150, 22));
    label(this, QStringLiteral("Data Mov:"), QRect(10, 72, 70, 20));
    EditDataMov = readOnlyEdit(this, QRect(80, 70, 100, 22));
    label(this, QStringLiteral("Hora:"), QRect(200, 72, 40, 20));
    EditHora = readOnlyEdit(this, QRect(245, 70, 90, 22));
    label(this, QStringLiteral("Obs:"), QRect(10, 102, 60, 20));
    EdObs1 = readOnlyEdit(this, QRect(80, 100, 705, 22));
    EDObs2 = readOnlyEdit(this, QRect(80, 126, 705, 22));

    label(this, QStringLiteral("Produtos"), QRect(10, 156, 100, 20));
    StringGridProdDav = new StringGrid(2, {60, 332, 79, 92, 64, 70, 68}, QRect(10, 178, 780, 320), this);
    StringGridProdDav->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridProdDav->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridProdDav->verticalHeader()->setDefaultSectionSize(24);

    label(this, QStringLiteral("Acres/Desc:"), QRect(10, 512, 80, 20));
    EditAcresDesc = readOnlyEdit(this, QRect(95, 510, 40, 22));
    label(this, QStringLiteral("R$"), QRect(140, 512, 20, 20));
    EditValorAcresDesc = readOnlyEdit(this, QRect(165, 510, 100, 22));
    EditValorAcresDesc->setAlignment(Qt::AlignRight);
    label(this, QStringLiteral("Entrada/A Vista/Cartão:"), QRect(280, 512, 160, 20));
    EdEntrada = readOnlyEdit(this, QRect(445, 510, 100, 22));
    EdEntrada->setAlignment(Qt::AlignRight);
    label(this, QStringLiteral("Valor Produtos:"), QRect(560, 512, 110, 20));
    EditValorProd = readOnlyEdit(this, QRect(675, 510, 110, 22));
    EditValorProd->setAlignment(Qt::AlignRight);
    label(this, QStringLiteral("Valor DAV:"), QRect(560, 544, 110, 20));
    EditValorDav = readOnlyEdit(this, QRect(675, 542, 110, 22));
    EditValorDav->setAlignment(Qt::AlignRight);
    setFontOf(EditValorDav, 11, true);

    BitBtnSair = button(this, QStringLiteral("  Fechar"), QRect(690, 585, 100, 32));
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);
}

CabecalhoDAV TFormVerDAV::header() const
{
    return {EditNDav->text(),      EditCodCli->text(),    EditNomeCli->text(),        EditVendedor->text(),
            EditDataMov->text(),   EditHora->text(),      EdObs1->text(),             EDObs2->text(),
            EditAcresDesc->text(), EditValorAcresDesc->text(), EdEntrada->text(),     EditValorProd->text(),
            EditValorDav->text()};
}

void TFormVerDAV::showHeader(const CabecalhoDAV &c)
{
    const std::pair<QLineEdit *, const QString *> campos[] = {
        {EditNDav, &c.NDav},           {EditCodCli, &c.codCli},       {EditNomeCli, &c.nomeCli},
        {EditVendedor, &c.vendedor},   {EditDataMov, &c.dataMov},     {EditHora, &c.hora},
        {EdObs1, &c.obs},              {EDObs2, &c.obs1},             {EditAcresDesc, &c.acresDesc},
        {EditValorAcresDesc, &c.valorAcresDesc}, {EdEntrada, &c.entrada}, {EditValorProd, &c.valorProd},
        {EditValorDav, &c.valorDav}};
    for (const auto &[edit, text] : campos) edit->setText(*text);
}

void TFormVerDAV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    tituloItensDAV(StringGridProdDav->cells());
    fitColumnsToTitleRow(StringGridProdDav);
}

}  // namespace acerto
