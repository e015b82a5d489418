#pragma once
// SetarCampoZero, the generation's first step: the empty amount columns of
// the suite's invoice items (LANCNF2) set to zero, so that the register
// steps read numbers.

namespace escriba {

class TDtm04;
class GenerationView;

// Shows "Aguarde Processando...", then sets each column to 0 where it is
// null, in its order, one statement committed alone per column, and closes
// the status window. A column the database lacks is skipped; a row that
// another desk is changing is tried again a few times before the failure
// propagates, as any other does.
void SetarCampoZero(TDtm04 &dm, GenerationView &view);

// One of those statements: LANCNF2's `column` set to 0 where it is null,
// committed, by the same rules.
void zeroWhereNull(TDtm04 &dm, const char *column);

}  // namespace escriba
