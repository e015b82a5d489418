// The decisions of the PDV barcode entry on a private suite database: the
// quantity prefix, the texts that go to the search, the product a code
// finds, weighing, the row an item gives and the cancel of an item.
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/pdventry.h"
#include "dav/core/sale/textgrid.h"
#include "platform/text/conversionerror.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using dav::PdvLookup;
using Outcome = PdvLookup::Outcome;

const QString kLayout1 = QStringLiteral("mod 1[2001002002182 |cod=1002 pos.4,4|vr 2,18 pos.8,5]");

class PdvEntryTest : public DavPricingTest {
protected:
    PdvEntryTest()
    {
        product({.codigo = 15, .descricao = QStringLiteral("CAFE"), .pvenda = money("12.50")}, QStringLiteral("UN"));
        // The barcode 15 belongs to another product than the code 15.
        product({.codigo = 16, .descricao = QStringLiteral("SAL"), .pvenda = money("2")}, QStringLiteral("UN"),
                QStringLiteral("0000000000015"));
        product({.codigo = 17, .descricao = QStringLiteral("OLEO"), .pvenda = money("7")}, QStringLiteral("UN"),
                QStringLiteral("0000012345678"));
        product({.codigo = 18, .descricao = QStringLiteral("ACUCAR"), .pvenda = money("4")}, QStringLiteral("UN"),
                QStringLiteral("2345678901234"));
        // Known only by its own barcode, not in BARRA.
        product({.codigo = 19,
                 .descricao = QStringLiteral("FEIJAO CARIOCA TIPO 1 PACOTE 1KG"),
                 .codigoBarra = QStringLiteral("7891000200200"),
                 .pvenda = money("8.50")},
                QStringLiteral("UN"));
        // Sold by weight and labelled by the scale: the label's code is its own barcode.
        product({.codigo = 20,
                 .descricao = QStringLiteral("QUEIJO"),
                 .codigoBarra = QStringLiteral("0000000001002"),
                 .pvenda = money("8.72"),
                 .pesado = QStringLiteral("SIM")},
                QStringLiteral("kg"));
        // A 13-digit barcode starting with "2" of a product sold by the unit.
        product({.codigo = 21, .descricao = QStringLiteral("PILHA"), .pvenda = money("3")}, QStringLiteral("UN"));
        product({.codigo = 22, .descricao = QStringLiteral("VELHO"), .pvenda = money("1")}, QStringLiteral("UN"),
                QStringLiteral("0000000000022"));
        exec(QStringLiteral("UPDATE PRODUTO SET DESATIVA = 'SIM' WHERE CODIGO = 22"));
        dav::vModeloEtiqueta = kLayout1;
    }

    void product(const ProductRow &row, const QString &unit, const QString &barra = {})
    {
        insertProduct(row);
        exec(QStringLiteral("UPDATE PRODUTO SET REF = ? WHERE CODIGO = ?"), {unit, int64_t{row.codigo}});
        if (!barra.isEmpty())
            exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES (?, ?)"), {barra, int64_t{row.codigo}});
    }
};

TEST_F(PdvEntryTest, TheQuantityPrefixAndTheFractionOfProductsSoldByTheUnit)
{
    struct Case {
        const char *typed;
        const char *quantity;
        const char *code;
    };
    for (const Case &c : {Case{"2*7891000200200", "2", "7891000200200"}, Case{"1.5*15", "1.5", "15"},
                          Case{",5*15", "0.5", "15"}, Case{"3*" "123456789012345678901234", "3", "12345678901234567890"}}) {
        const dav::PdvPrefix prefix = dav::readPdvPrefix(QString::fromLatin1(c.typed));
        EXPECT_TRUE(prefix.given) << c.typed;
        EXPECT_EQ(prefix.quantity, money(c.quantity)) << c.typed;
        EXPECT_EQ(prefix.code, QString::fromLatin1(c.code)) << c.typed;
    }
    EXPECT_FALSE(dav::readPdvPrefix(QStringLiteral("7891000200200")).given);
    EXPECT_THROW(dav::readPdvPrefix(QStringLiteral("2*3*15")), text::ConversionError) << "a second star";
    EXPECT_THROW(dav::readPdvPrefix(QStringLiteral("*15")), text::ConversionError);

    const QString feijao = QStringLiteral("7891000200200");
    EXPECT_EQ(dav::refusedFraction(dm, feijao, money("2")), std::nullopt);
    EXPECT_EQ(dav::refusedFraction(dm, feijao, money("2.5")), QStringLiteral("FEIJAO CARIOCA TIPO 1 PAC"));
    EXPECT_EQ(dav::refusedFraction(dm, QStringLiteral("1002"), money("2.5")), std::nullopt) << "sold by weight";
    EXPECT_EQ(dav::refusedFraction(dm, QStringLiteral("999"), money("2.5")), std::nullopt) << "no product";
    EXPECT_THROW(dav::refusedFraction(dm, QStringLiteral("12X"), money("2.5")), text::ConversionError);
}

