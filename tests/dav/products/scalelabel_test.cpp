// Scale-label barcodes decoded into entries on a private suite database.
#include "dav/core/products/scalelabel.h"
#include "tests/dav/support/davtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using dav::DecodedLabel;
using dav::LabelEntry;
using Outcome = DecodedLabel::Outcome;

const QString kLayout1a = QStringLiteral("mod 1[2001002002182 |cod=1002 pos.4,4|vr 2,18 pos.8,5]");
const QString kLayout1b = QStringLiteral("mod1 2001002002182 [cod=1002 pos=4,4] [Vr=2,18 pos=8,5]");
const QString kLayout2a = QStringLiteral("mod 2[2100200000218 |cod=1002 pos.2,4|vr 2,18 pos.6,7]");
const QString kLayout2b = QStringLiteral("mod2 2100200000218 [cod=1002 pos=2,4] [Vr=2,18 pos=6,7]");
const QString kLayout3 = QStringLiteral("mod3 2010001148685 [cod=114868 pos=7,6]");
const QString kLayout4 = QStringLiteral("mod4[2023869004956 [cod=023869 pos=2,6][vr 4,95 pos.8,5]");
const QString kLayout5 = QStringLiteral("mod5[2123869004956 [cod=123869 pos=2,5][vr 4,95 pos.8,5]");

class DavScaleLabelTest : public DavPricingTest {
protected:
    DavScaleLabelTest()
    {
        insertProduct({.codigo = 11,
                       .descricao = QStringLiteral("QUEIJO (KG)"),
                       .codigoBarra = QStringLiteral("0000000001002"),
                       .pvenda = money("8.72")});
        // Known only among the further barcodes.
        insertProduct({.codigo = 12, .descricao = QStringLiteral("PRESUNTO"), .pvenda = money("5")});
        exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('0000000114868', 12)"));
        insertProduct({.codigo = 13, .codigoBarra = QStringLiteral("0000000012386"), .pvenda = money("9.90")});
        insertProduct({.codigo = 14, .codigoBarra = QStringLiteral("0000000023869"), .pvenda = money("4.95")});
        insertProduct({.codigo = 15, .codigoBarra = QStringLiteral("0000000000555")});
        insertProduct({.codigo = 16, .codigoBarra = QStringLiteral("0000000000777"), .pvenda = money("0.01")});
        insertProduct({.codigo = 17, .codigoBarra = QStringLiteral("0000000999999"), .pvenda = money("1500")});
    }
};

struct LabelCase {
    const char *name;
    QString layoutText;
    LabelEntry entry;
    QString label;
    Outcome outcome;
    QString scaleCode = {};
    const char *value = "0";
    const char *quantity = "0";
    QString entryText = {};  // empty: the label as typed
};

