#include "dav/core/sale/closingcoupon.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/texts.h"
#include "platform/fb/query.h"

#include <algorithm>

namespace dav {

namespace {

// CUPOMDESCONTO.CUPOM_CHAVE: a longer key names no coupon.
constexpr int kChaveMax = 40;

}  // namespace

CupomDesconto lerCupomDesconto(TDM_NEW &dm, const QString &chave)
{
    if (chave.size() > kChaveMax) return {};
    const auto cupom = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT VALOR, DATAHS, DISPONIVEL FROM CUPOMDESCONTO "
                                                  "WHERE CUPOM_CHAVE = CAST(? AS VARCHAR(255))")),
                            {chave});
    });
    if (!cupom || (*cupom)["DISPONIVEL"].asString() != kSim) return {};
    if ((*cupom)["DATAHS"].isNull()) return {CupomDesconto::Situacao::NaoEncontrado, {}};
    return {CupomDesconto::Situacao::Disponivel, (*cupom)["VALOR"].asCurrency()};
}

text::Currency descontoDoCupom(text::Currency valor, text::Currency total)
{
    return std::min(valor, total);
}

}  // namespace dav
