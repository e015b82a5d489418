#include "shared/core/db/rows.h"

#include "platform/fb/query.h"

#include <QStringList>

namespace shared {

void insertRow(fb::Transaction &tx, const QString &table, const std::vector<Column> &columns)
{
    QStringList names, marks;
    std::vector<fb::Value> values;
    values.reserve(columns.size());
    for (const Column &c : columns) {
        names << c.name;
        marks << QStringLiteral("?");
        values.push_back(c.value);
    }
    fb::execute(tx,
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                values);
}

}  // namespace shared
