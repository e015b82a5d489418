#pragma once
// Page jobs drawn with QPainter: on a graphic printer, in the preview and
// into PDF files. Cells keep the job's pitch and line spacing, so a text
// starts on its column whatever its style; with ReduzParaCaber a page larger
// than the paper is scaled down as a whole.

#include "platform/print/textpage.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace print {

// Draws the job's pages, one sheet each, after setting the device's
// orientation and margins from the job. `pageDone` runs after each page.
// Throws std::runtime_error when the device cannot be painted on.
void paintPages(const TextPageJob &job, QPagedPaintDevice &device,
                const std::function<void(int page)> &pageDone = {});

// Writes the job's pages to a PDF file. Throws std::runtime_error on failure.
void exportPdf(const TextPageJob &job, const QString &fileName);

}  // namespace print