TEST_F(DavScaleLabelTest, LayoutsDecodeLabelsIntoQuantityAndScaleCode)
{
    const QString queijo = QStringLiteral("0000000001002");
    const std::vector<LabelCase> cases = {
        {"empty layout text reads as layout 2", "", LabelEntry::OrderGrid, "2100200002185", Outcome::Decoded, queijo,
         "2.18", "0.25", "0,250*0000000001002"},
        {"layout 2, second text, PDV", kLayout2b, LabelEntry::PdvGrid, "2100200002185", Outcome::Decoded, queijo,
         "2.18", "0.25", "0,250*0000000001002"},
        {"layout 2, first text, item panel", kLayout2a, LabelEntry::ItemPanel, "2100200002185", Outcome::Decoded,
         queijo, "2.18", "0.25", "0,250*0000000001002"},
        {"layout 1", kLayout1a, LabelEntry::OrderGrid, "2001002002182", Outcome::Decoded, queijo, "2.18", "0.25",
         "0,250*0000000001002"},
        {"a label cut after one value digit", kLayout1a, LabelEntry::OrderGrid, "20010025", Outcome::Decoded, queijo,
         "0.5", "0.0573", "0,057*0000000001002"},
        {"layout 1, any check digit", kLayout1b, LabelEntry::ItemPanel, "2001002002180", Outcome::Decoded, queijo,
         "2.18", "0.25", "0,250*0000000001002"},
        {"layout 1 by its marker", "balanca da loja pos.8,5]", LabelEntry::PdvGrid, "2001002002182", Outcome::Decoded,
         queijo, "2.18", "0.25", "0,250*0000000001002"},
        {"layout 3: quantity 1, code among the further barcodes", kLayout3, LabelEntry::OrderGrid, "2010001148685",
         Outcome::Decoded, "0000000114868", "5", "1", "1,000*0000000114868"},
        {"layout 4 in the PDV grid", kLayout4, LabelEntry::PdvGrid, "2023869004956", Outcome::Decoded, "0000000023869",
         "4.95", "1", "1,000*0000000023869"},
        {"layout 5 in the PDV grid", kLayout5, LabelEntry::PdvGrid, "2123869004956", Outcome::Decoded, "0000000012386",
         "4.95", "0.5", "0,500*0000000012386"},
        {"layout 5 text read by layout 1 in the item panel", kLayout5, LabelEntry::ItemPanel, "2001002002182",
         Outcome::Decoded, queijo, "2.18", "0.25", "0,250*0000000001002"},
        {"layout 3 unknown to the item panel", kLayout3, LabelEntry::ItemPanel, "2010001148685", Outcome::NoLayout},
        {"layout 3 unknown to the PDV grid", kLayout3, LabelEntry::PdvGrid, "2010001148685", Outcome::NoLayout},
        {"7 characters are no label in the order grid", kLayout1a, LabelEntry::OrderGrid, "2001002",
         Outcome::NotALabel},
        {"a quantity prefix is no label", kLayout1a, LabelEntry::ItemPanel, "2*1002", Outcome::NotALabel},
        {"the PDV grid wants 13 characters", kLayout1a, LabelEntry::PdvGrid, "200100200218", Outcome::NotALabel},
        {"an ordinary barcode", kLayout1a, LabelEntry::OrderGrid, "7891000000014", Outcome::NotALabel},
    };

    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedLabel d = dav::DecodificarEtiquetaBalanca(dm, c.label, c.layoutText, c.entry);
        EXPECT_EQ(d.outcome, c.outcome);
        EXPECT_EQ(d.entryText, c.entryText.isEmpty() ? c.label : c.entryText);
        EXPECT_EQ(d.scaleCode, c.scaleCode);
        EXPECT_EQ(d.value, money(c.value));
        EXPECT_EQ(d.quantity, money(c.quantity));
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DavScaleLabelTest, DecodedLabelCarriesTheProductAndItsPrice)
{
    const DecodedLabel d =
        dav::DecodificarEtiquetaBalanca(dm, QStringLiteral("2001002002182"), kLayout1a, LabelEntry::OrderGrid);
    EXPECT_EQ(d.productCode, 11);
    EXPECT_EQ(d.description, "QUEIJO (KG)");
    EXPECT_EQ(d.price.price, money("8.72"));
}

TEST_F(DavScaleLabelTest, UnknownScaleCodeShowsTheLayoutInUse)
{
    // The order grid reads a layout-4 text by the layout-1 rule: code 3869.
    const DecodedLabel d =
        dav::DecodificarEtiquetaBalanca(dm, QStringLiteral("2023869004956"), kLayout4, LabelEntry::OrderGrid);

    EXPECT_EQ(d.outcome, Outcome::NotFound);
    EXPECT_EQ(d.entryText, "2023869004956");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Information);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Código d barra não encontrado: 0000000003869\n"
                             "ou etiqueta configurado errado no parametro, VERIFIQUE!\nExemplo:\n") +
                  kLayout4);
}

TEST_F(DavScaleLabelTest, LabelsThatCannotBecomeAnEntryAreReported)
{
    struct Case {
        const char *name;
        QString layoutText;
        LabelEntry entry;
        QString label;
        const char *reason;  // part of the message
    } cases[] = {
        {"value digits missing", kLayout1a, LabelEntry::ItemPanel, "2001002", "Etiqueta de balança inválida"},
        {"value digits that are no number", kLayout1a, LabelEntry::OrderGrid, "20010020A2182",
         "Etiqueta de balança inválida"},
        {"unit price 0", kLayout2a, LabelEntry::OrderGrid, "2055500001000", "sem preço de venda"},
        {"quantity of 1000 or more", kLayout2a, LabelEntry::OrderGrid, "2077700100000", "10.000,000"},
        {"layout 3 with a price of 1.000,00 or more", kLayout3, LabelEntry::OrderGrid, "2000009999990", "1.500,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            dav::DecodificarEtiquetaBalanca(dm, c.label, c.layoutText, c.entry);
            ADD_FAILURE() << "decoded";
        } catch (const dav::ScaleLabelError &e) {
            EXPECT_THAT(std::string(e.what()), testing::HasSubstr(c.reason));
        }
    }
}

}  // namespace
