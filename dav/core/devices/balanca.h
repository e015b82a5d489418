#pragma once
// What the scale dialog reads and decides: the scale settings of Conf.ini
// [Balanca], kept for the run, the reference product it shows, and which
// typed weight it accepts.

#include "platform/devices/scale.h"
#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

// Carregar_Balanca: Conf.ini [Balanca] into vBalancaModelo, vBalancaPorta
// (the port as written, "COM12" or a device path), vBalancaBaudRate (9600
// when blank) and vBalancaTimeOut, only when Modelo is set; otherwise the
// values read before stay. A value that is no number throws
// text::ConversionError.
void Carregar_Balanca();
// The scale of those values; the baud rate only when it is above 1.
devices::ScaleSettings balancaSettings();

// The reference product of the code: DESCRICAO and PVENDA; empty and 0 when
// no product has it, the code empty or no number.
struct ReferenceProduct {
    QString descricao;
    text::Currency pvenda;
};
ReferenceProduct referenceProduct(TDM_NEW &dm, const QString &codigo);

// The typed weight as vPeso keeps it ("1,250"), or nullopt when it is
// refused: empty, no number, or not above 0. A "." counts as the decimal comma.
std::optional<QString> confirmedWeight(const QString &typed);
// A reading as the weight field shows it: "##0.000".
QString weightText(text::Currency weight);

}  // namespace dav
