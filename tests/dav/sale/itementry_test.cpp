// The steps of the order grid's item entry on a private suite database:
// identifying the product from what the seller typed, filling the row, and
// confirming the price and the discount.
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itementry.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/textgrid.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using dav::CodeEntry;
using Outcome = CodeEntry::Outcome;

const QString kLayout1 = QStringLiteral("mod 1[2001002002182 |cod=1002 pos.4,4|vr 2,18 pos.8,5]");

class ItemEntryTest : public DavPricingTest {
protected:
    ItemEntryTest()
    {
        insertProduct({.codigo = 7, .descricao = QStringLiteral("FEIJAO"), .codigoBarra = QStringLiteral("0000000001002"),
                       .pvenda = money("8.72")});
        insertProduct({.codigo = 15, .descricao = QStringLiteral("CAFE"), .pvenda = money("12.50")});
        insertProduct({.codigo = 20, .descricao = QStringLiteral("ACUCAR"), .pvenda = money("4")});
        insertProduct({.codigo = 21, .descricao = QStringLiteral("SAL"), .pvenda = money("2")});
        insertProduct({.codigo = 12345, .descricao = QStringLiteral("OLEO"), .pvenda = money("7")});
        insertProduct({.codigo = 50, .descricao = QStringLiteral("VELHO"), .pvenda = money("1")});
        exec(QStringLiteral("UPDATE PRODUTO SET DESATIVA = 'SIM' WHERE CODIGO = 50"));
        for (const auto &[barcode, product] : {std::pair{"0000000001002", 7}, std::pair{"7891234567895", 15},
                                                std::pair{"0000001234567", 20}, std::pair{"0000000012345", 21},
                                                std::pair{"0000000000050", 50}})
            exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES (?, ?)"),
                 {QString::fromLatin1(barcode), int64_t{product}});
    }

    dav::CodeEntry identify(const QString &typed)
    {
        return dav::identifyProduct(dm, typed, dav::orderGridCodeRules(dm));
    }
};

