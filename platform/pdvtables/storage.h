#pragma once
// How a table's definition and values are kept in its SQLite file (the
// library's own business): each field's kind and size is its column's
// declared type ("TEXT(14)", "CURRENCY"), money a count of ten-thousandths,
// dates and times ISO texts that sort as they should.

#include "platform/fb/value.h"
#include "platform/pdvtables/tabledef.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace pdv::storage {

// A name as an SQL identifier, quoted.
QString quoted(const QString &name);

QString declaredType(const Field &field);
// The field a column of that declared type stands for; nullopt for a type
// this library does not write.
std::optional<Field> fieldOf(const QString &name, const QString &declared);

// The value as the field keeps it; nullopt when it has no exact form there.
std::optional<QVariant> encode(const fb::Value &value, const Field &field);
fb::Value decode(const QVariant &stored, const Field &field);

}  // namespace pdv::storage
