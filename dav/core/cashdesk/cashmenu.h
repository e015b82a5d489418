#pragma once
// The rules of the cashier menu that need no widgets: which cash report a
// button prints, the day a supply or withdrawal may be recorded for, and
// the open DAVs that make the day closing ask first.

#include "dav/core/cashdesk/cashreports.h"
#include "dav/core/cashdesk/suprisang.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

// The summary report of `tipo` ("X", "XD" or "Z"): the text page unless the
// receipt printer prints memos (`impMemo` "S"); then the receipt by payment
// condition when COND_PGTO_DAV is set (for "X" also FECH_CXDAV), else the
// one by payment method.
CashReport summaryReport(const QString &tipo, const QString &impMemo, bool fechCxDav, bool condPgtoDav);

// The refusal of a supply or withdrawal (`mode`) for the date field's text
// when it is not today's date: "Data " + text + " não permitido para
// Suprimento!" (or "Sangria!"); nullopt when it is today.
std::optional<QString> movementDateRefusal(CashMode mode, const QString &dateText, const QDate &today);

// Whether MOV holds a DAV of `day` still open ("ABERTO" or no status) of
// operation "VENDA" or "DEVOLUÇÃO". Throws on a database failure.
bool hasOpenDavs(TDM_NEW &dm, const QDate &day);

}  // namespace dav
