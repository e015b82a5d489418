#pragma once
// The preview window of a page job: the pages as they will look on paper,
// with "Imprimir" (prints the job as printJob does and closes the window)
// and "Salvar PDF" (writes the pages to a PDF file chosen by the user).

#include "platform/print/textpage.h"

namespace print {

// Shows the window modally until it is closed or the job printed. Failures
// of printing or of the PDF export are thrown after the window has closed.
void showPreview(const TextPageJob &job);

}  // namespace print
