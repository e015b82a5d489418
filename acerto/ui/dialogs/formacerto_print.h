#pragma once
// The prints of the settlement form's result panels, installed into the
// dialog factories at start: "Imprimir Recibo" (BTImpReciboClick) on the
// receipt panel, "Imprimir Negociação" (BotaoFinancClick) and "Gerar Carnê"
// (SpeedButtonGerarClick) on the refinancing panel.

namespace acerto {

void instalarImpressoesAcerto();

}  // namespace acerto
