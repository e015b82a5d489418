#pragma once
// Register 61 and 61R: the consumer notes of series D, the days of
// authorised NFC-e of each terminal's database and the products the
// suite's own PDV sold in the month.

#include "platform/fb/value.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

namespace fb {
class Transaction;
}

namespace escriba {

// A terminal's database is of the other front-of-store product (TARVOS)
// when its file, the part of `endereco` after the last "/" or "\", is
// FISCAL.FDB in any case.
bool isTarvos(const QString &endereco);

// The values of one day of NFC-e: the first (lowest) and last number and
// the total in hundredths, each as digits, "0" when nothing is found.
enum class DadoNfce { P, U, vTOT };

// On a database of the suite's own PDV: `total` is the day's total of the
// day query, which vTOT gives once the day has an authorised sale.
QString Busca_DADOS_NFCe_GOLM(fb::Transaction &tx, const QDate &day, DadoNfce dado, text::Currency total);
// On a TARVOS database, for the NFC-e of one model and series of the day.
QString Busca_DADOS_NFCe_TARVOS(fb::Transaction &tx, const QDate &day, const fb::Value &modelo, const fb::Value &serie,
                                DadoNfce dado);

// The text of one register 61R: "61R", the day's month and year, the code
// blank-filled to 14, then quantity (three decimals, 13), value, base (two
// decimals, 16 each) and rate (two decimals, 4), each its digits without
// sign zero-filled on the left (a longer one stays whole and pushes the
// rest), and 54 blanks.
QString Monta_Tipo61R(const QDate &day, const QString &code, text::Currency quantidade, text::Currency aliquota,
                      text::Currency base, text::Currency valor);

}  // namespace escriba
