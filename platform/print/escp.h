#pragma once
// ESC/P bytes of a page job, for the matrix printers (Epson, Rima).
//
// Every text is moved to its column by absolute position (ESC $, 1/60 inch),
// so a text in a pitch of its own starts where its base-pitch column is. The
// job sets line spacing and the form length (ESC C) before the pages; each
// page ends with a form feed, so rows past the form length run on to the next
// form as on continuous paper. Copies repeat the pages.

#include "platform/print/textpage.h"

#include <QByteArray>

namespace print {

QByteArray escpBytes(const TextPageJob &job);

}  // namespace print
