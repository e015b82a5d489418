#include "push/core/transport/valueforms.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

#include <array>

namespace push {

QString databaseText(const fb::Value &value)
{
    if (value.isNull()) return {};
    if (std::holds_alternative<text::Currency>(value)) return text::CurrToStr(value.asCurrency());
    if (std::holds_alternative<double>(value)) return text::FloatToStr(value.asDouble());
    if (std::holds_alternative<QDate>(value)) return text::DateToStr(value.asDate());
    if (std::holds_alternative<QTime>(value)) return text::TimeToStr(value.asTime());
    if (std::holds_alternative<QDateTime>(value)) return dateTimeText(value.asDateTime());
    return value.asString();
}

QString amountText(text::Currency value)
{
    return text::FormatFloat(QStringLiteral("#####0.00"), value);
}

QString dateTimeText(const QDateTime &moment)
{
    return text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), moment);
}

QString dayText(const QDate &date)
{
    return text::dottedDate(date);
}

QString stampText(const QDateTime &moment)
{
    return text::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), moment);
}

QString NomeMes(int n)
{
    static const std::array<const char *, 12> names{"janeiro", "fevereiro", "março",    "abril",
                                                    "maio",    "junho",     "julho",    "agosto",
                                                    "setembro", "outubro",  "novembro", "dezembro"};
    if (n < 1 || n > 12) return {};
    return QString::fromUtf8(names[static_cast<std::size_t>(n - 1)]);
}
}  // namespace push
