#pragma once
// QR codes drawn by libqrencode.

#include <QImage>
#include <QString>

namespace pix {

// The QR code of `text` (byte mode, UTF-8, error correction M) as a black
// and white image: `moduleSize` pixels a module, with the quiet zone of four
// modules that readers need. Throws std::runtime_error when the text does not
// fit a QR code.
QImage qrCodeImage(const QString &text, int moduleSize = 6);

}  // namespace pix
