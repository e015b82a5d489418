// Which layouts print a DAV, by coupon type and operation word.
#include "dav/core/printing/layoutchoice.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using dav::PrintLayout;
using L = PrintLayout;

struct ChoiceCase {
    const char *name;
    const char *tipoCupom;
    QString condPgtp;
    const char *parcelas;
    int qtdePgto;
    const char *impMemo;
    int copies;
    std::vector<PrintLayout> layouts;
    bool closesDialog;
};

void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.name; }

class LayoutChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LayoutChoice, ChoosesTheLayoutsInOrder)
{
    const ChoiceCase &c = GetParam();
    const dav::LayoutChoice choice = dav::chooseLayouts({QString::fromUtf8(c.tipoCupom), c.condPgtp,
                                                         QString::fromUtf8(c.parcelas), c.qtdePgto,
                                                         QString::fromUtf8(c.impMemo), c.copies});
    EXPECT_EQ(choice.layouts, c.layouts);
    EXPECT_EQ(choice.closesDialog, c.closesDialog);
}

const QString kDevolucao = QStringLiteral("DEVOLUÇÃO");

INSTANTIATE_TEST_SUITE_P(
    ByCouponTypeAndOperation, LayoutChoice,
    ::testing::Values(
        ChoiceCase{"FullPageForAnyWord", "9 - DAV", "ROMANEIO", "", 0, "N", 1, {L::DAV1}, true},
        ChoiceCase{"FullPageOnlyOnceForACashSale", "9 - DAV", "A VISTA", "", 0, "N", 1, {L::DAV1}, true},
        ChoiceCase{"NarrowThenInstalments", "3- Dos Estreito Larg. 7,5 cm", "A PRAZO", "SIM", 3, "N", 1,
                   {L::CupomIMP, L::CupomPARCELAS}, true},
        ChoiceCase{"NarrowOneInstalmentOnly", "3- Dos Estreito Larg. 7,5 cm", "A PRAZO", "SIM", 1, "N", 1,
                   {L::CupomIMP}, true},
        ChoiceCase{"NarrowCashSaleNeverInstalments", "3- Dos Estreito Larg. 7,5 cm", "A VISTA", "SIM", 3, "N", 1,
                   {L::CupomIMP}, true},
        ChoiceCase{"TenCentimetresHasTwoBlanks", "4- Dos Estreito Larg.  10 cm", "VENDA", "SIM", 2, "N", 1,
                   {L::CupomIMP, L::CupomPARCELAS}, true},
        ChoiceCase{"TenCentimetresWithOneBlankIsNoType", "4- Dos Estreito Larg. 10 cm", "VENDA", "SIM", 2, "N", 1,
                   {}, false},
        ChoiceCase{"HalfSheetStaysOpen", "2- Dos Meia Folha", "VENDA", "", 0, "N", 1, {L::RelCupom}, false},
        ChoiceCase{"NbrPrintsNothing", "5- NBR", "VENDA", "", 0, "N", 1, {}, false},
        ChoiceCase{"EstimateVariantStaysOpen", "7 - Dos 10 cm Simplificado", "ORCAMENTO", "", 0, "N", 1,
                   {L::CUPOM_SimplificadoOrcamento}, false},
        ChoiceCase{"SimplifiedSale", "7 - Dos 10 cm Simplificado", "VENDA", "", 0, "N", 1, {L::CUPOM_Simplificado},
                   true},
        ChoiceCase{"AuthenticatedCashSaleEvenInThermalMode", "8 - Autenticadora", "A VISTA", "", 0, "S", 3,
                   {L::Cupom_Autenticado}, true},
        ChoiceCase{"ThermalOncePerCopy", "8 - Autenticadora", "VENDA", "", 0, "S", 3,
                   {L::Cupom_autentic_MEMO, L::Cupom_autentic_MEMO, L::Cupom_autentic_MEMO}, true},
        ChoiceCase{"ThermalNoCopiesPrintsNothing", "8 - Autenticadora", "VENDA", "", 0, "S", 0, {}, false},
        ChoiceCase{"AuthenticatedPageCoupon", "8 - Autenticadora", "VENDA", "", 0, "N", 3, {L::Cupom_autentic}, true},
        ChoiceCase{"ReturnWithAccentsIsPrinted", "6 - Dos 7,6 cm Simplificado", kDevolucao, "", 0, "N", 1,
                   {L::CUPOM_Simplificado}, true},
        ChoiceCase{"ReturnInLowerCaseIsNot", "6 - Dos 7,6 cm Simplificado", kDevolucao.toLower(), "", 0, "N", 1, {},
                   false},
        ChoiceCase{"ReturnWithATrailingBlankIsNot", "6 - Dos 7,6 cm Simplificado", "DEVOLUCAO ", "", 0, "N", 1, {},
                   false},
        ChoiceCase{"AnEmptyWordIsPrinted", "2- Dos Meia Folha", "", "", 0, "N", 1, {L::RelCupom}, false},
        ChoiceCase{"AnotherWordPrintsNoCoupon", "3- Dos Estreito Larg. 7,5 cm", "CARTAO", "SIM", 3, "N", 1, {},
                   false}),
    [](const ::testing::TestParamInfo<ChoiceCase> &info) { return info.param.name; });

}  // namespace
