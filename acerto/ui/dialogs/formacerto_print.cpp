// The settlement form's prints: each reads the Settlement the form holds
// now (the one just written) and hands it to the receipts in core.
#include "acerto/ui/dialogs/formacerto_print.h"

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
void reciboDoForm(TFormAcerto &form)
{
    imprimirRecibo(form.dm(), form.lerAcerto(), vNumContrecQuit);
    form.BotaoSairFinancClick();
}

bool negociacaoDoForm(TFormAcerto &form)
{
    return ImprimeNegociacao(form.dm(), form.lerAcerto());
}

bool carneDoForm(TFormAcerto &form)
{
    const ContasGrid &contas = *form.principal().StringGridContasCli;
    return GerarCarne(form.dm(), form.lerAcerto(), contas.cells().cell(0, contas.currentRow()));
}

}  // namespace

void instalarImpressoesAcerto()
{
    DialogFactories &factories = dialogFactories();
    factories.ImprimirRecibo = reciboDoForm;
    factories.ImprimeNegociacao = negociacaoDoForm;
    factories.GerarCarne = carneDoForm;
}

}  // namespace acerto
