#include "platform/text/codepage.h"

#include <QList>

#include <iconv.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <cerrno>
#include <stdexcept>

namespace text {

namespace {

QByteArray iconvName(const QString &codePage)
{
    const QString up = codePage.trimmed().toUpper();
    if (up == QLatin1String("WIN1252") || up == QLatin1String("NONE") || up == QLatin1String("OCTETS")
        || up == QLatin1String("WINDOWS-1252"))
        return "WINDOWS-1252";
    if (up == QLatin1String("UTF8") || up == QLatin1String("UTF-8")) return "UTF-8";
    if (up == QLatin1String("DOS850")) return "CP850";
    if (up == QLatin1String("DOS860")) return "CP860";
    return up.toLatin1();
}

class Converter {
public:
    Converter(const QByteArray &to, const QByteArray &from) : cd_(iconv_open(to.constData(), from.constData()))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::invalid_argument("unknown code page: " + from.toStdString() + " -> " + to.toStdString());
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts `in`; a byte sequence the target cannot hold becomes `replacement`
    // and the input moves on by `skip` bytes.
    QByteArray run(QByteArray in, const QByteArray &replacement, size_t skip)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        char *src = in.data();
        size_t srcLeft = static_cast<size_t>(in.size());
        char buf[4096];
        while (srcLeft > 0) {
            char *dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<qsizetype>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                // EILSEQ or EINVAL: an unmappable or truncated sequence.
                out.append(replacement);
                size_t step = std::min(skip, srcLeft);
                src += step;
                srcLeft -= step;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Opening a converter costs more than converting one column value, and every
// text read from the database comes through here: keep them per thread.
Converter &converter(const QByteArray &to, const QByteArray &from)
{
    thread_local std::map<std::pair<QByteArray, QByteArray>, std::unique_ptr<Converter>> open;
    std::unique_ptr<Converter> &slot = open[{to, from}];
    if (!slot) slot = std::make_unique<Converter>(to, from);
    return *slot;
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The code pages above that keep ASCII as it is.
bool keepsAscii(const QByteArray &name)
{
    return name == "WINDOWS-1252" || name == "UTF-8" || name == "CP850" || name == "CP860";
}

}  // namespace

QByteArray toCodePage(const QString &t, const QString &codePage)
{
    // UTF-32 input lets an unmappable character be skipped as one 4-byte unit.
    const QByteArray name = iconvName(codePage);
    QList<uint> ucs4 = t.toUcs4();
    QByteArray in(reinterpret_cast<const char *>(ucs4.constData()), ucs4.size() * 4);
    return converter(name, "UTF-32LE").run(in, "?", 4);
}

QString fromCodePage(const QByteArray &bytes, const QString &codePage)
{
    const QByteArray name = iconvName(codePage);
    if (keepsAscii(name) && isAscii(bytes)) return QString::fromLatin1(bytes);
    return QString::fromUtf8(converter("UTF-8", name).run(bytes, "?", 1));
}

}  // namespace text
