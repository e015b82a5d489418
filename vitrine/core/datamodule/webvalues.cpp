#include "vitrine/core/datamodule/webvalues.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "vitrine/core/online/onlinedb.h"

#include <QDateTime>

namespace vitrine {

std::optional<int64_t> inteiroWeb(const QVariant &value)
{
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(number) : std::nullopt;
}

QDateTime momentoWeb(const QVariant &value)
{
    if (value.isNull()) return {};
    if (value.metaType().id() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
    return value.toDateTime();
}

QDate dataWeb(const QVariant &value) { return momentoWeb(value).date(); }

QString textoWeb(const QSqlRecord &row, const QString &campo) { return row.value(campo).toString(); }

QString celulaWeb(const QSqlField &field)
{
    const QVariant value = field.value();
    if (value.isNull()) return {};
    switch (field.metaType().id()) {
    case QMetaType::Double: return text::CurrToStr(decimalDe(value));
    case QMetaType::QDate: return text::DateToStr(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (moment.time() == QTime(0, 0)) return text::DateToStr(moment.date());
        return text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), moment);
    }
    default: return value.toString();
    }
}

}  // namespace vitrine
