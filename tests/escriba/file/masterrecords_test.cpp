#include "escriba/core/sintegra/generator.h"

#include "tests/escriba/support/filetest.h"
#include "tests/support/golden.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kGolden = QStringLiteral(GOLDEN_DIR);

class SintegraMasterRecords : public EscribaFileTest {
protected:
    SintegraMasterRecords() { loadMonth(); }
};

TEST_F(SintegraMasterRecords, OnlyTenElevenAndNinetyMakeAFileOfThreeLines)
{
    const escriba::GenerationResult result = generate(march2024MasterOnly());

    ASSERT_TRUE(result.written) << result.stopText.toStdString();
    EXPECT_EQ(result.path, monthFile());
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("master.txt"), fileLines(result.path)));
    QFile file(result.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().mid(30, 12), QByteArray("EMP\xd3RIO A\xc7\xc3O")) << "the name in WIN1252";
    EXPECT_TRUE(view.warnings.isEmpty());
    EXPECT_EQ(view.files, QStringList{monthFile()});
    EXPECT_EQ(result.endText(), "Arquivo Sintegra gerado em:\r\r" + monthFile());
}

TEST_F(SintegraMasterRecords, ACorrectionWithoutCepContactOrHouseNumberStillMakesItsFile)
{
    setCompany({{"TELEFONE1", "32933714455"}, {"ENDNUMERO", "S/N"}, {"CEP", ""}, {"CONTATO", fb::Value()}});
    escriba::GenerationInput input = march2024MasterOnly();
    input.retificacao = true;

    const escriba::GenerationResult result = generate(input);

    ASSERT_TRUE(result.written);
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("master_retificacao.txt"), fileLines(result.path)));
    EXPECT_EQ(view.warnings,
              (QStringList{"Campo CEP no cadastro da empresa não pode estar em branco, VERIFIQUE",
                           "Campo contato no cadastro da empresa não pode estar em branco, VERIFIQUE"}));
}

TEST_F(SintegraMasterRecords, TheHouseNumberIsItsDigitsAndOneWithoutAny)
{
    const struct {
        const char *endNumero;
        const char *field;  // positions 37-41 of register 11
    } cases[] = {{"0", "00001"}, {"S/N", "00001"}, {"12A", "00012"}, {"1.250", "01250"}, {"123456", "12345"}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.endNumero);
        setCompany({{"ENDNUMERO", tc.endNumero}});
        const escriba::GenerationResult result = generate(march2024MasterOnly());
        ASSERT_TRUE(result.written);
        EXPECT_EQ(linesOf(result.path, "11").value(0).mid(36, 5), tc.field);
    }
}

TEST_F(SintegraMasterRecords, RegisterElevensTelephoneIsItsDigitsRightAlignedBehindZeros)
{
    const struct {
        const char *telefone;
        const char *field;  // positions 115-126 of register 11
    } cases[] = {{"3233714455", "003233714455"}, {"(32) 3371-4455", "003233714455"}, {"32933714455", "032933714455"}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.telefone);
        setCompany({{"TELEFONE1", tc.telefone}});
        const escriba::GenerationResult result = generate(march2024MasterOnly());
        ASSERT_TRUE(result.written);
        EXPECT_EQ(linesOf(result.path, "11").value(0).mid(114), tc.field);
    }
}

}  // namespace
