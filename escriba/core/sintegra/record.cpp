#include "escriba/core/sintegra/record.h"

#include "platform/text/codepage.h"
#include "shared/core/utils.h"

#include <algorithm>
#include <cstring>

namespace escriba {

namespace {

bool isPlainAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// One byte per character, so that no field moves the ones after it.
QByteArray fieldBytes(const QString &text)
{
    if (isPlainAscii(text)) return text.toLatin1();
    QString cleaned = text;
    for (QChar &c : cleaned) {
        if (c.category() == QChar::Other_Control) c = u' ';
    }
    return text::toWin1252(cleaned);
}

}  // namespace

void RecordBuffer::MontaLinha(int col, const QString &text)
{
    if (text.isEmpty() || col < 1 || col > kLength) return;
    const QByteArray bytes = fieldBytes(text);
    const qsizetype count = std::min<qsizetype>(bytes.size(), kLength - (col - 1));
    std::memcpy(buffer_.data() + col - 1, bytes.constData(), size_t(count));
}

void RecordBuffer::limpaLinha() { buffer_.fill(' ', kLength); }

QString Space(int n) { return shared::GeraEspacos(n); }

QString StrZero(int64_t n, int width) { return QString::number(n).rightJustified(width, u'0'); }

QString TZero(int width, text::Currency amount)
{
    return StrZero(text::divRoundHalfAwayFromZero(amount.raw(), text::Currency::kScale / 100), width);
}

QString TZero3dec(int width, text::Currency quantity)
{
    return StrZero(text::divRoundHalfAwayFromZero(quantity.raw(), text::Currency::kScale / 1000), width);
}

text::Currency roundedAsShown(text::Currency amount)
{
    return text::Currency::fromRaw(text::divRoundHalfAwayFromZero(amount.raw(), 100) * 100);
}

QString codeOfDigits(const QString &digits) { return shared::PreencheCopiaEsquerda(digits, 14, u'0'); }

QString cnpjField(const QString &stored) { return shared::SoNumeros(stored).rightJustified(14, u'0'); }

QString inscricaoField(const QString &stored)
{
    const QString digits = shared::SoNumeros(stored);
    return digits.isEmpty() ? stored.left(14) : digits.left(14).leftJustified(14);
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return text.left(end);
}

}  // namespace escriba
