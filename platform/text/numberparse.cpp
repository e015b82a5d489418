#include "platform/text/numberparse.h"

#include "platform/text/conversionerror.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace text {

namespace {

// Checks the grammar shared by the number readers (sign, digits, one
// decimal comma) and returns the number with a decimal dot, ASCII only.
std::optional<std::string> toDotDecimal(const QString &text)
{
    const QString t = text.trimmed();
    std::string out;
    bool comma = false, digit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (i == 0 && (c == u'-' || c == u'+')) {
            out += char(c.unicode());
        } else if (c >= u'0' && c <= u'9') {
            digit = true;
            out += char(c.unicode());
        } else if (c == u',' && !comma) {
            comma = true;
            out += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return out;
}

[[noreturn]] void throwNotFloat(const QString &text)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

}  // namespace

std::optional<Currency> tryStrToCurr(const QString &text)
{
    const auto dot = toDotDecimal(text);
    if (!dot) return std::nullopt;
    return Currency::parse(*dot);
}

Currency StrToCurr(const QString &text)
{
    if (const auto v = tryStrToCurr(text)) return *v;
    throwNotFloat(text);
}

std::optional<Currency> tryParseNumber(const QString &text)
{
    QString t = text;
    t.remove(QStringLiteral("R$")).remove(u'.').remove(u' ');
    return tryStrToCurr(t);
}

Currency parseNumber(const QString &text)
{
    if (const auto v = tryParseNumber(text)) return *v;
    throwNotFloat(text);
}

Currency parseNumberOrZero(const QString &text)
{
    return parseNumberOrNone(text).value_or(Currency());
}

std::optional<Currency> parseNumberOrNone(const QString &text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return parseNumber(text);
}

double StrToFloat(const QString &text)
{
    auto dot = toDotDecimal(text);
    if (!dot) throwNotFloat(text);
    // from_chars reads the C form whatever the process locale is, but takes no "+".
    if (dot->front() == '+') dot->erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(dot->data(), dot->data() + dot->size(), v);
    if (ec != std::errc() || end != dot->data() + dot->size()) throwNotFloat(text);
    return v;
}

Currency currencyOfDouble(double value)
{
    // Fixed notation, as short as reading back the same double allows: the
    // largest double takes 309 digits.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const auto amount = ec == std::errc() ? Currency::parse(std::string_view(buffer, end)) : std::nullopt;
    if (!amount) throw std::overflow_error("currency value out of range");
    return *amount;
}

std::optional<int> tryStrToInt(const QString &text)
{
    const QString t = text.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool sign = i == 0 && (c == u'-' || c == u'+');
        if (!sign && !(c >= u'0' && c <= u'9')) return std::nullopt;
    }
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

int StrToInt(const QString &text)
{
    if (const auto v = tryStrToInt(text)) return *v;
    throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

}  // namespace text
