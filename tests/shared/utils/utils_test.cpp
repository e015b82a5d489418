#include "shared/core/utils.h"

#include "platform/text/conversionerror.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

using namespace shared;

text::Currency cur(const char *value) { return *text::Currency::parse(value); }

struct Case {
    const char *call;
    QString actual;
    QString expected;
};

void expectAll(const std::vector<Case> &cases)
{
    for (const Case &c : cases) EXPECT_EQ(c.actual, c.expected) << c.call;
}

TEST(TextRoutines, AnswerTheOriginalTextsBlanksIncluded)
{
    expectAll({
        {"DataPorExtenso 05/03/2024", DataPorExtenso(QDate(2024, 3, 5)), QStringLiteral("05 de Março de 2024")},
        {"DataPorExtenso 31/12/2023", DataPorExtenso(QDate(2023, 12, 31)), QStringLiteral("31 de Dezembro de 2023")},
        {"RemoveEspacosDuplos", RemoveEspacosDuplos(QStringLiteral("  a   b  c ")), QStringLiteral(" a b c ")},
        {"RepeteTexto 3", RepeteTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab")},
        {"RepeteTexto 0", RepeteTexto(QStringLiteral("ab"), 0), QString()},
        {"RepeteTexto -1", RepeteTexto(QStringLiteral("ab"), -1), QString()},
        {"GeraEspacos 3", GeraEspacos(3), QStringLiteral("   ")},
        {"GeraEspacos -2", GeraEspacos(-2), QString()},
        {"PreencheCopiaEsquerda short", PreencheCopiaEsquerda(QStringLiteral("12"), 5, u'0'), QStringLiteral("00012")},
        {"PreencheCopiaEsquerda long", PreencheCopiaEsquerda(QStringLiteral("1234567"), 5, u'0'),
         QStringLiteral("34567")},
        {"PreencheCopiaEsquerda width 0", PreencheCopiaEsquerda(QStringLiteral("12"), 0, u'0'), QString()},
        {"CentralizaTexto even", CentralizaTexto(QStringLiteral("AB"), 6, u'*'), QStringLiteral("**AB**")},
        {"CentralizaTexto odd", CentralizaTexto(QStringLiteral("ABC"), 6, u'*'), QStringLiteral("*ABC**")},
        // One short of the width: no fill on the left, one on the right.
        {"CentralizaTexto width-1", CentralizaTexto(QStringLiteral("ABCDE"), 6, u'*'), QStringLiteral("ABCDE*")},
        {"CentralizaTexto longer", CentralizaTexto(QStringLiteral("ABCDEFGH"), 6, u'*'), QStringLiteral("ABCDEF")},
        {"CopiaEsquerda", CopiaEsquerda(QStringLiteral("abcdef"), 3), QStringLiteral("abc")},
        {"CopiaEsquerda beyond", CopiaEsquerda(QStringLiteral("abc"), 10), QStringLiteral("abc")},
        {"CopiaEsquerda negative", CopiaEsquerda(QStringLiteral("abc"), -1), QString()},
        {"CopiaDireita", CopiaDireita(QStringLiteral("abcdef"), 2), QStringLiteral("ef")},
        {"CopiaDireita beyond", CopiaDireita(QStringLiteral("abc"), 5), QStringLiteral("abc")},
        {"CopiaDireita zero", CopiaDireita(QStringLiteral("abc"), 0), QString()},
        {"SoNumeros", SoNumeros(QStringLiteral("123.456.789-09")), QStringLiteral("12345678909")},
        {"SoNumeros none", SoNumeros(QStringLiteral("abc")), QString()},
        {"LimpaValorMoeda", LimpaValorMoeda(QStringLiteral("R$ 1.234,56")), QStringLiteral("1234,56")},
        {"LimpaValorMoeda minus", LimpaValorMoeda(QStringLiteral("-R$5,00")), QStringLiteral("-5,00")},
        {"LimpaValorMoeda two dots", LimpaValorMoeda(QStringLiteral("1..2")), QStringLiteral("1.2")},
        {"TrocaCaractere", TrocaCaractere(QStringLiteral("01/02/2024"), QStringLiteral("/"), QStringLiteral(".")),
         QStringLiteral("01.02.2024")},
        // The character moved into a cleared position is not examined.
        {"TrocaCaractere removal", TrocaCaractere(QStringLiteral("a//b/"), QStringLiteral("/"), QString()),
         QStringLiteral("a/b")},
        // Inserted characters within the length on entry are examined again.
        {"TrocaCaractere longer", TrocaCaractere(QStringLiteral("a/b"), QStringLiteral("/"), QStringLiteral("//")),
         QStringLiteral("a///b")},
        {"TrocaCaractere two chars", TrocaCaractere(QStringLiteral("abab"), QStringLiteral("ab"), QStringLiteral("x")),
         QStringLiteral("abab")},
        {"DiferencaDatas", DiferencaDatas(QDate(2024, 3, 1), QDate(2024, 3, 5)), QStringLiteral("4")},
        {"DiferencaDatas swapped", DiferencaDatas(QDate(2024, 3, 5), QDate(2024, 3, 1)), QStringLiteral("-4")},
        {"DiferencaDatas half day",
         DiferencaDatas(QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(12, 0))),
         QStringLiteral("0,5")},
        {"Iif true", Iif(true, "SIM", QStringLiteral("NAO")), QStringLiteral("SIM")},
        {"Iif false", Iif(false, "SIM", QStringLiteral("NAO")), QStringLiteral("NAO")},
    });
}

