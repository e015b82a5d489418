#include "platform/pdvtables/storage.h"

#include "platform/text/numberformat.h"

#include <QRegularExpression>

namespace pdv::storage {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss.zzz");

std::optional<QVariant> asText(const fb::Value &value, int size)
{
    QString text;
    if (const auto *s = std::get_if<QString>(&value)) {
        text = *s;
    } else if (const auto *i = std::get_if<int64_t>(&value)) {
        text = QString::number(*i);
    } else if (const auto *c = std::get_if<text::Currency>(&value)) {
        text = text::CurrToStr(*c);
    } else {
        return std::nullopt;
    }
    return QVariant(text.left(size));
}

std::optional<QVariant> asInteger(const fb::Value &value)
{
    if (const auto *i = std::get_if<int64_t>(&value)) return QVariant(qlonglong(*i));
    if (const auto *c = std::get_if<text::Currency>(&value); c && c->raw() % text::Currency::kScale == 0)
        return QVariant(qlonglong(c->truncToUnits()));
    return std::nullopt;
}

std::optional<QVariant> asCurrency(const fb::Value &value)
{
    if (const auto *c = std::get_if<text::Currency>(&value)) return QVariant(qlonglong(c->raw()));
    if (std::holds_alternative<int64_t>(value)) return QVariant(qlonglong(value.asCurrency().raw()));
    return std::nullopt;
}

std::optional<QVariant> asFloat(const fb::Value &value)
{
    if (const auto *d = std::get_if<double>(&value)) return QVariant(*d);
    if (const auto *i = std::get_if<int64_t>(&value)) return QVariant(double(*i));
    return std::nullopt;
}

std::optional<QVariant> asDate(const fb::Value &value)
{
    if (const auto *d = std::get_if<QDate>(&value)) return QVariant(d->toString(kDateFormat));
    if (const auto *t = std::get_if<QDateTime>(&value)) return QVariant(t->date().toString(kDateFormat));
    return std::nullopt;
}

std::optional<QVariant> asTime(const fb::Value &value)
{
    if (const auto *t = std::get_if<QTime>(&value)) return QVariant(t->toString(kTimeFormat));
    if (const auto *t = std::get_if<QDateTime>(&value)) return QVariant(t->time().toString(kTimeFormat));
    return std::nullopt;
}

}  // namespace

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString declaredType(const Field &field)
{
    switch (field.type) {
    case FieldType::AutoInc: return QStringLiteral("AUTOINC");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::Float: return QStringLiteral("FLOAT");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(field.size);
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    }
    return {};
}

std::optional<Field> fieldOf(const QString &name, const QString &declared)
{
    static const QRegularExpression sizedText(QStringLiteral("^TEXT\\((\\d+)\\)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString type = declared.trimmed().toUpper();
    if (const auto match = sizedText.match(type); match.hasMatch())
        return Field{name, FieldType::Text, match.captured(1).toInt()};
    static const std::pair<const char *, FieldType> kinds[] = {
        {"AUTOINC", FieldType::AutoInc}, {"INTEGER", FieldType::Integer}, {"FLOAT", FieldType::Float},
        {"CURRENCY", FieldType::Currency}, {"DATE", FieldType::Date}, {"TIME", FieldType::Time},
    };
    for (const auto &[word, kind] : kinds) {
        if (type == QLatin1String(word)) return Field{name, kind, 0};
    }
    return std::nullopt;
}

std::optional<QVariant> encode(const fb::Value &value, const Field &field)
{
    if (value.isNull()) return QVariant();
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return asInteger(value);
    case FieldType::Float: return asFloat(value);
    case FieldType::Currency: return asCurrency(value);
    case FieldType::Text: return asText(value, field.size);
    case FieldType::Date: return asDate(value);
    case FieldType::Time: return asTime(value);
    }
    return std::nullopt;
}

fb::Value decode(const QVariant &stored, const Field &field)
{
    if (stored.isNull()) return {};
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return int64_t(stored.toLongLong());
    case FieldType::Float: return stored.toDouble();
    case FieldType::Currency: return text::Currency::fromRaw(stored.toLongLong());
    case FieldType::Text: return stored.toString();
    case FieldType::Date: return QDate::fromString(stored.toString(), kDateFormat);
    case FieldType::Time: return QTime::fromString(stored.toString(), kTimeFormat);
    }
    return {};
}

}  // namespace pdv::storage
