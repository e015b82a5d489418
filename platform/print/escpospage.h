#pragma once
// ESC/POS bytes of a page job, for the receipt printers that print the
// page layouts of the cash desk (authenticated coupons, cash receipts and
// reports) as raw text. ESC/P, which matrix printers read, means other
// things to them: its bold switch takes the next letter as a parameter, its
// expanded switch swallows the text, and its positions are in other units.
//
// A receipt printer has one natural character cell, its standard font's
// (12 dots at 203 dpi: 48 to a line on an 80 mm roll). Each column of the
// page is one such cell whatever the job's base pitch, so the layouts' 40
// and 42 columns fit. A compressed text prints in the small font (9 dots),
// an expanded one at double width, bold and underlined texts with the
// printer's own switches; italics have none. Texts reach their columns by
// blanks rather than motion units, whose size differs between printers; a
// text that would run into the next text of its row is cut where that one
// starts. Rows follow each other at the printer's line spacing, and pages
// and copies follow each other on the roll: there is no form to feed.

#include "platform/print/textpage.h"

#include <QByteArray>

namespace print {

QByteArray escposPageBytes(const TextPageJob &job);

}  // namespace print
