// The amounts of the settlement tabs: tab Q's adjustment and the employee's
// limit, tab D's rest, tab F's readjustment and instalments with their check,
// the proposed cheques, the supervisor's passwords and the split's sums.
#include "acerto/core/settlement/amounts.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/core/settlement/settlement.h"
#include "platform/text/numberparse.h"
#include "tests/support/printers.h"
#include "tests/support/suitedb_test.h"

#include <gtest/gtest.h>

namespace {

using namespace acerto;
using text::Currency;

const QDate kHoje(2024, 3, 20);

TEST(SettlementAdjustment, PercentageOfTheReceivedAmountAndTheEmployeeLimit)
{
    struct Case {
        const char *total;
        const char *recebido;
        const char *percentual;  // what the percentage field shows
        bool pedeSupervisor;     // limit 10: above 10,02 % of discount
    };
    const Case cases[] = {
        {"100.00", "90.00", "10,000000", false},
        {"100.00", "89.98", "10,020000", false},
        {"100.00", "89.97", "10,030000", true},
        {"100.00", "110.00", "10,000000", false},
        {"100.00", "100.00", "0,000000", false},
        {"3.00", "2.00", "33,333333", true},
        {"1234.56", "0.00", "100,000000", true},
        {"0.00", "50.00", "0,000000", false},
        {"-50.00", "0.00", "0,000000", false},
    };
    for (const Case &c : cases) {
        const Currency total = money(c.total);
        const Currency recebido = money(c.recebido);
        EXPECT_EQ(CalculaPercentual(total, recebido).texto(), QString::fromLatin1(c.percentual)) << c.recebido;
        EXPECT_EQ(excedeLimite(percentualDesconto(total, recebido), money("10")), c.pedeSupervisor) << c.recebido;
    }
    // Through TBRound: 1/6 is 16,6667 %, and a half goes away from zero.
    EXPECT_EQ(percentualDesconto(money("6.00"), money("5.00")), money("16.6667"));
    EXPECT_EQ(TBRound(5, 1000, 2), money("0.01"));
    EXPECT_EQ(TBRound(-5, 1000, 2), money("-0.01"));
    EXPECT_EQ(TBRound(2, 3, 4), money("0.6667"));
    EXPECT_THROW(TBRound(text::Int128(1) << 125, 1, 4), std::overflow_error);
    EXPECT_EQ(percentualDesconto(money("100.00"), money("110.00")), money("-10"));
}

TEST(SettlementAdjustment, TypedPercentageGivesTheAmountAndTheReceivedAmount)
{
    struct Case {
        const char *kind;
        const char *porcent;
        const char *total;
        const char *recebido;
        const char *valor;  // the adjustment's amount as shown
    };
    const Case cases[] = {
        {"D", "10", "100.00", "90,00", "10,00"},
        {"A", "10", "100.00", "110,00", "10,00"},
        {"D", "100", "100.00", "0,00", "100,00"},
        // The received amount follows the amount as shown: 33,33, not 33,333.
        {"D", "33,333", "100.00", "66,67", "33,33"},
        {"A", "2,5", "1234.56", "1.265,42", "30,86"},
        // 1,515 % of 33,33 is 0,504945: to four decimals 0,5049, shown 0,50.
        {"D", "1,515", "33.33", "32,83", "0,50"},
        {"A", "1,515", "33.33", "33,83", "0,50"},
        // The amount is kept to four decimals before it is shown, as the
        // percentage field's rule says: 0,00495 becomes 0,0050, shown 0,01.
        {"D", "0,0495", "10.00", "9,99", "0,01"},
    };
    for (const Case &c : cases) {
        AjusteQ atual;
        atual.acresDesc = QString::fromLatin1(c.kind);
        atual.vlrAcres = atual.vlrDesc = QStringLiteral("0");
        const AjusteQ ajuste =
            AplicaPercentual(atual, *text::tryParseNumber(QString::fromLatin1(c.porcent)), money(c.total));
        EXPECT_EQ(ajuste.recebido, QString::fromLatin1(c.recebido)) << c.kind << c.porcent;
        EXPECT_EQ(ajuste.vlrPorcent, QString::fromLatin1(c.valor));
        EXPECT_EQ(atual.acresDesc == QLatin1String("A") ? ajuste.vlrAcres : ajuste.vlrDesc,
                  QString::fromLatin1(c.valor));
        EXPECT_EQ(atual.acresDesc == QLatin1String("A") ? ajuste.vlrDesc : ajuste.vlrAcres, QStringLiteral("0"));
    }
}

TEST(SettlementAdjustment, ReceivedAmountDecidesKindAndAmount)
{
    AjusteQ atual{QStringLiteral("D"), QStringLiteral("0"), {}, {}, QStringLiteral("0"), QStringLiteral("0")};
    const AjusteQ acrescimo = ajusteDoRecebido(atual, money("100"), money("110"));
    EXPECT_EQ(acrescimo.acresDesc, "A");
    EXPECT_EQ(acrescimo.vlrAcres, "10,00");
    EXPECT_EQ(acrescimo.vlrDesc, "0");
    const AjusteQ desconto = ajusteDoRecebido(atual, money("1500"), money("1200.5"));
    EXPECT_EQ(desconto.acresDesc, "D");
    EXPECT_EQ(desconto.vlrDesc, "299,50");
    EXPECT_EQ(desconto.porcent, "19,966667");

    // Leaving the field: the kind's amount also goes into the percentage's amount ...
    const AjusteQ saida = fechaAjuste(ajusteAoSair(atual, money("1500"), money("1200.5")), money("1500"),
                                      money("1200.5"));
    EXPECT_EQ(saida.vlrDesc, "299,50");
    EXPECT_EQ(saida.vlrPorcent, "299,50");
    EXPECT_EQ(saida.vlrAcres, "0");
    // ... and the total received shows no adjustment at all, the kind kept.
    const AjusteQ igual = fechaAjuste(ajusteAoSair(atual, money("100"), money("100")), money("100"), money("100"));
    EXPECT_EQ(igual.acresDesc, "D");
    for (const QString &campo : {igual.vlrAcres, igual.vlrDesc, igual.vlrPorcent, igual.porcent})
        EXPECT_EQ(campo, "0,00");
}

TEST(SettlementRest, RestOfAPartPayment)
{
    struct Case {
        const char *totalNotas;
        const char *totalComJuros;
        const char *comJuros;
        const char *recebido;
        const char *resto;
    };
    const Case cases[] = {
        {"400.00", "420.00", "NAO", "150.00", "250.00"},
        {"400.00", "420.00", "SIM", "150.00", "270.00"},
        {"400.00", "420.00", "", "150.00", "250.00"},
        {"400.00", "420.00", "NAO", "450.00", "-50.00"},
        // A credit paid out shrinks.
        {"-80.00", "-80.00", "NAO", "30.00", "-50.00"},
        {"-80.00", "-80.00", "SIM", "0.00", "-80.00"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RestanteD(money(c.totalNotas), money(c.totalComJuros), QString::fromLatin1(c.comJuros),
                            money(c.recebido)),
                  money(c.resto))
            << c.totalNotas << " " << c.comJuros << " " << c.recebido;
    }
}

TEST(SettlementRefinancing, ReadjustedValueAndInstalments)
{
    EXPECT_EQ(Reajuste(money("1000"), money("10")), money("1100"));
    EXPECT_EQ(Reajuste(money("1000"), money("-10")), money("900"));
    EXPECT_EQ(Reajuste(money("1001"), money("0.5")), money("1006.01"));
    EXPECT_EQ(Reajuste(money("1234.56"), money("0")), money("1234.56"));
    // The readjustment is rounded to cents once, from its exact value.
    struct Half {
        const char *valor;
        const char *porcent;
        const char *reajustado;  // valor + porcent % of it, the part rounded half away from zero
    };
    const Half halves[] = {
        {"1234.57", "0.94", "1246.17"},    // 11,604958
        {"1234.57", "-0.94", "1222.97"},   // -11,604958
        {"10.00", "0.0495", "10.00"},      // 0,00495
        {"10.00", "0.05", "10.01"},        // 0,005
        {"10.00", "-0.05", "9.99"},        // -0,005
        {"333.33", "1.5", "338.33"},       // 4,99995
    };
    for (const Half &h : halves)
        EXPECT_EQ(Reajuste(money(h.valor), money(h.porcent)), money(h.reajustado)) << h.valor << " " << h.porcent;

    struct Case {
        const char *total;
        int n;
        QStringList valores;
    };
    const Case cases[] = {
        {"1100.00", 3, {"366,67", "366,67", "366,66"}},
        {"1000.00", 3, {"333,33", "333,33", "333,34"}},
        {"100.00", 6, {"16,67", "16,67", "16,67", "16,67", "16,67", "16,65"}},
        {"500.00", 1, {"500,00"}},
        {"1000.00", 4, {"250,00", "250,00", "250,00", "250,00"}},
    };
    for (const Case &c : cases) {
        const std::vector<ParcelaGrade> parcelas = GeraParcelas(money(c.total), c.n, 30, kHoje);
        QStringList valores;
        for (const ParcelaGrade &p : parcelas) valores << p.valor;
        EXPECT_EQ(valores, c.valores) << c.total;
        EXPECT_EQ(somaParcelas(parcelas), money(c.total)) << c.total;
        EXPECT_TRUE(ValidarData(parcelas, c.n, money(c.total))) << c.total;
    }

    const std::vector<ParcelaGrade> trinta = GeraParcelas(money("1100"), 3, 30, kHoje);
    EXPECT_EQ(trinta[0].vencimento, "19/04/2024");
    EXPECT_EQ(trinta[1].vencimento, "19/05/2024");
    EXPECT_EQ(trinta[2].vencimento, "18/06/2024");
    const std::vector<ParcelaGrade> hoje = GeraParcelas(money("1100"), 2, 0, kHoje);
    EXPECT_EQ(hoje[0].vencimento, "20/03/2024");
    EXPECT_EQ(hoje[1].vencimento, "19/05/2024");
}

TEST(SettlementRefinancing, OnlyTheGridOfTheReadjustedValueIsAccepted)
{
    const std::vector<ParcelaGrade> certa = GeraParcelas(money("1100"), 3, 30, kHoje);
    EXPECT_TRUE(ValidarData(certa, 3, money("1100")));

    // A grid made for another number, another value, or edited off.
    EXPECT_FALSE(ValidarData(certa, 2, money("1100")));
    EXPECT_FALSE(ValidarData(certa, 4, money("1100")));
    EXPECT_FALSE(ValidarData(certa, 3, money("1200")));
    std::vector<ParcelaGrade> editada = certa;
    editada[1].valor = QStringLiteral("300,00");
    EXPECT_FALSE(ValidarData(editada, 3, money("1100")));
    std::vector<ParcelaGrade> semData = certa;
    semData[2].vencimento = QStringLiteral("  /  /    ");
    EXPECT_FALSE(ValidarData(semData, 3, money("1100")));
    std::vector<ParcelaGrade> semValor = certa;
    semValor[0].valor.clear();
    EXPECT_FALSE(ValidarData(semValor, 3, money("1100")));
    EXPECT_FALSE(ValidarData({}, 0, money("0")));
}

TEST(SettlementCheques, ProposedChequesShowTheAmount)
{
    struct Case {
        const char *valor;
        int quantidade;
        QStringList valores;
    };
    const Case cases[] = {
        {"1000.00", 3, {"333,33", "333,33", "333,34"}},
        {"100.00", 3, {"33,33", "33,33", "33,34"}},
        {"0.05", 2, {"0,03", "0,02"}},
        {"500.00", 1, {"500,00"}},
        // A moved last cheque is written in its shortest form.
        {"100.00", 6, {"16,67", "16,67", "16,67", "16,67", "16,67", "16,65"}},
        {"100.00", 2, {"50,00", "50,00"}},
    };
    for (const Case &c : cases) {
        const std::vector<ParcelaGrade> cheques = GeraParcelas_Cheque(money(c.valor), c.quantidade, kHoje);
        QStringList valores;
        for (const ParcelaGrade &p : cheques) valores << p.valor;
        EXPECT_EQ(valores, c.valores) << c.valor;
        EXPECT_EQ(cheques.front().vencimento, "19/04/2024");
        EXPECT_EQ(cheques.back().vencimento, kHoje.addDays(30 * c.quantidade).toString("dd/MM/yyyy"));
    }
}

TEST(SettlementRelease, SupervisorPasswords)
{
    struct Case {
        const char *senhaDesc;
        const char *acertoTotal;
        const char *digitada;
        Liberacao liberacao;
    };
    const Case cases[] = {
        {"DESC1", "TOTAL1", "DESC1", Liberacao::PorDesconto},
        {"DESC1", "TOTAL1", "TOTAL1", Liberacao::Recusada},
        {"", "TOTAL1", "TOTAL1", Liberacao::PorAcertoTotal},
        {"", "TOTAL1", "DESC1", Liberacao::Recusada},
        // Nothing stored releases nothing, an empty password least of all.
        {"", "", "", Liberacao::Recusada},
        {"", "", "QUALQUER", Liberacao::Recusada},
        // Compared as stored.
        {"desc1", "", "DESC1", Liberacao::Recusada},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(conferirSupervisor({QString::fromLatin1(c.senhaDesc), QString::fromLatin1(c.acertoTotal)},
                                     QString::fromLatin1(c.digitada)),
                  c.liberacao)
            << c.senhaDesc << "/" << c.acertoTotal << "/" << c.digitada;
    }
}

TEST(SettlementSplit, SumsByMethodOrConditionIgnoringCase)
{
    const std::vector<PagamentoAcerto> pagamentos{
        {"1", "Dinheiro", "40,00", money("40"), "1", "DINHEIRO", ""},
        {"4", "Cartao", "25,00", money("25"), "0", "", ""},
        {"6", "boleto", "10,00", money("10"), "9", "A VISTA", ""},
        {"3", "Prazo", "5,00", money("5"), "7", "Boleto", ""},
    };
    EXPECT_EQ(BuscaVlrPagto(pagamentos, QStringLiteral("Dinheiro")), money("40"));
    EXPECT_EQ(BuscaVlrPagto(pagamentos, QStringLiteral("CARTAO")), money("25"));
    EXPECT_EQ(BuscaVlrPagto(pagamentos, QStringLiteral("BOLETO")), money("15"));
    EXPECT_EQ(BuscaVlrPagto(pagamentos, QStringLiteral("Cheque")), money("0"));
}

}  // namespace
