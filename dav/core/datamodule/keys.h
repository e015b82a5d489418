#pragma once
// Table and column names never come from outside the program: the services
// that take them as arguments accept only the names their callers use,
// matched without regard to case, and put the canonical spelling into SQL.

#include <QString>

namespace dav {

struct FieldLookup {
    QString result;
    QString table;
    QString key;
};
// The three names of Busca_campo_especifico; std::invalid_argument for any other.
FieldLookup fieldLookupFor(const QString &result, const QString &table, const QString &key);

}  // namespace dav
