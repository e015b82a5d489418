#include "platform/fb/error.h"

namespace fb {

Error::Error(ErrorKind kind, const QString &message, int sqlCode, const QString &sqlState, intptr_t gdsCode)
    : std::runtime_error(message.toStdString()),
      kind_(kind),
      message_(message),
      sqlCode_(sqlCode),
      sqlState_(sqlState),
      gdsCode_(gdsCode)
{
}

Error Error::withContext(const QString &context) const
{
    return Error(kind_, context + QStringLiteral(": ") + message_, sqlCode_, sqlState_, gdsCode_);
}

void throwUsage(const QString &message)
{
    throw Error(ErrorKind::Usage, message);
}

}  // namespace fb