TEST(TextRoutines, TemMaiusculaSeesOnlyAsciiCapitals)
{
    EXPECT_TRUE(TemMaiuscula(QStringLiteral("aBc")));
    EXPECT_FALSE(TemMaiuscula(QStringLiteral("abç Ç 1")));
}

TEST(TextRoutines, DataPorExtensoOfANullDateFails)
{
    EXPECT_THROW(DataPorExtenso(QDate()), text::ConversionError);
}

TEST(NumberRoutines, FormataNumeroZerosPadsRoundsAndCuts)
{
    expectAll({
        {"6,2,3.5", FormataNumeroZeros(6, 2, cur("3.5")), QStringLiteral("003.50")},
        {"3,0,7", FormataNumeroZeros(3, 0, cur("7")), QStringLiteral("007")},
        {"13,0,123", FormataNumeroZeros(13, 0, cur("123")), QStringLiteral("0000000000123")},
        {"3,0,12345 cut", FormataNumeroZeros(3, 0, cur("12345")), QStringLiteral("345")},
        {"6,2,-1.5 sign after zeros", FormataNumeroZeros(6, 2, cur("-1.5")), QStringLiteral("0-1.50")},
        {"6,2,0.125 half away from zero", FormataNumeroZeros(6, 2, cur("0.125")), QStringLiteral("000.13")},
        {"double 6,2,2.675", FormataNumeroZeros(6, 2, 2.675), QStringLiteral("002.68")},
        {"double 8,3,1234.5", FormataNumeroZeros(8, 3, 1234.5), QStringLiteral("1234.500")},
    });
}

TEST(NumberRoutines, AmountsInWords)
{
    expectAll({
        {"1.25", ValorPorExtenso(cur("1.25")), QStringLiteral(" UM REAL E VINTE E CINCO CENTAVOS")},
        {"2.00", ValorPorExtenso(cur("2")), QStringLiteral(" DOIS REAIS ")},
        {"3.00", ValorPorExtenso(cur("3")), QStringLiteral(" TREIS REAIS ")},
        {"100.00", ValorPorExtenso(cur("100")), QStringLiteral("CEM REAIS ")},
        {"115.10", ValorPorExtenso(cur("115.10")), QStringLiteral("CENTO E QUINZE REAIS E DEZ CENTAVOS")},
        {"1000.00", ValorPorExtenso(cur("1000")), QStringLiteral(" UM MIL, REAIS ")},
        {"1234.56", ValorPorExtenso(cur("1234.56")),
         QStringLiteral(" UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS")},
        {"1000000", ValorPorExtenso(cur("1000000")), QStringLiteral(" UM MILHAO, REAIS ")},
        {"2000000", ValorPorExtenso(cur("2000000")), QStringLiteral(" DOIS MILHÕES, REAIS ")},
        {"3000000000", ValorPorExtenso(cur("3000000000")), QStringLiteral(" TREIS BILHÕES, REAIS ")},
        {"1000000000000", ValorPorExtenso(cur("1000000000000")), QStringLiteral(" UM TRILHÃO, REAIS ")},
        {"0.01", ValorPorExtenso(cur("0.01")), QStringLiteral(" UM CENTAVO")},
        // Spelled as the amount shows, rounded to cents first.
        {"0.995", ValorPorExtenso(cur("0.995")), QStringLiteral(" UM REAL ")},
        {"1.999", ValorPorExtenso(cur("1.999")), QStringLiteral(" DOIS REAIS ")},
        {"999.995", ValorPorExtenso(cur("999.995")), QStringLiteral(" UM MIL, REAIS ")},
        {"0.004", ValorPorExtenso(cur("0.004")), QStringLiteral(" ")},
        {"0", ValorPorExtenso(cur("0")), QStringLiteral(" ")},
        {"-5", ValorPorExtenso(cur("-5")), QStringLiteral(" ")},
        {"group 115", CentenaPorExtenso(QStringLiteral("115")), QStringLiteral("CENTO E  QUINZE ")},
        {"group 100", CentenaPorExtenso(QStringLiteral("100")), QStringLiteral("CEM ")},
        {"group 010", CentenaPorExtenso(QStringLiteral("010")), QStringLiteral(" DEZ   ")},
        {"group 203", CentenaPorExtenso(QStringLiteral("203")), QStringLiteral("DUZENTOS E  TREIS ")},
        {"group 000", CentenaPorExtenso(QStringLiteral("000")), QStringLiteral(" ")},
    });
}

TEST(ValidaCpfCnpj, ChecksBothDigitsWhateverThePunctuation)
{
    const std::vector<std::pair<const char *, bool>> cases = {
        {"529.982.247-25", true},       {"52998224725", true},          {"111.444.777-35", true},
        {"529.982.247-26", false},      {"529.982.247-15", false},      {"111.111.111-11", true},
        {"11.222.333/0001-81", true},   {"04.252.011/0001-10", true},   {"60.746.948/0001-12", true},
        {"11.222.333/0001-82", false},  {"11.222.333/0001-71", false},  {"123456789-0", false},
        {"123.456.789-012", false},     {"1234567890123", false},       {"", false},
    };
    for (const auto &[text, valid] : cases) EXPECT_EQ(ValidaCpfCnpj(QString::fromLatin1(text)), valid) << text;
}

}  // namespace
