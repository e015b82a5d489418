// The unit-price and permitted-discount rules on a private suite database.
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/text/conversionerror.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using dav::quotePrice;
using text::Currency;

QDate day(int offset)
{
    return QDate(2026, 3, 5).addDays(offset);
}

// List price 100 with a permitted discount of 10 %, no promotion.
ProductRow listPriced()
{
    return {.pvenda = money("100"), .descMax = money("10")};
}

// The same product on promotion at 70 from `first` to `last` (null: not
// set) for at most / at least `limit` units (null: no limit).
ProductRow onPromotion(std::optional<Currency> limit, std::optional<QDate> first = day(-1),
                       std::optional<QDate> last = day(1))
{
    ProductRow p = listPriced();
    p.promocao = money("70");
    p.promoIni = first;
    p.promoFim = last;
    p.qtdePromo = limit;
    return p;
}

ProductRow withWholesale(ProductRow p, const char *pnf)
{
    p.pnf = money(pnf);
    return p;
}

struct PriceCase {
    const char *name;
    QString operacao;
    ProductRow product;
    QString calcPVistaDec;  // CONFTELA CALC_PVISTA_DEC
    QString promoQtde;      // CONFTELA PV_PROMO_QTDE
    QString qtde;
    const char *price;
    bool promotion;
    const char *unitPrice = "0";  // vPrecoUnitario afterwards; 0: untouched
};

TEST_F(DavPricingTest, UnitPriceFollowsOperationPromotionWindowQuantityAndSwitches)
{
    const std::optional<Currency> noLimit;
    const std::vector<PriceCase> cases = {
        // cash price and operations
        {"A Vista takes the permitted discount off", "A Vista", listPriced(), "SIM", "", "1", "90", false, "90"},
        {"A Vista without CALC_PVISTA_DEC", "A Vista", listPriced(), "NAO", "", "1", "100", false, "100"},
        {"A Prazo ignores the cash discount", "A Prazo", listPriced(), "SIM", "", "1", "100", false},
        {"Devolução keeps the list price during a promotion", "Devolução", onPromotion(noLimit), "", "", "1", "100",
         false},
        {"Orçamento keeps the list price", "Orçamento", onPromotion(noLimit), "", "", "1", "100", false},
        {"an unknown operation keeps the list price", "Consignado", onPromotion(noLimit), "", "", "1", "100", false},
        {"Cartão takes the promotion", "Cartão", onPromotion(noLimit), "", "", "1", "70", true},
        {"no operation takes the promotion", "", onPromotion(noLimit), "", "", "1", "70", true},
        {"A Vista takes the promotion", "A Vista", onPromotion(noLimit), "SIM", "", "1", "70", true, "90"},
        {"Atacado: the wholesale price beats the promotion", "Atacado", withWholesale(onPromotion(noLimit), "80"), "",
         "", "1", "80", false},
        {"Atacado without a wholesale price takes the promotion", "Atacado", onPromotion(noLimit), "", "", "1", "70",
         true},
        {"Atacado without wholesale or promotion: list price", "Atacado", listPriced(), "SIM", "", "1", "100", false},
        // the promotion's quantity limit
        {"default mode: quantity at the limit", "", onPromotion(money("5")), "", "", "5", "70", true},
        {"default mode: quantity above the limit", "", onPromotion(money("5")), "", "", "6", "100", false, "100"},
        {"default mode: fractional quantity above the limit", "", onPromotion(money("5")), "", "", "5,001", "100",
         false, "100"},
        {"default mode: empty quantity counts as 0", "", onPromotion(money("5")), "", "", "", "70", true},
        {"NAO mode: quantity below the minimum", "", onPromotion(money("5")), "", "NAO", "4", "100", false, "100"},
        {"NAO mode: quantity at the minimum", "", onPromotion(money("5")), "", "NAO", "5", "70", true},
        {"NAO mode: quantity above the minimum", "", onPromotion(money("5")), "", "NAO", "6", "70", true},
        {"no limit, default mode", "", onPromotion(noLimit), "", "", "1000", "70", true},
        {"no limit, NAO mode", "", onPromotion(noLimit), "", "NAO", "1", "70", true},
        {"a stored limit of 0 refuses any quantity by default", "", onPromotion(money("0")), "", "", "1", "100", false,
         "100"},
        {"a stored limit of 0 always applies in NAO mode", "", onPromotion(money("0")), "", "NAO", "1", "70", true},
        {"A Vista refused by quantity: cash price", "A Vista", onPromotion(money("5")), "SIM", "", "6", "90", false,
         "90"},
        // the promotion window
        {"no first day: the last day is not looked at", "", onPromotion(noLimit, std::nullopt, day(-10)), "", "", "1",
         "70", true},
        {"first day tomorrow", "", onPromotion(noLimit, day(1), day(5)), "", "", "1", "100", false},
        {"first day today, no last day (reads as tomorrow)", "", onPromotion(noLimit, day(0), std::nullopt), "", "",
         "1", "70", true},
        {"last day today", "", onPromotion(noLimit, day(-3), day(0)), "", "", "1", "70", true},
        {"last day yesterday", "", onPromotion(noLimit, day(-3), day(-1)), "", "", "1", "100", false},
        {"out of the window, A Vista: cash price", "A Vista", onPromotion(noLimit, day(1), day(5)), "SIM", "", "1",
         "90", false, "90"},
    };

    int codigo = 0;
    for (const PriceCase &c : cases) {
        SCOPED_TRACE(c.name);
        ProductRow product = c.product;
        product.codigo = ++codigo;
        insertProduct(product);
        setSwitch(QStringLiteral("CALC_PVISTA_DEC"), c.calcPVistaDec);
        setSwitch(QStringLiteral("PV_PROMO_QTDE"), c.promoQtde);
        dav::resetState();
        dav::vOperacao = c.operacao;

        const dav::PriceQuote quote = quotePrice(dm, QString::number(codigo), c.qtde);

        EXPECT_EQ(quote.price, money(c.price));
        EXPECT_EQ(quote.promotionApplied, c.promotion);
        EXPECT_EQ(dav::vPromocaoAplicada, c.promotion ? "S" : "N");
        EXPECT_FALSE(quote.fixedPrice);
        EXPECT_EQ(dav::vPrecoUnitario, money(c.unitPrice));
    }
}

