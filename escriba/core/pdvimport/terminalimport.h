#pragma once
// The PDV terminal import: one period of each registered terminal's folder
// copied into the SINTEGRA database (the printer's rates, the coupons with
// their items, the cancellations of coupons copied before, the daily
// reductions and the printer's configuration), then the Z-reduction
// rebuild (zrebuild.h) of the same period.
//
// A coupon is written with its items in one transaction: one that fails
// leaves nothing of it, and the next import copies it whole. A coupon
// cancelled at the terminal is stored alike whether it was cancelled before
// or after its first copy: marked "CANCELADO", its items "CANCELADO" with
// the rate "CANC". A terminal without coupons in the period is told and the
// import goes on.

#include "escriba/core/datamodule/browse.h"
#include "escriba/core/pdvimport/zrebuild.h"

#include <QDate>
#include <QString>

#include <optional>

namespace escriba {

class TDtm04;

struct PdvPeriod {
    QDate first;
    QDate last;
};

// QrTerminalF: every TERMINALF row, as the import form lists them.
BrowseRows QrTerminalF(TDtm04 &dm);

// The period of the two date fields; nullopt when either is no date.
std::optional<PdvPeriod> periodOf(const QString &dataInicial, const QString &dataFinal);

// What the import shows and asks while it runs, beside the rebuild's view.
class PdvImportView : public RebuildView {
public:
    virtual void terminalName(const QString &text) = 0;
    // TERMINALF changed: the list of terminals is read again.
    virtual void terminalsChanged() = 0;
    // After each coupon: true when the user asked for the stop and
    // confirmed it; this terminal's coupon copy then ends.
    virtual bool stopCopy() = 0;
};

// The import ("Copia Dados PDV >>"), the terminals' registration first.
// Failures of a terminal's table, coupon or reduction are told through the
// view and the import goes on; a terminal whose printer serial cannot be
// read (no ConfImp record, or a blank serial) is told and copies nothing.
// Once a terminal's serial is read, the rows an earlier import left under a
// blank serial are moved under it, or dropped where they are stored already.
// A coupon or a day's Z reduction the terminal gave before is not copied
// again under another serial (a printer replaced at the terminal): it stays
// under the serial it was first stored with; a day's Z reduction first
// copied goes to the printer that printed the day's coupons, the terminal's
// own printer when it printed some.
// Other failures, a lost connection among them, propagate, leaving what was
// committed.
void importTerminals(TDtm04 &dm, const PdvPeriod &period, PdvImportView &view);

}  // namespace escriba
