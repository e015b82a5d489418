#include "dav/core/printing/printstate.h"

#include "dav/core/program/printing.h"

namespace dav {

void clearPrintState()
{
    vItemImpressao = 0;
    printState = {};
}

}  // namespace dav
