#include "platform/pdvtables/tabledef.h"

#include <algorithm>

namespace pdv {

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool sameNames(const QStringList &a, const QStringList &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameName);
}

}  // namespace

bool Field::operator==(const Field &other) const
{
    return sameName(name, other.name) && type == other.type && (type != FieldType::Text || size == other.size);
}

bool Index::operator==(const Index &other) const
{
    return sameName(name, other.name) && sameNames(fields, other.fields) && unique == other.unique &&
           caseInsensitive == other.caseInsensitive;
}

bool TableDef::operator==(const TableDef &other) const
{
    // Secondary indexes compare in any order: a file keeps no order of them.
    const auto hasIndex = [&other](const Index &index) {
        return std::find(other.indexes.begin(), other.indexes.end(), index) != other.indexes.end();
    };
    return fields == other.fields && sameNames(primaryKey, other.primaryKey) &&
           indexes.size() == other.indexes.size() && std::all_of(indexes.begin(), indexes.end(), hasIndex);
}

const Field *TableDef::field(const QString &name) const
{
    const auto it = std::find_if(fields.begin(), fields.end(), [&name](const Field &f) { return sameName(f.name, name); });
    return it == fields.end() ? nullptr : &*it;
}

std::optional<Index> TableDef::index(const QString &name) const
{
    if (name.isEmpty()) return Index{.name = {}, .fields = primaryKey, .unique = !primaryKey.isEmpty()};
    const auto it =
        std::find_if(indexes.begin(), indexes.end(), [&name](const Index &i) { return sameName(i.name, name); });
    if (it == indexes.end()) return std::nullopt;
    return *it;
}

}  // namespace pdv
