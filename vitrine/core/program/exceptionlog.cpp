#include "vitrine/core/program/exceptionlog.h"

#include "platform/clock/clock.h"
#include "platform/paths/paths.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/errorlog.h"

namespace vitrine {

void logException(const QString &caption, const QString &message)
{
    shared::appendToLog({.path = paths::besideProgram(QStringLiteral("Vitrine.log"))},
                        {QStringLiteral("Data: ") + text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                                                         wallclock::now()),
                         QStringLiteral("Caption Form: ") + caption, QStringLiteral("Erro: ") + message,
                         QString(43, u'-') + u' '});
}

}  // namespace vitrine
