#pragma once
// The data module's services keep the text of the statement they run last
// in vSQL, so that a failure can be logged with it.

#include "dav/core/program/operator.h"

#include <QString>

namespace dav {

inline QString traced(const QString &sql)
{
    vSQL = sql;
    return sql;
}

}  // namespace dav
