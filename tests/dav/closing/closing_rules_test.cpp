// The closing tab's rules: the surcharge and discount amounts and their cap,
// the footer recalculation, the index re-pricing, the coupon, the cashier
// and seller checks and the term and cheque parts of the payment split.
#include "dav/core/program/payment.h"
#include "dav/core/sale/closing.h"
#include "dav/core/sale/closingcoupon.h"
#include "dav/core/sale/closingdiscount.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/text/numberparse.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using dav::Direcao;
using text::Currency;

Currency cur(const char *texto) { return text::parseNumberOrZero(QString::fromUtf8(texto)); }

TEST(ClosingAmounts, AValueGivesItsPercentageAndTheAmountToPay)
{
    const dav::PercentualDoValor dez = dav::percentualDoValor(cur("100,00"), cur("10"));
    EXPECT_EQ(dez.percentTexto, "10,000000");
    EXPECT_EQ(dez.valorTexto, "10,000");
    EXPECT_EQ(dav::valorAPagar(cur("100"), cur("10"), Direcao::Desconto), cur("90"));
    EXPECT_EQ(dav::valorAPagar(cur("100"), cur("10"), Direcao::Acrescimo), cur("110"));
    EXPECT_EQ(dav::valorAPagar(cur("100"), cur("10"), dav::direcaoDe("_")), cur("100"));

    EXPECT_EQ(dav::percentualDoValor(cur("12.345,67"), cur("1.234,56")).percentTexto, "9,999943");
    EXPECT_EQ(dav::percentualDoValor(cur("0"), cur("10")).percentTexto, "0,000000") << "no total, no percentage";
    EXPECT_FALSE(dav::percentualDoValor(cur("0"), cur("10")).percentual.isPositive());
}

