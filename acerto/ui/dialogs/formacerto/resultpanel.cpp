#include "acerto/ui/dialogs/formacerto/resultpanel.h"

#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/payinfulltab.h"
#include "acerto/ui/dialogs/formacerto/refinancingtab.h"
#include "shared/ui/forms.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using namespace shared::ui;

ResultPanel::ResultPanel(TFormAcerto &form) : QTabWidget(&form), form_(form)
{
    setGeometry(180, 160, 400, 180);
    TSFinanciamneto = new QWidget;
    BotaoFinanc = button(TSFinanciamneto, QStringLiteral("Imprimir Negociação"), QRect(20, 40, 160, 40));
    SpeedButtonGerar = button(TSFinanciamneto, QStringLiteral("Gerar Carnê"), QRect(200, 40, 160, 40));
    BotaoSairFinanc = button(TSFinanciamneto, QStringLiteral("Sair"), QRect(110, 96, 160, 32));
    TSRecibo = new QWidget;
    GroupBoxRecibo = new QGroupBox(QStringLiteral("Recibo"), TSRecibo);
    GroupBoxRecibo->setGeometry(10, 10, 370, 120);
    BTImpRecibo = button(GroupBoxRecibo, QStringLiteral("Imprimir Recibo"), QRect(20, 40, 160, 40));
    BitBtnSairRecibo = button(GroupBoxRecibo, QStringLiteral("Sair"), QRect(200, 40, 140, 40));
    addTab(TSFinanciamneto, QStringLiteral("Financiamento"));
    addTab(TSRecibo, QStringLiteral("Recibo"));
    hide();

    connect(BotaoFinanc, &QPushButton::clicked, this, &ResultPanel::BotaoFinancClick);
    connect(SpeedButtonGerar, &QPushButton::clicked, this, &ResultPanel::SpeedButtonGerarClick);
    connect(BTImpRecibo, &QPushButton::clicked, this, &ResultPanel::BTImpReciboClick);
    for (QPushButton *sair : {BotaoSairFinanc, BitBtnSairRecibo})
        connect(sair, &QPushButton::clicked, &form_, &TFormAcerto::BotaoSairFinancClick);
}

void ResultPanel::hidePages()
{
    setTabVisible(indexOf(TSFinanciamneto), false);
    setTabVisible(indexOf(TSRecibo), false);
}

void ResultPanel::showPage(QWidget *page)
{
    QWidget *other = page == TSRecibo ? TSFinanciamneto : TSRecibo;
    setTabVisible(indexOf(page), true);
    setTabVisible(indexOf(other), false);
    setCurrentWidget(page);
    show();
    raise();
}

void ResultPanel::showReceipt()
{
    const TFormAcerto::QuietFocus quiet(form_);
    form_.PageControlAcerto->setEnabled(false);
    move(180, 160);
    showPage(TSRecibo);
}

void ResultPanel::showRefinancing()
{
    {
        const TFormAcerto::QuietFocus quiet(form_);
        showPage(TSFinanciamneto);
        form_.PageControlAcerto->setEnabled(false);
        form_.TabSheetF->setEnabled(false);
        form_.PanelBotoes->setEnabled(false);
        form_.TabSheetQ->setEnabled(true);
    }
    BotaoFinanc->setFocus();
}

void ResultPanel::BTImpReciboClick()
{
    if (dialogFactories().ImprimirRecibo) dialogFactories().ImprimirRecibo(form_);
    else form_.BotaoSairFinancClick();
}

void ResultPanel::BotaoFinancClick()
{
    form_.TabSheetQ->setEnabled(true);
    // A receipt that did not print keeps the panel open for another try.
    if (dialogFactories().ImprimeNegociacao && !dialogFactories().ImprimeNegociacao(form_)) return;
    form_.BotaoSairFinancClick();
}

void ResultPanel::SpeedButtonGerarClick()
{
    form_.TabSheetQ->setEnabled(true);
    const RefinancingTab &f = *form_.TabSheetF;
    for (QLineEdit *required : {f.EditFCodFunc, f.EditFSenhaFunc, f.EditFNParcelas, f.EditFVlrReajuste, f.EditF1Venc}) {
        if (required == f.EditFSenhaFunc && f.EditFSenhaFunc->isHidden()) continue;
        if (required->text().isEmpty()) {
            required->setFocus();
            return;
        }
    }
    if (dialogFactories().GerarCarne && !dialogFactories().GerarCarne(form_)) return;
    form_.BotaoSairFinancClick();
}

}  // namespace acerto
