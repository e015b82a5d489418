#include "platform/fb/query.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"

namespace fb {

uint64_t execute(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    Statement st(tx, sql);
    st.execute(tx, params);
    return st.affectedRows();
}

std::optional<Row> queryOne(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    Statement st(tx, sql);
    st.execute(tx, params);
    if (!st.fetch()) return std::nullopt;
    return st.row();
}

std::optional<Value> queryValue(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    Statement st(tx, sql);
    if (st.columnCount() == 0) throwUsage(QStringLiteral("statement returns no columns: ") + sql);
    st.execute(tx, params);
    if (!st.fetch()) return std::nullopt;
    return st.value(0);
}

std::vector<Row> queryAll(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    Statement st(tx, sql);
    st.execute(tx, params);
    std::vector<Row> rows;
    while (st.fetch()) rows.push_back(st.row());
    return rows;
}

}  // namespace fb
