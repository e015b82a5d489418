#pragma once
// The settlement number: TAB_AUXILIAR row NUM_CONTREC_QUIT, kept as text
// in VAL_RETORNO, stepped in one statement so that two stations never draw
// the same number, and never at or below a settlement already recorded.

#include "shared/core/db/davnumbers.h"

namespace acerto {

// Where the settlement number (Retorna_NumContrecQuit) comes from, to draw
// it together with the settlement's other numbers in one short
// transaction; a missing row is created empty.
shared::NumberSource fonteNumContrecQuit();

}  // namespace acerto
