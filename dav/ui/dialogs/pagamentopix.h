#pragma once
// DAV's PIX charge form: the shared TfrPagamentoPix with DAV's variables,
// error handler and data module. The payment split sets vValorPix, runs
//     dialogFactories().frPagamentoPix(this);
// and reads vPixPago ("S": paid). The form lives for one payment.

#include "dav/ui/dialogs/dialogfactories.h"

#include <QString>

#include <functional>

namespace dav {

class TDM_NEW;

// Creates the form over the parent, runs it modally and frees it. `venda`
// names the sale and customer being charged, for the charge the sale
// remembers (vUltimaCobrancaPix).
ModalDialog pixDialog(TDM_NEW &dm, std::function<QString()> venda);

}  // namespace dav
