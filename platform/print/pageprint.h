#pragma once
// Printing a closed page job, and the system PageOutput: the printer set-up
// dialog, the preview window and the printers themselves.

#include "platform/print/textpage.h"

class QWidget;

namespace print {

// Epson and Rima get ESC/P bytes, EscPos ESC/POS bytes, as a raw job:
// through the chosen (or the default) print queue when UsaGerenciadorImpr is
// set, else to the port that PortaComunicacao names, read as a receipt
// printer's port (transport.h). HP and Grafico are drawn on the chosen (or
// default) printer through its driver, NumerodeCopias copies. A job whose
// set-up chose a PDF file is drawn into that file. A job for a print queue
// on a machine that has none is drawn into a PDF file the user names, as a
// desktop's own PDF printer does; cancelling that prints nothing. Throws
// PrintError on failure.
void printJob(const TextPageJob &job);

// Asks, over `parent` (else the window in use), where to save a job with
// `settings` as PDF, offering a file named after its title in the user's
// documents folder (the home folder where there is none); the name ends in
// ".pdf" also when the user typed none; empty when the user cancels.
QString askPdfFileName(const TextPageSettings &settings, QWidget *parent = nullptr);

// The output TextPage uses unless a test installed another.
PageOutput &systemPageOutput();

}  // namespace print
