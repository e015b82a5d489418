#pragma once
// Vitrine's exception log: Vitrine.log beside the programs, four lines for
// every failure that no handler caught.

#include <QString>

namespace vitrine {

// Appends "Data: " + date and time, "Caption Form: " + `caption`, "Erro: " +
// `message` and a line of 43 dashes and a blank, creating the file when it
// is missing; a failure to write is ignored.
void logException(const QString &caption, const QString &message);

}  // namespace vitrine
