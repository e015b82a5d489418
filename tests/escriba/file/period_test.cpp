#include "escriba/core/sintegra/period.h"

#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

namespace {

TEST(SintegraPeriod, TheFormProposesThePreviousMonth)
{
    const escriba::MesAno january = escriba::previousMonth(QDate(2025, 1, 15));
    EXPECT_EQ(january.mes, "12");
    EXPECT_EQ(january.ano, "2024");
    EXPECT_EQ(escriba::previousMonth(QDate(2024, 3, 31)).mes, "02");
    EXPECT_EQ(escriba::inventoryExample(QDate(2025, 1, 15)), "31/12/2024");
}

TEST(SintegraPeriod, AMonthGivesItsFirstAndLastDay)
{
    const struct {
        const char *mes;
        const char *ano;
        const char *inicial;
        const char *final_;
    } cases[] = {
        {"12", "2024", "01/12/2024", "31/12/2024"}, {"04", "2024", "01/04/2024", "30/04/2024"},
        {"02", "2024", "01/02/2024", "29/02/2024"}, {"02", "2100", "01/02/2100", "28/02/2100"},
        {"02", "2000", "01/02/2000", "29/02/2000"}, {"02", "2023", "01/02/2023", "28/02/2023"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(std::string(tc.mes) + "/" + tc.ano);
        const auto periodo = escriba::BuscaPeriodo(QString::fromLatin1(tc.mes), QString::fromLatin1(tc.ano));
        ASSERT_TRUE(periodo);
        EXPECT_EQ(periodo->dataInicial, tc.inicial);
        EXPECT_EQ(periodo->dataFinal, tc.final_);
    }
    for (const char *other : {"13", "2", "00", ""})
        EXPECT_FALSE(escriba::BuscaPeriodo(QString::fromLatin1(other), "2024"));
}

TEST(SintegraPeriod, TheFileIsNamedAfterTheMonthAndTheCompanyInTheOutputFolder)
{
    const TempGolmRoot root;
    EXPECT_EQ(escriba::sintegraFileName("01/03/2024", "AB", "12345678000190"), "F032024_AB_12345678000190.TXT");
    // The name's letters without their accents.
    EXPECT_EQ(escriba::sintegraFileName("01/11/2023", "EMPÓRIO", "12.345.678/0001-90"),
              "F112023_EMPO_12.345.678-0001-90.TXT");
    EXPECT_EQ(escriba::sintegraFileName("01/11/2023", "Açaí", "1"), "F112023_Acai_1.TXT");
    // Stored text never picks a folder.
    EXPECT_EQ(escriba::sintegraFileName("01/03/2024", "A/\\B", "..\\9"), "F032024_A--B_..-9.TXT");
    EXPECT_EQ(escriba::sintegraFilePath("01/03/2024", "AB", "1"), root.filePath("Sintegra/F032024_AB_1.TXT"));
}

}  // namespace
