#pragma once
// The settings of the online system's cash sales: Conf.ini [ECOMMERCE]
// keys each installation writes for itself; empty when not set.

#include <QString>

namespace vitrine {

// CPF_Consumidor: the buyer's document written into every imported sale
// (eleven digits with points and a hyphen).
QString cpfConsumidor();
// Protocolo_NFCe: the 17-digit protocol number written into every
// authorised sale.
QString protocoloNfce();

}  // namespace vitrine