TEST_F(PdvEntryTest, ATextWithALetterSecondGoesToTheSearchAndPqAsksForQuantityAndPrice)
{
    struct Case {
        const char *typed;
        bool pqSwitch;
        const char *text;
        bool quantityAndPrice;
        bool search;
    };
    for (const Case &c : {Case{"ARROZ", false, "ARROZ", false, true}, Case{"1ARROZ", false, "1ARROZ", false, true},
                          Case{"A1", false, "A1", false, false}, Case{"15", false, "15", false, false},
                          Case{"PQ7891000200200", false, "PQ7891000200200", false, true},
                          Case{"PQ7891000200200", true, "7891000200200", true, false},
                          Case{"PQ ARROZ", true, "ARROZ", true, true}, Case{"PQ", true, "PQ", false, true}}) {
        const dav::PdvCodeText code = dav::classifyPdvText(QString::fromLatin1(c.typed), c.pqSwitch);
        EXPECT_EQ(code.text, QString::fromLatin1(c.text)) << c.typed << ' ' << c.pqSwitch;
        EXPECT_EQ(code.quantityAndPrice, c.quantityAndPrice) << c.typed << ' ' << c.pqSwitch;
        EXPECT_EQ(code.search, c.search) << c.typed << ' ' << c.pqSwitch;
    }
}

TEST_F(PdvEntryTest, ACodeFindsItsProductAsABarcodeUnlessTheQuantityIsNegative)
{
    struct Case {
        const char *typed;
        const char *quantity;
        Outcome outcome;
        int product;  // 0: none
        const char *found = "1";
    };
    const Case cases[] = {
        {"15", "1", Outcome::Found, 16},                   // the barcode 0000000000015, never the code 15
        {"12345678", "1", Outcome::Found, 17},             // eight digits, five zeros before
        {"12345678901234", "1", Outcome::Found, 18},       // fourteen digits keep the last thirteen
        {"7891000200200", "2", Outcome::Found, 19, "2"},   // the product's own barcode
        {"22", "1", Outcome::BarcodeNotFound, 0},          // deactivated
        {"A1", "1", Outcome::BarcodeNotFound, 0},          // 0000000000000
        {"999", "0", Outcome::BarcodeNotFound, 0},         // no quantity counts as 1
        {"12X4", "1", Outcome::SplitFailed, 0},
        {"15", "-1", Outcome::Found, 15, "-1"},            // a negative quantity takes the product code
        {"99", "-1", Outcome::NotFound, 0, "-1"},
        {"X", "-1", Outcome::List, 0, "-1"},               // every active product
        {"2001002002182", "1", Outcome::Found, 20, "0.25"},  // a label: 2,18 at 8,72 the kilo
        {"2001002002182", "5", Outcome::Found, 20, "0.25"},  // the label's quantity stands
    };
    for (const Case &c : cases) {
        const PdvLookup found = dav::identifyPdvProduct(dm, QString::fromLatin1(c.typed), money(c.quantity));
        EXPECT_EQ(found.outcome, c.outcome) << c.typed << " at " << c.quantity;
        EXPECT_EQ(found.product ? found.product->codigo : 0, c.product) << c.typed << " at " << c.quantity;
        if (c.product != 0) {
            EXPECT_EQ(found.quantity, money(c.found)) << c.typed << " at " << c.quantity;
        }
    }
    EXPECT_EQ(dav::identifyPdvProduct(dm, QStringLiteral("X"), money("-1")).hits.first.size(), 7u);

    // The same text is an ordinary barcode once it is the own barcode of a product sold by the unit.
    exec(QStringLiteral("UPDATE PRODUTO SET CODIGOBARRA = '2001002002182' WHERE CODIGO = 21"));
    const PdvLookup pilha = dav::identifyPdvProduct(dm, QStringLiteral("2001002002182"), money("1"));
    EXPECT_EQ(pilha.product->codigo, 21);
    EXPECT_EQ(pilha.quantity, money("1"));
}

TEST_F(PdvEntryTest, AProductSoldByWeightIsWeighedUnlessItsQuantityCameWithTheCode)
{
    const auto weighs = [&](int codigo, const char *typed, bool withCode, bool habBalKg) {
        const auto product = dav::activeProductByCode(dm, QString::number(codigo));
        return dav::pdvWeighs(*product, QString::fromLatin1(typed), withCode, habBalKg);
    };
    EXPECT_TRUE(weighs(20, "1002", false, false));
    EXPECT_EQ(dav::vProdutoPesado, "SIM");
    EXPECT_FALSE(weighs(20, "2001002", false, false)) << "a code that looks like a label";
    EXPECT_FALSE(weighs(20, "1002", true, false)) << "a quantity came with the code";
    EXPECT_FALSE(weighs(19, "7891000200200", false, false));
    EXPECT_EQ(dav::vProdutoPesado, "NAO");

    // Under HAB_BAL_KG the unit "KG" weighs, whatever the mark says.
    exec(QStringLiteral("UPDATE PRODUTO SET PRODUTO_PESADO_BAL = NULL, REF = 'KG' WHERE CODIGO = 20"));
    EXPECT_TRUE(weighs(20, "1002", false, true));
    EXPECT_EQ(dav::vProdutoPesado, "");
    EXPECT_FALSE(weighs(20, "1002", false, false));
}

