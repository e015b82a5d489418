#include "platform/text/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace text {

namespace {

// An exact decimal: digits × 10^-scale.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// A number as d.ddd × 10^exponent, the form std::to_chars writes.
struct Scientific {
    bool negative = false;
    std::string mantissa;  // without the point, no trailing zeros, "0" for zero
    int exponent = 0;
};

struct Pattern {
    int minInt = 0;
    int maxFrac = 0;
    int minFrac = 0;
    bool grouping = false;
};

Decimal fromInteger(int64_t v, int scale)
{
    const uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return {v < 0, std::to_string(mag), scale};
}

// `precision` < 0 asks for the shortest text that reads back as `v`.
Scientific toScientific(double v, int precision)
{
    char buf[64];
    const auto res = precision < 0 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific)
                                   : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    if (res.ec != std::errc()) throw std::logic_error("double does not fit its text buffer");
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    Scientific r;
    if (s.front() == '-') {
        r.negative = true;
        s.remove_prefix(1);
    }
    const size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') r.mantissa += c;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), r.exponent);
    while (r.mantissa.size() > 1 && r.mantissa.back() == '0') r.mantissa.pop_back();
    return r;
}

Decimal toDecimal(const Scientific &s)
{
    return {s.negative, s.mantissa, static_cast<int>(s.mantissa.size()) - 1 - s.exponent};
}

std::optional<QString> nonFinite(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return std::nullopt;
}

Pattern parsePattern(const QString &text)
{
    Pattern p;
    bool point = false, zeroSeen = false;
    for (const QChar c : text) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c == u',') {
            p.grouping = true;
        } else if (c == u'0' || c == u'#') {
            if (point) {
                ++p.maxFrac;
                if (c == u'0') p.minFrac = p.maxFrac;
            } else {
                // Integer digits are padded from the first "0" on.
                zeroSeen = zeroSeen || c == u'0';
                if (zeroSeen) ++p.minInt;
            }
        } else {
            throw std::invalid_argument("unsupported number pattern: " + text.toStdString());
        }
    }
    if (text.isEmpty()) throw std::invalid_argument("empty number pattern");
    return p;
}

// Drops digits beyond `decimals` places, rounding half away from zero.
void roundTo(Decimal &d, int decimals)
{
    if (d.scale <= decimals) {
        d.digits.append(static_cast<size_t>(decimals - d.scale), '0');
        d.scale = decimals;
        return;
    }
    const size_t drop = static_cast<size_t>(d.scale - decimals);
    if (d.digits.size() < drop) d.digits.insert(0, drop - d.digits.size(), '0');
    const bool up = d.digits[d.digits.size() - drop] >= '5';
    d.digits.erase(d.digits.size() - drop);
    d.scale = decimals;
    if (!up) return;
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0)
        d.digits.insert(0, 1, '1');
    else
        ++d.digits[i - 1];
}

QString format(const Pattern &p, Decimal d)
{
    roundTo(d, p.maxFrac);
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
    const size_t scale = static_cast<size_t>(d.scale);
    if (d.digits.size() < scale) d.digits.insert(0, scale - d.digits.size(), '0');

    std::string whole = d.digits.substr(0, d.digits.size() - scale);
    std::string frac = d.digits.substr(d.digits.size() - scale);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < static_cast<size_t>(p.minInt)) whole.insert(0, p.minInt - whole.size(), '0');
    while (frac.size() > static_cast<size_t>(p.minFrac) && frac.back() == '0') frac.pop_back();
    if (p.grouping)
        for (size_t i = whole.size(); i > 3; i -= 3) whole.insert(i - 3, 1, '.');

    std::string out = d.negative && !zero ? "-" + whole : whole;
    if (!frac.empty()) out += "," + frac;
    return QString::fromLatin1(out);
}

}  // namespace

QString FormatFloat(const QString &pattern, Currency value)
{
    return format(parsePattern(pattern), fromInteger(value.raw(), Currency::kDecimals));
}

QString formatInteger(const QString &pattern, int64_t value)
{
    return format(parsePattern(pattern), fromInteger(value, 0));
}

QString FormatFloat(const QString &pattern, double value)
{
    const Pattern p = parsePattern(pattern);
    if (const auto s = nonFinite(value)) return *s;
    return format(p, toDecimal(toScientific(value, -1)));
}

QString moneyText(Currency value)
{
    return FormatFloat(kMoneyPattern, value);
}

QString CurrToStr(Currency value)
{
    return format(Pattern{1, Currency::kDecimals, 0, false}, fromInteger(value.raw(), Currency::kDecimals));
}

QString FloatToStr(double value)
{
    if (const auto s = nonFinite(value)) return *s;
    const Scientific s = toScientific(value, 14);
    if (s.mantissa == "0") return QStringLiteral("0");
    if (s.exponent >= 15 || s.exponent < -5) {
        std::string out = s.negative ? "-" : "";
        out += s.mantissa.front();
        if (s.mantissa.size() > 1) out += "," + s.mantissa.substr(1);
        out += "E" + std::to_string(s.exponent);
        return QString::fromLatin1(out);
    }
    const Decimal d = toDecimal(s);
    return format(Pattern{1, std::max(d.scale, 0), 0, false}, d);
}

}  // namespace text