TEST(ClosingAmounts, TheCapToleratesFiveHundredthsOnlyInTheFields)
{
    struct Caso {
        const char *percentual;
        const char *teto;
        bool comTolerancia;
        bool acima;
    } casos[] = {
        {"10", "10", true, false},     {"10", "9,96", true, false}, {"10", "9", true, true},
        {"10,05", "10", true, false},  {"10,0501", "10", true, true}, {"10,01", "10", false, true},
        {"10", "10", false, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dav::acimaDoTeto(cur(c.percentual), cur(c.teto), c.comTolerancia), c.acima)
            << c.percentual << " cap " << c.teto << (c.comTolerancia ? " with" : " without") << " tolerance";
    EXPECT_EQ(dav::mensagemTeto(cur("9,5")), "O desconto não pode ser maior que 9,5%");
    EXPECT_EQ(dav::mensagemTeto(cur("10")), "O desconto não pode ser maior que 10%");
}

TEST(ClosingFooter, ATypedValueComesBackExactlyAndATypedPercentageIsRounded)
{
    // A value typed on 12.345,67: the exact ratio gives 1.234,56 back; the
    // four-decimal percentage 9,9999 would give 1.234,55.
    const dav::PercentualDoValor derivado = dav::percentualDoValor(cur("12345,67"), cur("1234,56"));
    dav::Rodape rodape{cur("12345,67"), Direcao::Desconto, derivado.percentTexto, derivado.valorTexto, false,
                       derivado.percentual, cur("10")};
    dav::RodapeRecalculado feito = dav::recalcularRodape(rodape);
    ASSERT_FALSE(feito.recusado);
    EXPECT_EQ(feito.valorTexto, "1234,56");
    EXPECT_EQ(feito.acresDescTexto, "1234,56");
    EXPECT_EQ(feito.percentTexto, "9,9999");
    EXPECT_EQ(feito.aPagar, cur("11111,11"));

    // 10 % typed on 33,33: 3,333000 in the field, 3,33 from the footer.
    const dav::ValorDoPercentual dez = dav::valorDoPercentual(cur("33,33"), cur("10"));
    EXPECT_EQ(dez.valorTexto, "3,333000");
    EXPECT_EQ(dez.percentTexto, "10,000000");
    rodape = {cur("33,33"), Direcao::Desconto, dez.percentTexto, dez.valorTexto, false, {}, cur("10")};
    feito = dav::recalcularRodape(rodape);
    EXPECT_EQ(feito.valorTexto, "3,33");
    EXPECT_EQ(feito.percentTexto, "10,0000");
    EXPECT_EQ(feito.aPagar, cur("30"));
}

TEST(ClosingFooter, ADiscountAboveTheCapStopsUnlessReleasedAndASurchargeNever)
{
    dav::Rodape rodape{cur("100"), Direcao::Desconto, "12,000000", "12,000", false, {}, cur("10")};
    EXPECT_TRUE(dav::recalcularRodape(rodape).recusado);
    rodape.liberado = true;
    EXPECT_EQ(dav::recalcularRodape(rodape).aPagar, cur("88"));
    rodape = {cur("100"), Direcao::Acrescimo, "12,000000", "12,000", false, {}, cur("10")};
    EXPECT_EQ(dav::recalcularRodape(rodape).aPagar, cur("112"));
    rodape = {cur("100"), Direcao::Desconto, "", "", false, {}, cur("10")};
    const dav::RodapeRecalculado semDesconto = dav::recalcularRodape(rodape);
    EXPECT_EQ(semDesconto.valorTexto, "0") << "an empty discount value reads 0";
    EXPECT_EQ(semDesconto.aPagar, cur("100"));
}

TEST(ClosingFooter, ANegativeFieldIsRefusedInEitherDirectionEvenReleased)
{
    using R = dav::RecusaAcresDesc;
    struct Case {
        Direcao direcao;
        const char *percentual, *valor;
        R recusa;
    };
    const Case cases[] = {
        {Direcao::Acrescimo, "-90", "-90", R::Negativo},  // a surcharge of -90 pays 10 of 100
        {Direcao::Acrescimo, "0", "-90", R::Negativo},
        {Direcao::Desconto, "-5", "0", R::Negativo},
        {Direcao::Nenhuma, "-1", "", R::Negativo},
        {Direcao::Desconto, "11", "11", R::AcimaDoTeto},
        {Direcao::Acrescimo, "90", "90", R::Nenhuma},
        {Direcao::Desconto, "10", "10", R::Nenhuma},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dav::recusaAcresDesc(c.direcao, cur(c.percentual), cur(c.valor), cur("10"), false), c.recusa)
            << c.percentual << " / " << c.valor;

    dav::Rodape rodape{cur("100"), Direcao::Acrescimo, "-90,000000", "-90,000", true, {}, cur("10")};
    EXPECT_TRUE(dav::recalcularRodape(rodape).recusado);
    rodape.direcao = Direcao::Desconto;
    EXPECT_TRUE(dav::recalcularRodape(rodape).recusado) << "a release is for the cap, not for a negative field";
}

TEST(ClosingIndex, ThePaymentCountRepricesFromTheBaseAndNeverCompounds)
{
    dav::TextGrid pedido(3, dav::kItemGridColumns);
    const QStringList comBase{"1", "CAFÉ", "2", "10,00", "", "20,00", "", "", "10,00"};
    const QStringList semBase{"2", "AÇÚCAR", "1", "4,50", "", "4,50", "", "", ""};
    for (int column = 0; column < dav::kItemGridColumns; ++column) {
        pedido.setCell(column, 0, comBase[column]);
        pedido.setCell(column, 1, semBase[column]);
    }
    const Currency fator3 = cur("1,1");
    dav::reprecificarPorIndice(pedido, "PEDIDO", true, fator3);
    const QStringList primeira{pedido.cell(dav::ColVrUnit, 0), pedido.cell(dav::ColVrTotal, 0),
                               pedido.cell(dav::ColVrUnit, 1), pedido.cell(dav::ColVrTotal, 1)};
    EXPECT_EQ(primeira, (QStringList{"11,00", "22,00", "4,95", "4,95"}));
    EXPECT_EQ(pedido.cell(dav::ColBase, 1), "4,50") << "a row without base takes its price as the base";

    dav::reprecificarPorIndice(pedido, "PEDIDO", false, cur("1"));
    EXPECT_EQ(pedido.cell(dav::ColVrUnit, 1), "4,50");
    dav::reprecificarPorIndice(pedido, "PEDIDO", true, fator3);
    EXPECT_EQ((QStringList{pedido.cell(dav::ColVrUnit, 0), pedido.cell(dav::ColVrTotal, 0),
                           pedido.cell(dav::ColVrUnit, 1), pedido.cell(dav::ColVrTotal, 1)}),
              primeira);
    EXPECT_TRUE(pedido.cell(dav::ColCodigo, 2).isEmpty() && pedido.cell(dav::ColVrTotal, 2).isEmpty());

    dav::TextGrid pdv(1, 7);
    const QStringList linha{"1", "7", "PÃO", "3", "2,00", "6,00", ""};
    for (int column = 0; column < 7; ++column) pdv.setCell(column, 0, linha[column]);
    dav::reprecificarPorIndice(pdv, "PDV", true, fator3);
    EXPECT_EQ(pdv.cell(4, 0), "2,00") << "the PDV grid keeps no base price";
}

TEST(ClosingPaymentParts, TermAndChequeAreTheMethodNamesOnly)
{
    dav::PaymentSplit split;
    split.setRows({{"3", "Prazo", "50,00", "0", ""},
                   {"4", "Cheque", "20,00", "0", ""},
                   {"1", "Dinheiro", "7,00", "2", "Prazo"},
                   {"3", "Prazo", "-5,00", "0", ""}});
    const dav::PartesDoPagamento partes = dav::somarPrazoECheque(split);
    EXPECT_EQ(partes.prazo, cur("45")) << "a condition named Prazo adds nothing";
    EXPECT_EQ(partes.cheque, cur("20"));
}

class ClosingDbTest : public DavTest {
protected:
    ClosingDbTest() : DavTest(QDateTime(QDate(2025, 3, 13), QTime(9, 30))) {}

    void cupom(const char *chave, const char *valor, bool emitido, const char *disponivel)
    {
        exec(QStringLiteral("INSERT INTO CUPOMDESCONTO (CUPOM_CHAVE, VALOR, DATAHS, DISPONIVEL) VALUES (?, ?, ?, ?)"),
             {chave, cur(valor), emitido ? fb::Value(QDateTime(QDate(2025, 3, 1), QTime(8, 0))) : fb::Value(),
              disponivel});
    }
};

TEST_F(ClosingDbTest, ACouponIsAppliedOnlyWhenIssuedAndAvailable)
{
    cupom("BOAS-VINDAS", "50", true, "SIM");
    cupom("SEM-DATA", "20", false, "SIM");
    cupom("USADO", "20", true, "NAO");
    using Situacao = dav::CupomDesconto::Situacao;
    struct Caso {
        QString chave;
        Situacao situacao;
    } casos[] = {{"BOAS-VINDAS", Situacao::Disponivel},
                 {"SEM-DATA", Situacao::NaoEncontrado},
                 {"USADO", Situacao::Utilizado},
                 {"NINGUEM", Situacao::Utilizado},
                 {QString(300, u'X'), Situacao::Utilizado}};
    for (const Caso &c : casos) EXPECT_EQ(dav::lerCupomDesconto(dm, c.chave).situacao, c.situacao) << c.chave.left(20).toStdString();
    EXPECT_EQ(dav::lerCupomDesconto(dm, "BOAS-VINDAS").valor, cur("50"));
    EXPECT_EQ(dav::descontoDoCupom(cur("50"), cur("30")), cur("30")) << "never more than the sale";
    EXPECT_EQ(dav::descontoDoCupom(cur("20"), cur("30")), cur("20"));
}

TEST_F(ClosingDbTest, ADiscountIsReleasedByAManagersPasswordOrTheCompanysOne)
{
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, TIPO) VALUES (7, 'ANA', 'CHEFE', 'M')"));
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, TIPO) VALUES (8, 'BIA', 'BIA1', 'N')"));
    exec(QStringLiteral("INSERT INTO PWSUPER (SENHADESCDAV) VALUES ('DESC99')"));
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, "CHEFE"), std::nullopt);
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, "CHEFE "), QString("Senha não Confere!"));
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, "BIA1"), QString("Senha sem permissão, VERIFIQUE!"));
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, "DESC99"), QString("Senha não Confere!"));

    setSwitch("T_LIBER_CLI_SUPERVI", "SIM");
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, " DESC99 "), std::nullopt);
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, "CHEFE"), QString("Senha não Confere, verifique com o gerente!"));
    exec(QStringLiteral("UPDATE PWSUPER SET SENHADESCDAV = NULL"));
    EXPECT_EQ(dav::recusaLiberacaoDesconto(dm, "x"), QString("Senha não Confere, verifique com o gerente!"))
        << "an empty stored password releases nothing";
}

