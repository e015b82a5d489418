#pragma once
// The definition of a PDV table: its fields, in order, with their kinds and
// sizes, its primary key and its named secondary indexes.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pdv {

enum class FieldType {
    AutoInc,   // whole number numbered by the table when an append leaves it empty
    Integer,
    Float,     // binary floating point: quantities, rates (never money)
    Currency,  // money, exact to four decimals
    Text,      // at most `size` characters; a longer text is cut
    Date,
    Time,
};

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // Text only

    bool operator==(const Field &other) const;
};

struct Index {
    QString name;
    QStringList fields;
    bool unique = false;
    bool caseInsensitive = false;  // text compares without regard to ASCII case

    bool operator==(const Index &other) const;
};

struct TableDef {
    std::vector<Field> fields;
    // Fields of the primary index, the unnamed one; empty: none.
    QStringList primaryKey;
    std::vector<Index> indexes;

    // Names compare without regard to case, as the tables treat them.
    bool operator==(const TableDef &other) const;

    // The field of that name (any case), or null.
    const Field *field(const QString &name) const;
    // The named index, the primary one for an empty name; nullopt when
    // missing. An empty name on a table without a primary key gives an index
    // of no fields: the order of appending.
    std::optional<Index> index(const QString &name) const;
};

}  // namespace pdv
