#include "dav/core/payment/pixcharge.h"

#include "dav/core/datamodule/datamodule.h"

namespace dav {

shared::DadosPix lerDadosPix(TDM_NEW &dm)
{
    return dm.read([](fb::Transaction &tx) { return shared::lerDadosPix(tx); });
}

}  // namespace dav
