#pragma once
// The end of every print of the print dialog, however it ends: the layouts'
// shared state (vItemImpressao and printState, dav/core/program/printing.h)
// goes back to zero, so that nothing reads a finished print as one still
// under way.

namespace dav {

void clearPrintState();

}  // namespace dav
