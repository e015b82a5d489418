#pragma once
// The steps of a settlement's writes, and what each mode records and shows
// when one fails: the position marker of its error rows, the title and text
// of its error box, a plain message before the box.

#include "acerto/core/settlement/settlement.h"

#include <QString>

namespace acerto {

enum class Passo {
    ContrecQuit,  // the settlement number and the settlement record
    Pagamento,    // the payment rows
    Cheque,       // the post-dated cheques
    Restante,     // the rest of a part payment
    NotasPg,      // the settled copies, and the reads of the settled receivables
    Exclusao,     // the deletes of the settled receivables
    Parcela,      // the instalments of a refinancing
    LancFunc,     // the cash-desk posting: the cash-book row
    MovDiaFu,     // the cash-desk posting: the day's movement row
};

// The marker the step sets before it runs; empty: the step keeps the one
// before it.
QString posicaoDe(ModoAcerto modo, Passo passo);

struct AvisoDeFalha {
    QString mensagemAntes;  // a plain message shown first; empty: none
    QString titulo;         // the error box; empty: no box
    QString texto;
    bool fechaStatus = false;  // the status window closes before the box
};

// What the mode shows when the step fails with the failure's `mensagem`.
AvisoDeFalha avisoDe(ModoAcerto modo, Passo passo, const QString &mensagem);

}  // namespace acerto
