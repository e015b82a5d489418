#pragma once
// The discount coupon of the closing tab: a key issued elsewhere in the
// suite (CUPOMDESCONTO) that, while available, becomes the sale's discount.
// The save stores the key with the DAV and marks the coupon used.

#include "platform/text/currency.h"

#include <QString>

namespace dav {

class TDM_NEW;

struct CupomDesconto {
    enum class Situacao {
        NaoEncontrado,  // available but never issued (no DATAHS)
        Disponivel,     // issued and still available: it is applied
        Utilizado,      // used already, or no coupon has the key
    };
    Situacao situacao = Situacao::Utilizado;
    text::Currency valor;  // VALOR; 0 when it holds none
};

// The coupon with the typed key, read as the three-way table decides: an
// issued coupon (DATAHS) whose DISPONIVEL is "SIM" is applied; one without
// DATAHS is not found; any other, or no row, was used. Failures throw.
CupomDesconto lerCupomDesconto(TDM_NEW &dm, const QString &chave);

// The discount a coupon gives a sale: its value, never more than the total.
text::Currency descontoDoCupom(text::Currency valor, text::Currency total);

}  // namespace dav
