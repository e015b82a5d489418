#include "acerto/core/receivables/taxa.h"

#include <stdexcept>

namespace acerto {

namespace {

constexpr int kMaxDigits = 18;
constexpr int kDivisionDigits = 15;

text::Int128 absolute(text::Int128 v) { return v < 0 ? -v : v; }

}  // namespace

Taxa::Taxa(int64_t digits, int scale) : digits_(digits), scale_(scale)
{
    while (scale_ > 0 && digits_ % 10 == 0) {
        digits_ /= 10;
        --scale_;
    }
    if (digits_ == 0) scale_ = 0;
}

Taxa Taxa::fromCurrency(text::Currency rate)
{
    return Taxa(rate.raw(), text::Currency::kDecimals);
}

std::optional<Taxa> Taxa::parse(const QString &text)
{
    const QString s = text.trimmed();
    int at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == QLatin1Char('-') || s[at] == QLatin1Char('+')))
        negative = s[at++] == QLatin1Char('-');
    int64_t digits = 0;
    int significant = 0, scale = 0;
    bool seenComma = false, seenDigit = false;
    for (; at < s.size(); ++at) {
        const QChar c = s[at];
        if (c == QLatin1Char(',') && !seenComma) {
            seenComma = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            seenDigit = true;
            if (digits != 0 || c != QLatin1Char('0')) ++significant;
            digits = digits * 10 + (c.unicode() - '0');
            if (seenComma) ++scale;
            if (significant > kMaxDigits || scale > kMaxDigits) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    return Taxa(negative ? -digits : digits, scale);
}

Taxa Taxa::dividedBy(int divisor) const
{
    if (divisor == 0) throw std::domain_error("division by zero");
    if (digits_ == 0) return {};
    text::Int128 num = digits_;
    int scale = scale_;
    // More decimals until the quotient carries its significant digits.
    const text::Int128 enough = text::pow10(kDivisionDigits - 1) * absolute(divisor);
    while (absolute(num) < enough) {
        num *= 10;
        ++scale;
    }
    return Taxa(text::divRoundHalfEven(num, divisor), scale);
}

text::Currency Taxa::factor(int64_t days) const
{
    const text::Int128 num = text::Int128(days) * digits_ * text::Currency::kScale;
    const text::Int128 den = text::pow10(scale_) * 100;
    return text::Currency::fromRaw(text::divRoundHalfEven(num, den)) + text::Currency::fromUnits(1);
}

text::Currency Taxa::rounded(int decimals) const
{
    if (decimals < 0 || decimals > text::Currency::kDecimals) throw std::invalid_argument("0 to 4 decimals");
    if (scale_ <= decimals) return text::Currency::fromScaled(digits_, scale_);
    const int64_t scaled = text::divRoundHalfAwayFromZero(digits_, text::pow10(scale_ - decimals));
    return text::Currency::fromScaled(scaled, decimals);
}

QString Taxa::toString() const
{
    QString text = QString::number(digits_ < 0 ? -digits_ : digits_);
    if (scale_ > 0) {
        if (text.size() <= scale_) text.prepend(QString(scale_ - text.size() + 1, QLatin1Char('0')));
        text.insert(text.size() - scale_, QLatin1Char(','));
    }
    return digits_ < 0 ? QLatin1Char('-') + text : text;
}

text::Currency roundHalfAwayFromZero(text::Currency value, int decimals)
{
    return Taxa::fromCurrency(value).rounded(decimals);
}

}  // namespace acerto