TEST_F(PdvEntryTest, AnItemFillsItsRowAtTheEnginesPriceOrTheCostOfATransfer)
{
    dav::TextGrid grid(2, dav::kPdvGridColumns);
    const dav::ProductRecord cafe = *dav::activeProductByCode(dm, QStringLiteral("15"));
    dav::vItemPDV = 4;
    dav::fillPdvRow(dm, grid, 1, cafe, {money("3"), std::nullopt, {}});
    EXPECT_EQ(grid.row(1), (QStringList{"4", "15", "CAFE", "3,000", "12,50", "37,50", "", ""}));
    EXPECT_EQ(dav::vPrecoTabela, "12,50");
    EXPECT_EQ(dav::vQuantidadeItem, money("3"));

    dav::fillPdvRow(dm, grid, 1, cafe, {money("1.5"), money("9.98"), QStringLiteral("LB")});
    EXPECT_EQ(grid.row(1), (QStringList{"4", "15", "CAFE", "1,500", "9,98", "14,97", "LB", ""}));

    exec(QStringLiteral("UPDATE PRODUTO SET PCUSTO = 6.4321, CUSTOCONTAB = 5.5 WHERE CODIGO = 15"));
    setCompany({{QStringLiteral("DAV_TRANS_PCUSTO"), QStringLiteral("SIM")},
                {QStringLiteral("DAV_TRANS_PCUSTO_TIPO"), QStringLiteral("PCUSTO")}});
    dav::vOperacao = QStringLiteral("Transferência");
    dav::fillPdvRow(dm, grid, 1, cafe, {money("2"), std::nullopt, {}});
    EXPECT_EQ(grid.cell(dav::PdvColVrUnit, 1), "6,43");
    EXPECT_EQ(grid.cell(dav::PdvColVrTotal, 1), "12,86");
    setCompany({{QStringLiteral("DAV_TRANS_PCUSTO_TIPO"), QStringLiteral("CONTABIL")}});
    dav::fillPdvRow(dm, grid, 1, cafe, {money("2"), std::nullopt, {}});
    EXPECT_EQ(grid.cell(dav::PdvColVrUnit, 1), "5,50");
}

TEST_F(PdvEntryTest, ASearchTextAsLongAsTheColumnsItIsComparedWithFindsItsProduct)
{
    const auto codes = [](const std::vector<dav::ProductRecord> &found) {
        QList<int> list;
        for (const dav::ProductRecord &p : found) list << p.codigo;
        return list;
    };
    // Longer than REFERENCIA: the text search of the order grid and of the item panel.
    const QString feijao = QStringLiteral("feijao carioca tipo 1 pacote 1kg");
    for (const auto search : {dav::ProductTextSearch::StartsWith, dav::ProductTextSearch::Contains,
                              dav::ProductTextSearch::StartsWithDescOrRef})
        EXPECT_EQ(codes(dav::searchActiveProducts(dm, feijao, search).first), QList<int>{19});

    // A whole description, as long as its column, typed into the PDV search field.
    const QString longa = QStringLiteral("ARROZ PARBOILIZADO TIPO 1 LONGO FINO PACOTES DE CINCO QUILOS");
    ASSERT_EQ(longa.size(), 60);
    product({.codigo = 23, .descricao = longa, .pvenda = money("30")}, QStringLiteral("UN"));
    EXPECT_EQ(codes(dav::searchByCodeOrDescription(dm, longa)), QList<int>{23});
    EXPECT_EQ(codes(dav::searchByCodeOrDescription(dm, u'%' + longa)), QList<int>{23});
}

TEST_F(PdvEntryTest, OnlyANumberNamingAnItemIsCancelled)
{
    dav::TextGrid grid(4, dav::kPdvGridColumns);
    for (int row = 0; row < 3; ++row) grid.setCell(dav::PdvColCodigo, row, QString::number(row + 15));
    dav::vItemPDV = 3;
    for (int refused : {0, -1, 4, 5}) EXPECT_FALSE(dav::removePdvItem(grid, refused)) << refused;
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_TRUE(dav::removePdvItem(grid, 2));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(dav::PdvColCodigo, 1), "17");
    EXPECT_EQ(grid.cell(dav::PdvColCodigo, 2), "");
    EXPECT_EQ(dav::vItemPDV, 2);
}

}  // namespace