TEST_F(DavPricingTest, PromotionDatesAndWeighingAreLeftForTheEntry)
{
    ProductRow dated = onPromotion(std::nullopt, day(-4), day(5));
    dated.codigo = 1;
    dated.pesado = QStringLiteral("SIM");
    ProductRow open = onPromotion(std::nullopt, std::nullopt, std::nullopt);
    open.codigo = 2;
    insertProduct(dated);
    insertProduct(open);
    insertProduct(withWholesale({.codigo = 3, .pvenda = money("10")}, "8"));

    quotePrice(dm, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(dav::vDataIniPromocao, "01/03/2026");
    EXPECT_EQ(dav::vDataFimPromocao, "10/03/2026");
    EXPECT_EQ(dav::vProdutoPesado, "SIM");

    quotePrice(dm, QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_EQ(dav::vDataIniPromocao, "");
    EXPECT_EQ(dav::vDataFimPromocao, "06/03/2026");
    EXPECT_EQ(dav::vProdutoPesado, "NAO");

    // The wholesale price is taken before the last day gets its default.
    dav::vOperacao = QStringLiteral("Atacado");
    quotePrice(dm, QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(dav::vDataFimPromocao, "");

    // Operations priced at the list price leave the dates alone.
    dav::vOperacao = QStringLiteral("A Prazo");
    dav::vDataIniPromocao = QStringLiteral("earlier");
    quotePrice(dm, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(dav::vDataIniPromocao, "earlier");
}

TEST_F(DavPricingTest, TransfersArePricedAtCostWhenTheCompanySaysSo)
{
    struct Case {
        const char *transPCusto, *tipo, *price;
    } cases[] = {{"SIM", "PCUSTO", "40"}, {"SIM", "", "45"}, {"SIM", "CUSTOCONTAB", "45"}, {"NAO", "PCUSTO", "100"}};
    ProductRow p = onPromotion(std::nullopt);
    p.codigo = 1;
    p.pcusto = money("40");
    p.custoContab = money("45");
    insertProduct(p);
    exec(QStringLiteral("INSERT INTO EMPRESA (CODIGO) VALUES (1)"));
    dav::vOperacao = QStringLiteral("Transferência");

    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.transPCusto) + " " + c.tipo);
        exec(QStringLiteral("UPDATE EMPRESA SET DAV_TRANS_PCUSTO = ?, DAV_TRANS_PCUSTO_TIPO = ?"),
            {c.transPCusto, c.tipo});
        EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("1"), QStringLiteral("1")), money(c.price));
    }
}

