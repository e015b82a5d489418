#pragma once
// Lines of the PDV programs' SINTEGRA-layout text exports, 126 characters
// each, for the text import's tests.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace ecftest {

inline QString digits(int64_t n, int width) { return QString::number(n).rightJustified(width, u'0'); }
inline QString record(const QString &fields) { return fields.leftJustified(126, u' '); }

// 60M: the day's reduction of printer `serie`, order number `ordem`,
// amounts in hundredths.
inline QString line60M(const QDate &day, const QString &serie, const QString &ordem, int64_t seqIni, int64_t seqFin,
                       int64_t crz, int64_t vendaBruta, int64_t totalGeral)
{
    return record("60M" + day.toString("yyyyMMdd") + serie.leftJustified(20) + ordem + "2D" + digits(seqIni, 6) +
                  digits(seqFin, 6) + digits(crz, 6) + ordem + digits(vendaBruta, 16) + digits(totalGeral, 16));
}

// 60A: a situation or rate's total of the day, in hundredths.
inline QString line60A(const QDate &day, const QString &serie, const QString &code, int64_t value)
{
    return record("60A" + day.toString("yyyyMMdd") + serie.leftJustified(20) + code.leftJustified(4) +
                  digits(value, 12));
}

// 60D: a product's day, quantity in thousandths, amounts in hundredths.
inline QString line60D(const QDate &day, const QString &serie, int64_t code, int64_t quantity, int64_t value,
                       const QString &situation, int64_t icms)
{
    return record("60D" + day.toString("yyyyMMdd") + serie.leftJustified(20) + digits(code, 14) + digits(quantity, 13) +
                  digits(value, 16) + digits(value, 16) + situation.leftJustified(4) + digits(icms, 13));
}

// 60I: an item of a coupon.
inline QString line60I(const QDate &day, const QString &serie, int64_t coupon, int64_t item, int64_t code,
                       int64_t quantity, int64_t value, const QString &situation, int64_t icms)
{
    return record("60I" + day.toString("yyyyMMdd") + serie.leftJustified(20) + "2D" + digits(coupon, 6) +
                  digits(item, 3) + digits(code, 14) + digits(quantity, 13) + digits(value, 13) + digits(value, 12) +
                  situation.leftJustified(4) + digits(icms, 12));
}

inline QByteArray file(const QStringList &lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

}  // namespace ecftest
