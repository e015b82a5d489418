#pragma once
// The Z-reduction rebuild: each day's RESUMOD slots filled from the coupons
// stored in the SINTEGRA database, for every terminal of TERMINALF and one
// period. Pass 1 spreads each coupon's discount ("D") or surcharge ("A")
// over its items (RAT_DG, RAT_ACRES); pass 2 sums the items' net values
// per day, printer (the coupons' serial) and tax situation into the slots
// of that printer's row of the day: the rates found in the terminal's ALIQ
// rows into slots 1 to 10 in their order, "F", "I", "N" and "CANC" into 11
// to 14 ("F" and "FF" added up in 11, and so on), and the discounts of the
// printer's coupons of the day into 15 ("DESC"). Two printers of one
// terminal's day have a row each. A row the rebuild adds (a printer's day
// without its Z reduction) takes the printer's order number (CRO_MOV) from
// its row of the nearest earlier day that has one, else of the nearest
// later, so that register 60 can write it.
// A day's row that only an earlier rebuild filled (it has none of a Z
// reduction's own figures) is worked out afresh from the coupons as they
// are now; in any other row only empty slots are written, so values
// imported from the terminal's own reductions or corrected by hand stay.
// A second run changes nothing.
// Every coupon and every summary row is committed as it is written.

#include <QDate>
#include <QString>

namespace fb {
class Row;
}

namespace escriba {

class TDtm04;

// What the rebuild shows while it runs.
class RebuildView {
public:
    virtual ~RebuildView() = default;
    virtual void progress(const QString &text) = 0;      // the progress text
    virtual void information(const QString &text) = 0;   // a box
    virtual void progressStart(int steps) = 0;           // the bar, empty, of that many steps
    virtual void progressStep() = 0;
    virtual void pump() = 0;                             // a moment for the window
};

// The rebuild of the days from `first` to `last`. Database failures
// propagate; what was committed before stays.
void rebuildReductions(TDtm04 &dm, const QDate &first, const QDate &last, RebuildView &view);

// Whether a RESUMOD row holds none of a Z reduction's own figures: only a
// rebuild filled it.
bool filledByRebuildAlone(const fb::Row &row);
// The same as an SQL condition on the RESUMOD row of `alias`.
QString filledByRebuildAloneSql(const QString &alias);

}  // namespace escriba
