#pragma once
// The settlement number: TAB_AUXILIAR row NUM_CONTREC_QUIT, kept as text
// in VAL_RETORNO, stepped in one statement so that two stations never draw
// the same number, and never at or below a settlement already recorded.

#include "shared/core/db/davnumbers.h"

namespace acerto {

class TDM;

// Where the settlement number comes from, to draw it with the settlement's
// other numbers; a missing row is created empty.
shared::NumberSource fonteNumContrecQuit();

// Draws the next settlement number in a short transaction of its own,
// creating the counter row when it is missing, stores it in
// vNumContrecQuit and answers it. Failures throw.
int Retorna_NumContrecQuit(TDM &dm);

}  // namespace acerto
