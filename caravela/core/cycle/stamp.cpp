#include "caravela/core/cycle/stamp.h"

#include <QRegularExpression>

namespace caravela {

std::optional<QDateTime> parseStamp(const QString &stamp)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{1,4})[-./](\d{1,2})[-./](\d{1,4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch m = form.match(stamp);
    if (!m.hasMatch()) return std::nullopt;
    const bool yearFirst = m.capturedLength(1) == 4;
    const QString year = yearFirst ? m.captured(1) : m.captured(3);
    if (year.size() != 4) return std::nullopt;
    const QDate date(year.toInt(), m.captured(2).toInt(), (yearFirst ? m.captured(3) : m.captured(1)).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time);
}

QString stampYearFirst(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace caravela