TEST_F(DavPricingTest, AuxiliaryCodesHaveAFixedPriceBeforeAnyOtherRule)
{
    insertProduct({.codigo = 1, .pvenda = money("100"), .pcusto = money("40")});
    exec(QStringLiteral("INSERT INTO TABELA_PVAUX (CODIGO_AUXILIAR, COD_PROD, PREC_VENDA) VALUES ('CX12', 1, 55.5)"));
    exec(QStringLiteral(
        "INSERT INTO EMPRESA (CODIGO, DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO) VALUES (1, 'SIM', 'PCUSTO')"));
    setSwitch(QStringLiteral("HABIL_TABELA_PRECO"), QStringLiteral("SIM"));
    dav::vOperacao = QStringLiteral("Transferência");
    dav::vPromocaoAplicada = QStringLiteral("S");

    const dav::PriceQuote aux = quotePrice(dm, QStringLiteral("cx12"), QString());
    EXPECT_EQ(aux.price, money("55.5"));
    EXPECT_TRUE(aux.fixedPrice);
    EXPECT_EQ(dav::vPromocaoAplicada, "S");

    // A product code missing from the table goes through the product's rules.
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("1"), QString()), money("40"));

    setSwitch(QStringLiteral("HABIL_TABELA_PRECO"), QStringLiteral("NAO"));
    EXPECT_THROW(quotePrice(dm, QStringLiteral("cx12"), QString()), text::ConversionError);
}

TEST_F(DavPricingTest, ThePriceIsReadInATransactionThatRefusesWrites)
{
    insertProduct({.codigo = 1, .pvenda = money("100")});
    setSwitch(QStringLiteral("HABIL_TABELA_PRECO"), QStringLiteral("SIM"));
    // The auxiliary price table becomes a look-up that writes: a view over a
    // procedure that records each reading before it answers 55 for code 1.
    exec(QStringLiteral("CREATE TABLE LEITURAS (N INTEGER)"));
    exec(QStringLiteral("DROP TABLE TABELA_PVAUX"));
    exec(QStringLiteral("CREATE PROCEDURE PVAUX_GRAVANDO RETURNS (CODIGO_AUXILIAR VARCHAR(30), COD_PROD INTEGER, "
                        "PREC_VENDA NUMERIC(18,4)) AS BEGIN INSERT INTO LEITURAS VALUES (1); "
                        "CODIGO_AUXILIAR = '1'; COD_PROD = 1; PREC_VENDA = 55; SUSPEND; END"));
    exec(QStringLiteral("CREATE VIEW TABELA_PVAUX AS SELECT * FROM PVAUX_GRAVANDO"));

    // The server refuses the write, so the look-up fails and the product's
    // own price holds.
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("1"), QString()), money("100"));
    EXPECT_EQ(count(QStringLiteral("LEITURAS")), 0);
}

TEST_F(DavPricingTest, ADataModuleAttachedAgainPricesFromItsNewDatabase)
{
    insertProduct({.codigo = 1, .pvenda = money("100")});
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("1"), QString()), money("100"));

    TempDatabase other;
    {
        fb::Database db = other.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, PVENDA) VALUES (1, 200)"));
        tx.commit();
    }
    dm.attach(other.params());
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("1"), QString()), money("200"));
    EXPECT_EQ(dav::Buscar_PVENDA(dm, QStringLiteral("1")), "200,00");
}

TEST_F(DavPricingTest, CodesAndQuantitiesThatAreNoProductOrNoNumber)
{
    insertProduct({.codigo = 1, .pvenda = money("100")});
    ProductRow limited = onPromotion(money("5"));
    limited.codigo = 2;
    insertProduct(limited);
    ProductRow unlimited = onPromotion(std::nullopt);
    unlimited.codigo = 3;
    insertProduct(unlimited);

    const dav::PriceQuote empty = quotePrice(dm, QString(), QStringLiteral("1"));
    EXPECT_TRUE(empty.emptyCode);
    EXPECT_EQ(empty.price, Currency());
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("999"), QString()), Currency());
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral(" 1 "), QString()), money("100"));
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("7891000000014"), QString()), Currency());
    EXPECT_THROW(dav::BuscarPV(dm, QStringLiteral("12X4"), QString()), text::ConversionError);
    EXPECT_THROW(dav::BuscarPV(dm, QStringLiteral("  "), QString()), text::ConversionError);

    // The quantity is read only when a promotion in its window needs it,
    // with or without a limit.
    EXPECT_EQ(dav::BuscarPV(dm, QStringLiteral("1"), QStringLiteral("abc")), money("100"));
    EXPECT_THROW(dav::BuscarPV(dm, QStringLiteral("2"), QStringLiteral("abc")), text::ConversionError);
    EXPECT_THROW(dav::BuscarPV(dm, QStringLiteral("3"), QStringLiteral("abc")), text::ConversionError);
}