TEST_F(ItemEntryTest, WhatTheSellerTypesFindsItsProductByCodeBarcodeOrText)
{
    struct Case {
        const char *typed;
        std::vector<std::pair<QString, QString>> switches;
        Outcome outcome;
        int product;                // 0: none
        const char *looked;         // vCodigoDigitado afterwards
        const char *quantity = "0";  // vQtdeInformada
    };
    const Case cases[] = {
        {"15", {}, Outcome::Code, 15, "15"},
        {"12345", {}, Outcome::Code, 12345, "12345"},
        {"999999", {}, Outcome::CodeNotFound, 0, "999999"},
        {"50", {}, Outcome::CodeNotFound, 0, "50"},
        {"1234567", {}, Outcome::Barcode, 20, "0000001234567"},
        {"9999999", {}, Outcome::BarcodeNotFound, 0, "0000009999999"},
        {"7891234567895", {}, Outcome::Barcode, 15, "7891234567895"},
        {"0000000000050", {}, Outcome::BarcodeNotFound, 0, "0000000000050"},
        {"12345", {{"HAB_CBMOD_PEDIDO", "SIM"}}, Outcome::Barcode, 21, "0000000012345"},
        {"3*7891234567895", {}, Outcome::Barcode, 15, "7891234567895", "3"},
        {"3*1002", {}, Outcome::Barcode, 7, "0000000001002", "3"},
        {",5*7891234567895", {}, Outcome::Barcode, 15, "7891234567895", "0.5"},
        {"1.5*7891234567895", {}, Outcome::Barcode, 15, "7891234567895", "1.5"},
        {"12B", {}, Outcome::LookupFailed, 0, "12B"},
        {"x*1002", {}, Outcome::PrefixFailed, 0, "x*1002"},
        {"feij", {}, Outcome::TextHits, 7, "feij"},
        {"ijao", {{"DAV_BUSCA_POS", "NAO"}}, Outcome::TextNotFound, 0, "ijao"},
        {"fe_j", {{"DAV_BUSCA_POS", "NAO"}}, Outcome::TextHits, 7, "fe_j"},
        {"f%jao", {{"DAV_BUSCA_POS", "NAO"}}, Outcome::TextHits, 7, "f%jao"},
        {"1A", {}, Outcome::TextNotFound, 0, "1A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        for (const auto &[sigla, status] : c.switches) setSwitch(sigla, status);
        const CodeEntry entry = identify(QString::fromUtf8(c.typed));
        EXPECT_EQ(entry.outcome, c.outcome);
        const int found = entry.product ? entry.product->codigo : entry.hits.empty() ? 0 : entry.hits.first.front().codigo;
        EXPECT_EQ(found, c.product);
        EXPECT_EQ(dav::vCodigoDigitado, QString::fromLatin1(c.looked));
        EXPECT_EQ(dav::vQtdeInformada, money(c.quantity));
        for (const auto &[sigla, status] : c.switches) setSwitch(sigla, QString());
    }
}

TEST_F(ItemEntryTest, AnEmptyTextListsEveryActiveProduct)
{
    const CodeEntry entry = identify(QString());
    EXPECT_EQ(entry.outcome, Outcome::TextHits);
    QStringList names;
    for (const dav::ProductRecord &p : entry.hits.first) names << p.descricao;
    EXPECT_EQ(names, (QStringList{"ACUCAR", "CAFE", "FEIJAO", "OLEO", "SAL"}));
    EXPECT_EQ(dav::vBuscaTexto, 1);
}

TEST_F(ItemEntryTest, TheAuxiliaryTableIsAskedForEveryCodeButADecodedLabel)
{
    setSwitch(QStringLiteral("HABIL_TABELA_PRECO"), QStringLiteral("SIM"));
    dav::vModeloEtiqueta = kLayout1;
    for (const char *code : {"AUX1", "15", "2001002002182"})
        exec(QStringLiteral("INSERT INTO TABELA_PVAUX (CODIGO_AUXILIAR, COD_PROD, PREC_VENDA) VALUES (?, 20, 4.5)"),
             {QString::fromLatin1(code)});

    for (const char *typed : {"aux1", "15"}) {
        const CodeEntry entry = identify(QString::fromLatin1(typed));
        ASSERT_EQ(entry.outcome, Outcome::Auxiliary) << typed;
        EXPECT_EQ(entry.auxiliary->codProd, 20);
        EXPECT_EQ(entry.auxiliary->precVenda, money("4.5"));
        EXPECT_EQ(entry.auxiliary->descricao, "ACUCAR");
    }

    const CodeEntry label = identify(QStringLiteral("2001002002182"));
    EXPECT_EQ(label.outcome, Outcome::Barcode);
    EXPECT_TRUE(label.labelDecoded);
    EXPECT_EQ(label.product->codigo, 7);
    EXPECT_EQ(dav::vQtdeInformada, money("0.25"));
}

TEST_F(ItemEntryTest, TextsLongerThanAnyColumnNameNoProduct)
{
    // Bound as wide texts: longer than the barcode columns, still no failure.
    EXPECT_EQ(identify(QString(25, u'7')).outcome, Outcome::BarcodeNotFound);
    EXPECT_EQ(identify(QString(150, u'7')).outcome, Outcome::BarcodeNotFound);
    EXPECT_EQ(identify(QString(150, u'X')).outcome, Outcome::TextNotFound);
    EXPECT_EQ(identify(QString(98, u'X')).outcome, Outcome::TextNotFound);
}

TEST_F(ItemEntryTest, TheQuantityStepRefusesWhatCannotBeSold)
{
    struct Case {
        const char *quantidade;
        bool supermercado;
        const char *operacao;
        dav::QuantityStep::Outcome outcome;
        const char *message;  // nullptr: none
    };
    using Q = dav::QuantityStep::Outcome;
    const Case cases[] = {
        {"1234567890123", false, "", Q::Refused, "Quantidade maior que 12 digitos, VERIFIQUE!"},
        {"123456789012", false, "", Q::Accepted, nullptr},
        {"0", false, "", Q::Refused, "Quantidade é obrigatório e tem que ser maior que 0!"},
        {"0", true, "", Q::Accepted, nullptr},
        {"-3", false, "", Q::Refused, "Quantidade é obrigatório e tem que ser maior que 0!"},
        {"-0,5", true, "A Vista", Q::Refused, "Quantidade é obrigatório e tem que ser maior que 0!"},
        {"-3", false, "Devolução", Q::Accepted, nullptr},
        {"2,5", false, "", Q::Accepted, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.quantidade) + " " + c.operacao);
        dav::vOperacao = QString::fromUtf8(c.operacao);
        const std::size_t before = dialogs->shown().size();
        EXPECT_EQ(dav::checkQuantity(dm, QStringLiteral("15"), QString::fromUtf8(c.quantidade), c.supermercado).outcome,
                  c.outcome);
        if (c.message) {
            ASSERT_EQ(dialogs->shown().size(), before + 1);
            EXPECT_EQ(dialogs->shown().back().text, QString::fromUtf8(c.message));
        } else {
            EXPECT_EQ(dialogs->shown().size(), before);
        }
    }
}

