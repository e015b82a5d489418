#include "escriba/core/datamodule/browse.h"

#include "escriba/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

namespace escriba {

namespace {

QString cellText(const fb::Value &value)
{
    if (const auto *day = std::get_if<QDate>(&value)) return text::DateToStr(*day);
    if (const auto *number = std::get_if<double>(&value)) return text::FloatToStr(*number);
    if (const auto *amount = std::get_if<text::Currency>(&value)) return text::CurrToStr(*amount);
    return value.asString().trimmed();
}

}  // namespace

BrowseRows browseSintegra(TDtm04 &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    return dm.inSintegra([&](fb::Transaction &tx) {
        BrowseRows out;
        for (const fb::Row &row : fb::queryAll(tx, sql, params)) {
            if (out.columns.isEmpty()) out.columns = row.columnNames();
            QStringList cells;
            for (int c = 0; c < row.columnCount(); ++c) cells << cellText(row.value(c));
            out.rows.push_back(cells);
        }
        return out;
    });
}

}  // namespace escriba