TEST_F(DavPricingTest, ProductLookUps)
{
    ProductRow p = onPromotion(std::nullopt, day(-4), std::nullopt);
    p.codigo = 1;
    p.pvenda = money("1234.5");
    p.promocao = money("8.49");
    p.est1 = money("12.5");
    insertProduct(p);

    EXPECT_EQ(dav::Buscar_PVENDA(dm, QStringLiteral("1")), "1234,50");
    EXPECT_EQ(dav::Buscar_PVENDA(dm, QStringLiteral("2")), "0,00");
    EXPECT_EQ(dav::Buscar_Result_Parametro(dm, QStringLiteral("PRECOPROMOCAO_DAV"), QStringLiteral("1")), "8,49");
    EXPECT_EQ(dav::Buscar_Result_Parametro(dm, QStringLiteral("DATAPROMO_INI_DAV"), QStringLiteral("1")),
              "01/03/2026");
    EXPECT_EQ(dav::Buscar_Result_Parametro(dm, QStringLiteral("DATAPROMOCAO_DAV"), QStringLiteral("1")), "");
    EXPECT_EQ(dav::Buscar_Result_Parametro(dm, QStringLiteral("PRECOPROMOCAO_DAV"), QStringLiteral("2")), "");
    EXPECT_THROW(dav::Buscar_Result_Parametro(dm, QStringLiteral("PCUSTO"), QStringLiteral("1")),
                 std::invalid_argument);
    EXPECT_EQ(dav::Buscar_EstMedio(dm, QStringLiteral("1")), money("12.5"));
    EXPECT_EQ(dav::Buscar_EstMedio(dm, QStringLiteral("2")), Currency());
}

class DavDiscountTest : public DavPricingTest {
protected:
    DavDiscountTest()
    {
        exec(QStringLiteral("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (3, 'LIMPEZA')"));
        exec(QStringLiteral("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (4, 'BEBIDAS')"));
        insertProduct({.codigo = 1, .grupo = 3, .pvenda = money("10"), .descMax = money("6")});
        insertProduct({.codigo = 2, .grupo = 4, .pvenda = money("10"), .descMax = money("8")});
        exec(QStringLiteral("INSERT INTO TABELA_PRECO (ID_CLIENTE, ID_GRUPO, PERC_DESC) VALUES (7, 3, 12.5)"));
        exec(QStringLiteral("INSERT INTO TABELA_PRECO (ID_CLIENTE, ID_GRUPO, PERC_DESC) VALUES (8, 4, 3)"));
        exec(QStringLiteral("INSERT INTO GRUPO_TABELA (COD_GRUPO, PERC_DESCONTO) VALUES (3, 5)"));
        exec(QStringLiteral("INSERT INTO GRUPO_TABELA (COD_GRUPO, PERC_DESCONTO) VALUES (3, 7.5)"));
    }
};

TEST_F(DavDiscountTest, PermittedDiscountComesFromTheProductOrTheCustomerTable)
{
    struct Case {
        const char *hbTabDesc, *produto, *cliente, *expected, *descontoCliente;
    } cases[] = {
        {"NAO", "1", "7", "6", "0"},       {"", "2", "", "8", "0"},       {"NAO", "9", "7", "0", "0"},
        {"SIM", "1", "7", "12.5", "12.5"}, {"SIM", "1", "8", "0", "0"},   {"SIM", "2", "8", "3", "3"},
        {"SIM", "1", "", "0", "0"},        {"SIM", "1", "abc", "0", "0"}, {"SIM", "9", "7", "0", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hbTabDesc) + " produto " + c.produto + " cliente " + c.cliente);
        setSwitch(QStringLiteral("HB_TAB_DESC"), c.hbTabDesc);
        dav::vDescontoCliente = money("99");
        EXPECT_EQ(dav::Buscar_DescPermit(dm, c.produto, c.cliente), money(c.expected));
        if (QLatin1String(c.hbTabDesc) == QLatin1String("SIM"))
            EXPECT_EQ(dav::vDescontoCliente, money(c.descontoCliente));
        else
            EXPECT_EQ(dav::vDescontoCliente, money("99"));
    }
    EXPECT_EQ(dav::BuscarDescontocliente(dm, QStringLiteral("7"), QString()), Currency());
}

TEST_F(DavDiscountTest, GroupDiscountCheck)
{
    struct Case {
        const char *produto, *desconto;
        bool passes;
    } cases[] = {
        {"1", "", true},   {"1", "  ", true}, {"1", "5", true},  {"1", "7,5", true}, {"1", "7.5", true},
        {"1", "6", false}, {"1", "x", false}, {"2", "5", false}, {"9", "5", false},  {"abc", "5", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.produto) + " / '" + c.desconto + "'");
        EXPECT_EQ(dav::VerificarDescontoGrupo(dm, c.produto, c.desconto), c.passes);
    }
}

}  // namespace