TEST_F(ItemEntryTest, FillingARowCompletedAtOnceOrForTheQuantity)
{
    dav::TextGrid grid(1, dav::kItemGridColumns);
    dav::vQtdeInformada = money("3");
    dav::fillRowComplete(dm, grid, 0, *dav::activeProductByCode(dm, QStringLiteral("15")));
    EXPECT_EQ(grid.row(0), (QStringList{"15", "CAFE", "3,000", "12,50", "", "37,50", "", "", ""}));
    EXPECT_EQ(dav::vPrecoTabela, "12,50");

    insertProduct({.codigo = 60, .descricao = QStringLiteral("CORTE"), .pvenda = money("30"),
                   .promocao = money("25"), .promoIni = QDate(2026, 3, 1), .promoFim = QDate(2026, 3, 9)});
    exec(QStringLiteral("UPDATE PRODUTO SET ALTDESC = 'SIM' WHERE CODIGO = 60"));
    dav::fillRowForQuantity(dm, grid, 0, *dav::activeProductByCode(dm, QStringLiteral("60")));
    EXPECT_EQ(grid.row(0), (QStringList{"60", "!CORTE", "", "30,00", "0", "", "", "", ""}))
        << "the list price stands; the running promotion only takes the discount away";
    EXPECT_EQ(dav::vPrecoTabela, "25,00");
}

// A list price of 100 with 10 % permitted, entered on row 0 for one unit.
class PriceStepTest : public ItemEntryTest {
protected:
    PriceStepTest()
    {
        insertProduct({.codigo = 30, .descricao = QStringLiteral("MESA"), .pvenda = money("100"), .descMax = money("10")});
        grid.setCell(dav::ColCodigo, 0, QStringLiteral("30"));
        grid.setCell(dav::ColQtde, 0, QStringLiteral("1"));
        dav::vPrecoTabela = QStringLiteral("100,00");
    }

    dav::PriceStep typePrice(const QString &price, bool supermercado = false)
    {
        grid.setCell(dav::ColVrUnit, 0, price);
        return dav::confirmTypedPrice(dm, grid, 0, QString(), supermercado);
    }

    dav::TextGrid grid{1, dav::kItemGridColumns};
};

