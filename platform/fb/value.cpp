#include "platform/fb/value.h"

#include "platform/fb/error.h"

namespace fb {

namespace {

constexpr int64_t kMaxUnits = INT64_MAX / text::Currency::kScale;
constexpr int64_t kMinUnits = INT64_MIN / text::Currency::kScale;

[[noreturn]] void refuse(const Value &v, const char *wanted)
{
    throwUsage(QStringLiteral("cannot read a %1 value as %2").arg(QLatin1String(v.kindName()), QLatin1String(wanted)));
}

}  // namespace

const char *Value::kindName() const
{
    static constexpr const char *names[] = {"null", "integer", "currency", "text", "date",
                                            "time", "timestamp", "floating-point", "binary"};
    static_assert(std::size(names) == std::variant_size_v<ValueVariant>);
    return names[index()];
}

QString Value::asString() const
{
    if (isNull()) return {};
    if (auto *s = std::get_if<QString>(this)) return *s;
    if (auto *i = std::get_if<int64_t>(this)) return QString::number(*i);
    refuse(*this, "text");
}

int64_t Value::asInt64() const
{
    if (isNull()) return 0;
    if (auto *i = std::get_if<int64_t>(this)) return *i;
    if (auto *c = std::get_if<text::Currency>(this); c && c->raw() % text::Currency::kScale == 0)
        return c->truncToUnits();
    refuse(*this, "an integer");
}

text::Currency Value::asCurrency() const
{
    if (isNull()) return {};
    if (auto *c = std::get_if<text::Currency>(this)) return *c;
    if (auto *i = std::get_if<int64_t>(this); i && *i >= kMinUnits && *i <= kMaxUnits)
        return text::Currency::fromUnits(*i);
    refuse(*this, "currency");
}

double Value::asDouble() const
{
    if (isNull()) return 0;
    if (auto *d = std::get_if<double>(this)) return *d;
    refuse(*this, "floating-point");
}

QDate Value::asDate() const
{
    if (isNull()) return {};
    if (auto *d = std::get_if<QDate>(this)) return *d;
    if (auto *dt = std::get_if<QDateTime>(this)) return dt->date();
    refuse(*this, "a date");
}

QTime Value::asTime() const
{
    if (isNull()) return {};
    if (auto *t = std::get_if<QTime>(this)) return *t;
    if (auto *dt = std::get_if<QDateTime>(this)) return dt->time();
    refuse(*this, "a time");
}

QDateTime Value::asDateTime() const
{
    if (isNull()) return {};
    if (auto *dt = std::get_if<QDateTime>(this)) return *dt;
    if (auto *d = std::get_if<QDate>(this)) return d->startOfDay();
    refuse(*this, "a timestamp");
}

QByteArray Value::asBytes() const
{
    if (isNull()) return {};
    if (auto *b = std::get_if<QByteArray>(this)) return *b;
    refuse(*this, "binary");
}

}  // namespace fb
