#pragma once
// golm-demo check's walk of a day at the cash desk of a demo company,
// through DAV's own core routines and without a display: the cashier opens
// the day, and where the counter saves its sales open for the cash desk
// (CONFTELA T_FECH_DAV_CAIXA) the seller saves one, the cashier takes it
// over and closes it with change, and the day's reports add it up.

#include "dav/core/datamodule/datamodule.h"
#include "shared/core/multiempdb.h"

#include <QString>
#include <QTextStream>

namespace demo {

// DAV's data module hooks as DAV starts from the company chooser on
// `empresa`, with nothing to show or wait for; the last status text the
// connection showed goes to `lastStatus`.
dav::DataModuleHooks chooserHooks(const shared::Empresa &empresa, QString &lastStatus);

// Walks the day; each step done is said on `out`, the step that stops it on
// `err`. True when the whole day went through.
bool walkCashierDay(const shared::Empresa &empresa, QTextStream &out, QTextStream &err);

}  // namespace demo
