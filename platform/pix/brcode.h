#pragma once
// The PIX payload of a QR code (BR Code): EMV fields of an id, a two-digit
// length and a value, closed by a CRC16 of the whole text.

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace pix {

// CRC16-CCITT: polynomial 0x1021, initial value 0xFFFF, no reflection.
uint16_t crc16Ccitt(QByteArrayView data);

// The copy-and-paste text of a dynamic charge whose payload sits at
// `location` (with or without "https://"): receiver name of at most 25 and
// city of at most 15 characters, accents removed. Throws
// std::invalid_argument for an empty location or one too long for its
// field, and for a receiver name or city left empty.
QString GerarQRCodeDinamico(const QString &location, const QString &nomeRecebedor, const QString &cidadeRecebedor);

}  // namespace pix
