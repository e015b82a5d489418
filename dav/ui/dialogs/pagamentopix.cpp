#include "dav/ui/dialogs/pagamentopix.h"

#include "dav/core/payment/pixcharge.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/payment.h"
#include "shared/ui/pix/pagamentopix.h"

namespace dav {

ModalDialog pixDialog(TDM_NEW &dm, std::function<QString()> venda)
{
    return [&dm, venda = std::move(venda)](QWidget *parent) {
        shared::TfrPagamentoPix form(
            shared::ProgramaPix::Dav, vUltimaCobrancaPix, [](const QString &falha) { TratarErro(falha); },
            [&dm] { return lerDadosPix(dm); }, {vValorPix, &vPosicaoQRCodePix, vPixPago, venda}, parent);
        form.exec();
    };
}

}  // namespace dav
