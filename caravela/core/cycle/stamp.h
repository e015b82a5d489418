#pragma once
// The synchronisation stamps kept in TAB_AUXILIAR: a date and time as text,
// written day first by the suite ("01.12.2023 18:09:54") and year first by
// the bridge ("2024-05-10 14:22:05"), with any of the separators "-", "."
// and "/" between the date's fields.

#include <QDateTime>
#include <QString>

#include <optional>

namespace caravela {

// The moment a stamp stands for: year first when its first field has four
// digits, else day first; the time, when present, hours:minutes[:seconds].
// nullopt for a text that is no such date and time; a step then stops with
// a trace rather than guess.
std::optional<QDateTime> parseStamp(const QString &stamp);

// The bridge's own form: "yyyy-MM-dd hh:mm:ss".
QString stampYearFirst(const QDateTime &moment);

}  // namespace caravela