TEST_F(ClosingDbTest, TheCashierNeedsTheRoleItsPasswordAndAUser)
{
    using Resultado = dav::ConferenciaCaixa::Resultado;
    addUser(20, "CARLA", "CX20", "CAIXA");
    addUser(21, "DIEGO", "VD21", "VENDEDOR");
    exec(QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME, CARGO) VALUES (22, 'EVA', 'GERENTE')"));
    struct Caso {
        const char *codigo;
        const char *senha;
        Resultado resultado;
    } casos[] = {{"20", "CX20", Resultado::Confere},      {"20", "cx20", Resultado::SenhaNaoConfere},
                 {"21", "VD21", Resultado::NaoECaixa},     {"99", "", Resultado::NaoECaixa},
                 {"2,0", "CX20", Resultado::NaoECaixa},    {"22", "", Resultado::SemUsuario},
                 {"22", "X", Resultado::SenhaNaoConfere}};
    for (const Caso &c : casos)
        EXPECT_EQ(dav::conferirCaixa(dm, c.codigo, c.senha).resultado, c.resultado) << c.codigo << " " << c.senha;
}

TEST_F(ClosingDbTest, TheSellerPasswordRuleFollowsFechDavSecxAndTheCashier)
{
    addUser(20, "CARLA", "CX20", "CAIXA");
    addUser(21, "DIEGO", "VD21", "VENDEDOR");
    struct Caso {
        bool secx;
        bool temCaixa;
        const char *digitada;
        const char *digitarSenha;
        bool confere;
        const char *por;
    } casos[] = {
        {false, false, "VD21", "SIM", true, "the entry password"},
        {false, false, "XXXX", "SIM", false, "another password"},
        {false, false, "XXXX", "", false, "an empty company setting asks too"},
        {false, false, "XXXX", "NAO", true, "the company does not ask"},
        {false, true, "XXXX", "SIM", true, "a cashier code stands for it"},
        {true, false, "CX20", "SIM", true, "a cashier's own password"},
        {true, false, "VD21", "NAO", true, "the entry password"},
        {true, false, "XXXX", "NAO", false, "no setting lets another through"},
        {true, true, "XXXX", "SIM", true, "a cashier code stands for it"},
    };
    for (const Caso &c : casos) {
        const dav::SenhaVendedor s{c.secx, true, c.temCaixa, c.digitada, c.digitarSenha, "VD21"};
        EXPECT_EQ(dav::senhaDoVendedorConfere(dm, s), c.confere) << c.por << (c.secx ? " (FECH_DAV_SECX)" : "");
    }
}

TEST_F(ClosingDbTest, OperationsOfferedAreThoseNotMarkedNaoByDescriptionDescending)
{
    exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO, STATUS_NOV_DAV) VALUES "
                        "(1, 'V', 'VENDA', NULL)"));
    exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO, STATUS_NOV_DAV) VALUES "
                        "(2, 'O', 'ORCAMENTO', 'SIM')"));
    exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO, STATUS_NOV_DAV) VALUES "
                        "(3, 'R', 'ROMANEIO', 'NAO')"));
    QStringList ops;
    for (const dav::OperacaoDav &op : dav::operacoesOferecidas(dm)) ops << op.op + u'=' + op.descricao;
    EXPECT_EQ(ops, (QStringList{"V=VENDA", "O=ORCAMENTO"}));
    EXPECT_EQ(dav::operacaoOferecida(dm, "O")->descricao, "ORCAMENTO");
    EXPECT_FALSE(dav::operacaoOferecida(dm, "R"));
}

}  // namespace
