#pragma once
// The schema probe run before the first settlement of a program run: the
// columns the settlement writes rely on, added to an older database that
// lacks them.

namespace acerto {

class TDM;

// Five probes, each in a transaction of its own: a probe that fails writes
// an error row and adds its column. False when a column could not be added
// (its error row written too); the settlement must not go on then.
bool Verificador_de_Campos(TDM &dm);

}  // namespace acerto
