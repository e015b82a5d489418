#include "shared/core/db/trace.h"

#include <utility>

namespace shared {

namespace {

std::function<void(const QString &)> &recorder()
{
    static std::function<void(const QString &)> installed;
    return installed;
}

}  // namespace

void recordStatementsWith(std::function<void(const QString &sql)> recorder_)
{
    recorder() = std::move(recorder_);
}

QString recorded(const QString &sql)
{
    if (recorder()) recorder()(sql);
    return sql;
}

}  // namespace shared
