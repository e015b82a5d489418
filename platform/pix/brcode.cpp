#include "platform/pix/brcode.h"

#include <stdexcept>

namespace pix {

namespace {

// One EMV field: id, length in two digits, value.
QString field(const char *id, const QString &value)
{
    if (value.size() > 99) throw std::invalid_argument("BR Code field too long: " + std::string(id));
    return QString::fromLatin1(id) + QStringLiteral("%1").arg(value.size(), 2, 10, QLatin1Char('0')) + value;
}

// Payload texts are plain printable ASCII: accents go, anything else that is
// not ASCII goes too, then the text is cut to its field's size.
QString plainAscii(const QString &text, int maxLength)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) out += c;
    }
    return out.trimmed().left(maxLength);
}

QString withoutScheme(QString location)
{
    for (const QLatin1String scheme : {QLatin1String("https://"), QLatin1String("http://")}) {
        if (location.startsWith(scheme, Qt::CaseInsensitive)) return location.mid(scheme.size());
    }
    return location;
}

}  // namespace

uint16_t crc16Ccitt(QByteArrayView data)
{
    uint16_t crc = 0xFFFF;
    for (const char byte : data) {
        crc ^= static_cast<uint16_t>(static_cast<unsigned char>(byte) << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
        }
    }
    return crc;
}

QString GerarQRCodeDinamico(const QString &location, const QString &nomeRecebedor, const QString &cidadeRecebedor)
{
    const QString url = withoutScheme(location.trimmed());
    if (url.isEmpty()) throw std::invalid_argument("the PIX provider gave neither a copy-and-paste text nor a location");
    if (url.size() > 77) throw std::invalid_argument("PIX location too long for a BR Code");
    const QString nome = plainAscii(nomeRecebedor, 25);
    const QString cidade = plainAscii(cidadeRecebedor, 15);
    if (nome.isEmpty() || cidade.isEmpty()) throw std::invalid_argument("a BR Code names its receiver and city");
    QString payload = field("00", QStringLiteral("01")) + field("01", QStringLiteral("12")) +
                      field("26", field("00", QStringLiteral("br.gov.bcb.pix")) + field("25", url)) +
                      field("52", QStringLiteral("0000")) + field("53", QStringLiteral("986")) +
                      field("58", QStringLiteral("BR")) + field("59", nome) + field("60", cidade) +
                      field("62", field("05", QStringLiteral("***"))) +
                      QStringLiteral("6304");
    return payload + QStringLiteral("%1").arg(crc16Ccitt(payload.toLatin1()), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace pix
