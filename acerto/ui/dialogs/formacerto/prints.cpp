// The settlement form's prints: each reads the Settlement the form holds
// now (the one just written) and hands it to the receipts in core.
#include "acerto/ui/dialogs/formacerto/prints.h"

#include "acerto/core/printing/receipts.h"
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"

namespace acerto {

namespace {

// "Imprimir Recibo": the receipt, then the form's clean-up whatever was
// printed, since the settlement is written and there is no second chance.
void printReceipt(TFormAcerto &form)
{
    imprimirRecibo(form.dm(), form.currentSettlement(), vNumContrecQuit);
    form.BotaoSairFinancClick();
}

bool printNegotiation(TFormAcerto &form)
{
    return ImprimeNegociacao(form.dm(), form.currentSettlement());
}

bool printBooklet(TFormAcerto &form)
{
    const ContasGrid &contas = *form.principal().StringGridContasCli;
    return GerarCarne(form.dm(), form.currentSettlement(), contas.cells().cell(0, contas.currentRow()));
}

}  // namespace

void installSettlementPrints()
{
    DialogFactories &factories = dialogFactories();
    factories.ImprimirRecibo = printReceipt;
    factories.ImprimeNegociacao = printNegotiation;
    factories.GerarCarne = printBooklet;
}

}  // namespace acerto
