#include "escriba/core/program/errors.h"

#include "platform/paths/paths.h"
#include "shared/core/errorlog.h"

namespace escriba {

void logError(const QString &message)
{
    shared::appendToLog({.path = paths::besideProgram(QStringLiteral("Logs/escriba.log")),
                         .encoding = shared::LogFile::Encoding::Win1252,
                         .lineEnd = shared::LogFile::LineEnd::CrLf,
                         .createsFolder = true},
                        {shared::errorLine(message, QStringLiteral(" SINTEGRA"))});
}

}  // namespace escriba
