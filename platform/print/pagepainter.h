#pragma once
// Page jobs drawn with QPainter: on a graphic printer, in the preview and
// into PDF files. Texts are placed at the job's pitch and line spacing, so a
// text starts on its column whatever its style. With ReduzParaCaber a page
// whose placed texts and rules are wider than the paper is scaled down as a
// whole (the nominal column count does not matter); rows past the paper's
// end continue on further sheets.

#include "platform/print/textpage.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace print {

// Draws the job's pages, each from a new sheet, after setting the device's
// orientation and margins from the job. `pageDone` runs after each page.
// Throws PrintError when the device cannot be painted on.
void paintPages(const TextPageJob &job, QPagedPaintDevice &device,
                const std::function<void(int page)> &pageDone = {});

// Writes the job's pages to a PDF file. Throws PrintError on failure.
void exportPdf(const TextPageJob &job, const QString &fileName);

}  // namespace print
