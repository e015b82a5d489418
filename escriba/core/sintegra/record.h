#pragma once
// The SINTEGRA record buffer and the field helpers of every register step.
// A record is one line of the file: 126 bytes in the WIN1252 code page,
// numbered 1 to 126, blank where no field is written, followed by CR LF.

#include "platform/text/currency.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace escriba {

class RecordBuffer {
public:
    static constexpr int kLength = 126;

    RecordBuffer() { limpaLinha(); }

    // Writes the characters of `text` from position `col` (1-based) on,
    // over what was there; what would fall beyond position 126 is dropped
    // and an empty text writes nothing. Each character takes one position:
    // one outside WIN1252 becomes "?", a control character a blank.
    void MontaLinha(int col, const QString &text);
    // Blanks positions 1 to 126.
    void limpaLinha();

    // The 126 bytes of the record.
    const QByteArray &bytes() const { return buffer_; }

private:
    QByteArray buffer_;
};

// `n` blanks.
QString Space(int n);
// The decimal text of `n` with "0" added on the left up to `width`
// characters; a longer text stays whole, and a minus sign stays with its
// digits, after the zeros: StrZero(-5, 4) is "00-5".
QString StrZero(int64_t n, int width);
// The amount in hundredths (rounded half away from zero, as the amount is
// shown with two decimals), through StrZero: TZero(4, 18) is "1800".
QString TZero(int width, text::Currency amount);
// The same in thousandths: TZero3dec(13, 2.5) is "0000000002500".
QString TZero3dec(int width, text::Currency quantity);

// The amount rounded to two decimals half away from zero, as "###0.00"
// shows it.
text::Currency roundedAsShown(text::Currency amount);

// A product code of the records: `digits` read as a whole number and
// written with 14 digits; a longer number keeps its last 14.
QString codeOfDigits(const QString &digits);

// A CNPJ or CPF field (positions 3-16 of the records that name a party):
// the digits of the stored value, zero-filled on the left to 14, so that
// punctuation never moves the fields after it.
QString cnpjField(const QString &stored);
// A state registration field (14 positions): the digits of the whole
// stored value, at most 14 of them, left-aligned and blank-filled; a value
// without digits ("ISENTO") as it is stored.
QString inscricaoField(const QString &stored);

// The text without the blanks at its end, as the database compares texts.
QString withoutTrailingBlanks(const QString &text);

}  // namespace escriba
