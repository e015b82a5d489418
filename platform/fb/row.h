#pragma once
// One result row copied out of a statement: values by index or by column
// name (case-insensitive; the alias when the query gives one).

#include "platform/fb/value.h"

#include <QAnyStringView>
#include <QStringList>

#include <memory>
#include <vector>

namespace fb {

// Index of `name` in `names` ignoring case, or -1.
int indexOfColumn(const QStringList &names, QAnyStringView name);

class Row {
public:
    Row(std::shared_ptr<const QStringList> names, std::vector<Value> values);

    int columnCount() const { return static_cast<int>(values_.size()); }
    const QStringList &columnNames() const { return *names_; }
    int columnIndex(QAnyStringView name) const { return indexOfColumn(*names_, name); }

    // Throws fb::Error (Usage) for an index out of range or an unknown name.
    const Value &value(int column) const;
    const Value &value(QAnyStringView name) const;
    const Value &operator[](QAnyStringView name) const { return value(name); }

private:
    std::shared_ptr<const QStringList> names_;
    std::vector<Value> values_;
};

}  // namespace fb
