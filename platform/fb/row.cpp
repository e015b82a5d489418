#include "platform/fb/row.h"

#include "platform/fb/error.h"

namespace fb {

int indexOfColumn(const QStringList &names, QAnyStringView name)
{
    // Compared as QStrings, the sizes tell most names apart at once; callers
    // mostly write a name as the server gives it, which needs no folding of case.
    const QString wanted = name.toString();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == wanted) return static_cast<int>(i);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

Row::Row(std::shared_ptr<const QStringList> names, std::vector<Value> values)
    : names_(std::move(names)), values_(std::move(values))
{
}

const Value &Row::value(int column) const
{
    if (column < 0 || column >= columnCount()) throwUsage(QStringLiteral("no column %1").arg(column));
    return values_[static_cast<size_t>(column)];
}

const Value &Row::value(QAnyStringView name) const
{
    const int i = columnIndex(name);
    if (i < 0) throwUsage(QStringLiteral("no column named %1").arg(name.toString()));
    return values_[static_cast<size_t>(i)];
}

}  // namespace fb
