#include "escriba/core/reports/salesfigures.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/maintenance/reductions.h"
#include "escriba/core/pdvimport/sintegrarows.h"
#include "escriba/core/reports/rates.h"
#include "platform/fb/query.h"

namespace escriba {

using text::Currency;

namespace {

// Slots 1 to 10 hold the printer's rates, each named by its Tn.
constexpr int kRateSlots = 10;

}  // namespace

std::vector<ProductLine> dayProducts(TDtm04 &dm, const QDate &day)
{
    const auto items = dm.inSintegra([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            QStringLiteral("SELECT I.CODBARRA, I.DESCR_IT, I.ALIQUOTA_IT, I.PRECO, I.QUANTIDADE, "
                                           "I.TOTAL FROM CUPOM2 I JOIN CUPOM C ON C.COD_TERMINAL = I.COD_TERMINAL "
                                           "AND C.CUPOM = I.CUPOM AND C.REGISTRO = I.ORDEM "
                                           "AND C.NSERIEECF = I.NSERIEECF AND C.COD_EMPRESA = I.COD_EMPRESA "
                                           "WHERE C.DATA = ? ORDER BY I.CODBARRA, I.CUPOM, I.NITEM, I.COD_TERMINAL"),
                            {day});
    });
    std::vector<ProductLine> out;
    for (const fb::Row &item : items) {
        const QString barcode = item["CODBARRA"].asString().trimmed();
        if (out.empty() || out.back().CODBARRA != barcode)
            out.push_back({barcode, item["DESCR_IT"].asString().trimmed(), item["ALIQUOTA_IT"].asString().trimmed(),
                           amountOf(item["PRECO"]), {}, {}});
        out.back().qtde += amountOf(item["QUANTIDADE"]);
        out.back().vtot += amountOf(item["TOTAL"]);
    }
    return out;
}

DayReduction dayReduction(TDtm04 &dm, const QDate &day)
{
    DayReduction out;
    for (const Reduction &r : reductionsOfDay(dm, day)) {
        out.bruta += slotSum(r);
        out.V11 += r.V[10].value_or(Currency());
        out.V12 += r.V[11].value_or(Currency());
        out.V14 += r.V[13].value_or(Currency());
        out.V15 += r.V[14].value_or(Currency());
        for (int slot = 0; slot < kRateSlots; ++slot) {
            const std::optional<Currency> rate = slotRate(r.T[slot]);
            for (std::size_t n = 0; rate && n < kSummaryRates.size(); ++n)
                if (*rate == kSummaryRates[n]) out.byRate[n] += r.V[slot].value_or(Currency());
        }
    }
    return out;
}

}  // namespace escriba
