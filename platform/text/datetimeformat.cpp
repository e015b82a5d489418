#include "platform/text/datetimeformat.h"

#include "platform/text/conversionerror.h"

#include <QRegularExpression>

#include <stdexcept>

namespace text {

namespace {

[[noreturn]] void unsupported(const QString &pattern)
{
    throw std::invalid_argument("unsupported date pattern: " + pattern.toStdString());
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One letter run: one letter shows the number as it is, two pad it to two digits.
QString field(int value, qsizetype run, const QString &pattern)
{
    if (run > 2) unsupported(pattern);
    return QString::number(value).rightJustified(static_cast<int>(run), u'0');
}

QString formatParts(const QString &pattern, const QDate &date, const QTime &time)
{
    QString out;
    QChar last;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'"' || c == u'\'') {
            qsizetype close = pattern.indexOf(c, i + 1);
            if (close < 0) close = pattern.size();
            out += pattern.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (!isAsciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        QChar letter = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == letter) ++run;
        i += run;
        if (letter == u'm' && last == u'h') letter = u'n';
        last = letter;
        switch (letter.unicode()) {
        case u'd': out += field(date.day(), run, pattern); break;
        case u'm': out += field(date.month(), run, pattern); break;
        case u'y':
            out += run <= 2 ? QString::number(date.year() % 100).rightJustified(2, u'0')
                            : QString::number(date.year()).rightJustified(4, u'0');
            break;
        case u'h': out += field(time.hour(), run, pattern); break;
        case u'n': out += field(time.minute(), run, pattern); break;
        case u's': out += field(time.second(), run, pattern); break;
        case u'z':
            if (run == 2 || run > 3) unsupported(pattern);
            out += QString::number(time.msec()).rightJustified(static_cast<int>(run), u'0');
            break;
        default: unsupported(pattern);
        }
    }
    return out;
}

std::optional<QDate> dateFrom(const QRegularExpressionMatch &m)
{
    const QDate d(m.captured(u"y").toInt(), m.captured(u"m").toInt(), m.captured(u"d").toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<QTime> timeFrom(const QRegularExpressionMatch &m)
{
    const QString s = m.captured(u"s");
    const QTime t(m.captured(u"h").toInt(), m.captured(u"n").toInt(), s.isEmpty() ? 0 : s.toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

const QString kDatePart = QStringLiteral(R"((?<d>[0-9]{1,2})/(?<m>[0-9]{1,2})/(?<y>[0-9]{4}))");
const QString kTimePart = QStringLiteral(R"((?<h>[0-9]{1,2}):(?<n>[0-9]{1,2})(?::(?<s>[0-9]{1,2}))?)");

QRegularExpression wholeText(const QString &re)
{
    return QRegularExpression(QStringLiteral(R"(^\s*)") + re + QStringLiteral(R"(\s*$)"));
}

const QRegularExpression kDate = wholeText(kDatePart);
const QRegularExpression kTime = wholeText(kTimePart);
const QRegularExpression kDateTime =
    wholeText(kDatePart + QStringLiteral(R"((?:\s+)") + kTimePart + QStringLiteral(")?"));

}  // namespace

QString FormatDateTime(const QString &pattern, const QDateTime &value)
{
    if (!value.isValid()) return {};
    return formatParts(pattern, value.date(), value.time());
}

QString FormatDateTime(const QString &pattern, const QDate &value)
{
    if (!value.isValid()) return {};
    return formatParts(pattern, value, QTime(0, 0));
}

QString FormatDateTime(const QString &pattern, const QTime &value)
{
    if (!value.isValid()) return {};
    return formatParts(pattern, QDate(1899, 12, 30), value);
}

QString DateToStr(const QDate &date) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), date); }
QString TimeToStr(const QTime &time) { return FormatDateTime(QStringLiteral("hh:nn:ss"), time); }
QString dottedDate(const QDate &date) { return FormatDateTime(QStringLiteral("dd.mm.yyyy"), date); }

std::optional<QDate> tryStrToDate(const QString &text)
{
    const auto m = kDate.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return dateFrom(m);
}

QDate StrToDate(const QString &text)
{
    if (const auto d = tryStrToDate(text)) return *d;
    throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(text));
}

std::optional<QTime> tryStrToTime(const QString &text)
{
    const auto m = kTime.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return timeFrom(m);
}

QTime StrToTime(const QString &text)
{
    if (const auto t = tryStrToTime(text)) return *t;
    throw ConversionError(QStringLiteral("'%1' is not a valid time").arg(text));
}

std::optional<QDateTime> tryStrToDateTime(const QString &text)
{
    const auto m = kDateTime.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto d = dateFrom(m);
    const auto t = m.captured(u"h").isEmpty() ? std::optional<QTime>(QTime(0, 0)) : timeFrom(m);
    if (!d || !t) return std::nullopt;
    return QDateTime(*d, *t);
}

QDateTime StrToDateTime(const QString &text)
{
    if (const auto dt = tryStrToDateTime(text)) return *dt;
    throw ConversionError(QStringLiteral("'%1' is not a valid date and time").arg(text));
}

}  // namespace text
