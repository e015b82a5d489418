#pragma once
// The prints of the settlement form's result panel, installed into the
// dialog factories at start: "Imprimir Recibo" (BTImpReciboClick) on the
// receipt page, "Imprimir Negociação" (BotaoFinancClick) and "Gerar Carnê"
// (SpeedButtonGerarClick) on the refinancing page.

namespace acerto {

void installSettlementPrints();

}  // namespace acerto
