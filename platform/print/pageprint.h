#pragma once
// Printing a closed page job, and the system PageOutput: the printer set-up
// dialog, the preview window and the printers themselves.

#include "platform/print/textpage.h"

namespace print {

// Epson and Rima get ESC/P bytes, EscPos ESC/POS bytes, as a raw job:
// through the chosen (or the default) print queue when UsaGerenciadorImpr is
// set, else to the port that PortaComunicacao names, read as a receipt
// printer's port (transport.h). HP and Grafico are drawn on the chosen (or
// default) printer through its driver, NumerodeCopias copies.
// Throws PrintError on failure.
void printJob(const TextPageJob &job);

// The output TextPage uses unless a test installed another.
PageOutput &systemPageOutput();

}  // namespace print