TEST_F(PriceStepTest, ALoweredPriceStandsWithinThePermittedDiscountOrGoesToTheSupervisor)
{
    using P = dav::PriceStep::Outcome;
    struct Case {
        const char *aceitar;
        const char *coloc;
        const char *typed;
        P outcome;
        const char *unit;
        const char *discount;
        const char *message;
    };
    const Case cases[] = {
        {"SIM", "", "95", P::Accepted, "100,000", "5,000", nullptr},
        {"SIM", "NAO", "95", P::Accepted, "95,000", "", nullptr},
        {"SIM", "", "85", P::Release, "85,000", "", "Desconto maior que permitido 10%"},
        {"NAO", "", "95", P::Release, "95,000", "", nullptr},
        {"", "", "99.5", P::Release, "99,500", "", nullptr},
        {"NAO", "", "100", P::Accepted, "100,000", "", nullptr},
        {"NAO", "", "120", P::Accepted, "120,000", "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.aceitar) + "/" + c.coloc + "/" + c.typed);
        setSwitch(QStringLiteral("ACEITAR_PV_MENOR"), QString::fromLatin1(c.aceitar));
        setSwitch(QStringLiteral("COLOC_PERC_DESC"), QString::fromLatin1(c.coloc));
        grid.setCell(dav::ColDesconto, 0, QString());
        const std::size_t before = dialogs->shown().size();
        EXPECT_EQ(typePrice(QString::fromLatin1(c.typed)).outcome, c.outcome);
        EXPECT_EQ(grid.cell(dav::ColVrUnit, 0), QString::fromLatin1(c.unit));
        EXPECT_EQ(grid.cell(dav::ColDesconto, 0), QString::fromLatin1(c.discount));
        EXPECT_EQ(grid.cell(dav::ColBase, 0), QString::fromLatin1(c.typed).replace(u'.', u','));
        if (c.message) {
            ASSERT_EQ(dialogs->shown().size(), before + 1);
            EXPECT_EQ(dialogs->shown().back().text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs->shown().back().title, "Aviso do Sistema");
        } else {
            EXPECT_EQ(dialogs->shown().size(), before);
        }
    }
    EXPECT_EQ(dav::vPrecoTabela, "100,00");
}

TEST_F(PriceStepTest, APromotionRunningTodayReplacesALoweredPrice)
{
    exec(QStringLiteral("UPDATE PRODUTO SET PRECOPROMOCAO_DAV = 90, DATAPROMO_INI_DAV = NULL, "
                        "DATAPROMOCAO_DAV = '2026-01-01' WHERE CODIGO = 30"));
    for (const char *typed : {"85", "95"}) {
        EXPECT_EQ(typePrice(QString::fromLatin1(typed)).outcome, dav::PriceStep::Outcome::Promotion);
        EXPECT_EQ(grid.cell(dav::ColVrUnit, 0), "90,00");
        EXPECT_EQ(grid.cell(dav::ColBase, 0), "90") << "the closing recomputes from the base price";
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PriceStepTest, AnEmptyOrZeroPriceIsRefusedOutsideTheSupermarket)
{
    for (const char *typed : {"", "0", "0,00"}) {
        EXPECT_EQ(typePrice(QString::fromLatin1(typed)).outcome, dav::PriceStep::Outcome::Refused) << typed;
        EXPECT_EQ(dialogs->shown().back().text, "Valor unitário é obrigatório e tem que ser maior que 0,00!");
    }
    EXPECT_EQ(typePrice(QStringLiteral("0"), true).outcome, dav::PriceStep::Outcome::Release);
    EXPECT_EQ(typePrice(QStringLiteral("1.234,50")).outcome, dav::PriceStep::Outcome::Failed)
        << "a thousands separator does not read as a price";
}

TEST_F(PriceStepTest, TheDiscountIsCheckedAgainstThePermittedOneUnlessReleased)
{
    grid.setCell(dav::ColVrUnit, 0, QStringLiteral("100,00"));
    const auto confirm = [&](const char *quantity, const char *discount) {
        grid.setCell(dav::ColQtde, 0, QString::fromLatin1(quantity));
        grid.setCell(dav::ColDesconto, 0, QString::fromLatin1(discount));
        grid.setCell(dav::ColVrTotal, 0, QString());
        return dav::confirmDiscount(dm, grid, 0, true, QString()).outcome;
    };
    using D = dav::DiscountStep::Outcome;

    EXPECT_EQ(confirm("1", "12"), D::Release);
    EXPECT_EQ(dialogs->shown().back().text,
              "Desconto máximo permitido é de 10%\nValor Produto.: 100,00\nDesc.Permitido: 10");
    EXPECT_EQ(grid.cell(dav::ColVrTotal, 0), "");

    dav::vPrecoLiberado = QStringLiteral("S");
    EXPECT_EQ(confirm("1", "12"), D::Done);
    EXPECT_EQ(grid.cell(dav::ColVrTotal, 0), "88,00");

    dav::vPrecoLiberado = QStringLiteral("N");
    EXPECT_EQ(confirm("1.5", "5"), D::Done);
    EXPECT_EQ(grid.cell(dav::ColQtde, 0), "1,5");
    EXPECT_EQ(grid.cell(dav::ColVrTotal, 0), "142,50") << "1.5 is one and a half, not fifteen";

    EXPECT_EQ(confirm("x", "5"), D::Unreadable);
    EXPECT_EQ(dialogs->shown().back().text, "Confira a quantidade e o preço unitário deste item!");
}

}  // namespace
