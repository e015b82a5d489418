#pragma once
// What DAV's PIX form reads at each opening: the company's name and the PIX
// settings, in one short read of the data module.

#include "shared/core/pix/configpix.h"

namespace dav {

class TDM_NEW;

shared::DadosPix lerDadosPix(TDM_NEW &dm);

}  // namespace dav
