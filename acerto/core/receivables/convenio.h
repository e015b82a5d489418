#pragma once
// The base due date of an agreement (CONVENIO): the day on which its
// members' receivables fall together.

#include <QDate>
#include <QString>

namespace acerto {

// The most recent date, up to `hoje`, whose day of the month is `DiaConv`
// (this month when today's day is at least that day, else the previous
// month), as "dd.mm.yyyy": 10 on 20/03/2024 gives "10.03.2024". A day the
// month does not have becomes its last day (31 in February 2024 gives
// "29.02.2024").
QString RetornaDataVen_Convenio(int DiaConv, const QDate &hoje);

// The date of a base-date text "dd.mm.yyyy"; text::ConversionError when the
// text is not one.
QDate dataBaseConvenio(const QString &texto);

}  // namespace acerto
