// The profit of a sale row under the company's pricing method.
#include "dav/core/pricing/margin.h"
#include "dav/core/program/connection.h"
#include "platform/text/conversionerror.h"
#include "platform/text/numberformat.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using text::Currency;

// Average cost 50 and a fixed cost of 10 % of the price: total cost 60 at a
// price of 100.
ProductRow costed()
{
    return {.custoMedio = money("50"), .custoFixo = money("10"), .margem = money("20")};
}

ProductRow withAdditions(ProductRow p)
{
    p.desconto = money("10");
    p.ipi = money("10");
    p.substituicao = money("4");
    p.frete = money("2");
    p.difIcms = money("1");
    return p;
}

// No average cost: costed at PCUSTO 40, or CUSTOCONTAB 50 under DAV_LUC_PCONT.
ProductRow withoutAverageCost()
{
    return {.pcusto = money("40"), .custoContab = money("50"), .custoFixo = money("10")};
}

struct MarginCase {
    const char *name;
    QString method;
    std::optional<ProductRow> product;  // nullopt: no product has the code
    QString lucPCont;                   // CONFTELA DAV_LUC_PCONT
    QString calcLucrativ;               // CONFTELA CALC_LUCRATIV
    const char *qtde, *pvenda, *descon;
    const char *perc, *lucro, *total, *custoBase;
    bool contabil = false;
};

TEST_F(DavPricingTest, MarginFollowsThePricingMethodAndTheCostSwitches)
{
    ProductRow tiny = {.custoMedio = money("0.3333"), .ipi = money("50"), .substituicao = money("50")};
    const std::vector<MarginCase> cases = {
        {"COMUM: profit over total cost", "COMUM", costed(), "", "", "2", "100", "0", "66.67", "80", "200", "50"},
        {"SEBRAE: one less cost over price, planned margin", "SEBRAE", costed(), "", "", "2", "100", "0", "40", "40",
         "200", "50"},
        {"SEBRAE_2 behaves like SEBRAE", "SEBRAE_2", costed(), "", "", "2", "100", "0", "40", "40", "200", "50"},
        {"COMUM: a discount lowers sale and profit", "COMUM", costed(), "", "", "2", "100", "10", "50", "60", "180",
         "50"},
        {"SEBRAE: a discount keeps the profit value", "SEBRAE", costed(), "", "", "2", "100", "10", "33.33", "40",
         "180", "50"},
        {"purchase additions raise the cost", "COMUM", withAdditions(costed()), "", "", "2", "100", "0", "57.48",
         "73", "200", "50"},
        {"CALC_LUCRATIV ignores the purchase additions", "COMUM", withAdditions(costed()), "", "SIM", "2", "100", "0",
         "66.67", "80", "200", "50"},
        {"each purchase addition is rounded before it is added", "COMUM", tiny, "", "", "1", "1", "0", "50.04",
         "0.3335", "1", "0.3333"},
        {"no average cost: cost price", "COMUM", withoutAverageCost(), "NAO", "", "1", "100", "0", "100", "50", "100",
         "40"},
        {"no average cost, DAV_LUC_PCONT: accounting cost", "COMUM", withoutAverageCost(), "SIM", "", "1", "100", "0",
         "66.67", "40", "100", "50", true},
        {"the average cost wins over DAV_LUC_PCONT", "COMUM", costed(), "SIM", "", "1", "100", "0", "66.67", "40",
         "100", "50"},
        {"no product: nothing costs, no percentage", "COMUM", std::nullopt, "", "", "2", "100", "0", "0", "200", "200",
         "0"},
        {"a net price of 0 has no percentage", "SEBRAE", costed(), "", "", "1", "100", "100", "0", "20", "0", "50"},
        {"another method gives no profit", "MARKUP", costed(), "", "", "2", "100", "0", "0", "0", "200", "50"},
    };

    int codigo = 0;
    for (const MarginCase &c : cases) {
        SCOPED_TRACE(c.name);
        ++codigo;
        if (c.product) {
            ProductRow p = *c.product;
            p.codigo = codigo;
            insertProduct(p);
        }
        setSwitch(QStringLiteral("DAV_LUC_PCONT"), c.lucPCont);
        setSwitch(QStringLiteral("CALC_LUCRATIV"), c.calcLucrativ);
        dav::vFormacaoPreco = c.method;

        const dav::MarginBreakdown m =
            dav::analyseMargin(dm, QString::number(codigo), money(c.qtde), money(c.pvenda), money(c.descon));

        EXPECT_EQ(m.retorno.Lucro_Perc, money(c.perc));
        EXPECT_EQ(m.retorno.Lucro_VR, money(c.lucro));
        EXPECT_EQ(m.retorno.Total_VR, money(c.total));
        EXPECT_EQ(m.custoBase, money(c.custoBase));
        EXPECT_EQ(m.custoContabil, c.contabil);
    }
}

TEST_F(DavPricingTest, MarginExamplesAsTheProfitTabShowsThem)
{
    ProductRow p = costed();
    p.codigo = 1;
    insertProduct(p);

    dav::vFormacaoPreco = QStringLiteral("COMUM");
    const dav::TVRetornoLucrativ comum =
        dav::CalcularMargem(dm, QStringLiteral("1"), money("2"), money("100"), Currency());
    EXPECT_EQ(text::moneyText(comum.Lucro_Perc) + "%", "66,67%");
    EXPECT_EQ(text::moneyText(comum.Lucro_VR), "80,00");
    EXPECT_EQ(text::moneyText(comum.Total_VR), "200,00");

    dav::vFormacaoPreco = QStringLiteral("SEBRAE");
    const dav::TVRetornoLucrativ sebrae =
        dav::CalcularMargem(dm, QStringLiteral("1"), money("2"), money("100"), Currency());
    EXPECT_EQ(text::moneyText(sebrae.Lucro_Perc) + "%", "40,00%");
    EXPECT_EQ(text::moneyText(sebrae.Lucro_VR), "40,00");

    // Rice costing 25,7182 sold at 29,14 earns 13,30497 % over its cost.
    insertProduct({.codigo = 2, .custoMedio = money("25.7182")});
    dav::vFormacaoPreco = QStringLiteral("COMUM");
    const dav::TVRetornoLucrativ arroz =
        dav::CalcularMargem(dm, QStringLiteral("2"), money("1"), money("29.14"), Currency());
    EXPECT_EQ(text::moneyText(arroz.Lucro_Perc) + "%", "13,30%");

    EXPECT_THROW(dav::CalcularMargem(dm, QStringLiteral("1A"), money("1"), money("1"), Currency()),
                 text::ConversionError);
}

}  // namespace
