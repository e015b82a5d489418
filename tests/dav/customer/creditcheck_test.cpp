// The credit checks of a term sale, as the release dialog lists them, and
// the last-purchase stamp.
#include "dav/core/customer/creditcheck.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "platform/fb/transaction.h"
#include "tests/dav/customer/customer_rows.h"

#include <gtest/gtest.h>

namespace {

const QString kSep(97, QLatin1Char('_'));
const QString kDez(10, QLatin1Char(' '));

class CreditCheckTest : public WithCustomers<DavTest> {
protected:
    CreditCheckTest() : WithCustomers<DavTest>(QDateTime(kHojeCliente, QTime(9, 30)))
    {
        setCompany({{QStringLiteral("QTDEDIASBLOQUEIO"), int64_t{30}}});
        setSwitch(QStringLiteral("DETAL_DAV_SIT"), QStringLiteral("SIM"));
    }

    dav::CreditCheck check(int codigo, const char *prazo = "100")
    {
        return dav::verificarCliente(dm, QString::number(codigo), money(prazo));
    }
};

TEST_F(CreditCheckTest, AVipCustomerPassesEveryCheckWhateverItOwes)
{
    setSwitches({"TRAVARCLIBLOQ", "BLOQ_CAD_INCOP", "VERIF_CLI_CHEQUE", "VERIF_CLI_LIMITE", "VERIF_CLI_NOTAS",
                 "BLOQ_90D"});
    addCliente({.codigo = 4, .nome = QStringLiteral("SABOR DE MINAS"), .cpf = {}, .bloquear = QStringLiteral("VIP"),
                .dataCompra = diasAtras(200), .limite = money("10")});
    addConta(4, diasAtras(90), "500");
    addCheque(4, diasAtras(5), "80", QStringLiteral("DEVOLVIDO"));

    const dav::CreditCheck r = check(4, "900");
    EXPECT_TRUE(r.linhas.isEmpty()) << r.linhas.join('|').toStdString();
    EXPECT_FALSE(r.restricao);
    EXPECT_FALSE(r.bloqueado);
    EXPECT_TRUE(r.aviso90Dias.isEmpty());
    EXPECT_EQ(r.cliente.nome, "SABOR DE MINAS");
}

TEST_F(CreditCheckTest, BlockedSpcAndIncompleteRecordsAreFindings)
{
    setSwitches({"TRAVARCLIBLOQ", "BLOQ_CAD_INCOP"});
    addCliente({.codigo = 3, .nome = QStringLiteral("JOSE"), .cpf = QStringLiteral("00000000000"),
                .bloquear = QStringLiteral("BLOQUEADO")});
    addCliente({.codigo = 5, .nome = QStringLiteral("LUCIA"), .endereco = QStringLiteral("   "),
                .bloquear = QStringLiteral("SPC")});
    addCliente({.codigo = 6, .nome = QStringLiteral("PAULO"), .cpf = QStringLiteral(" ")});
    const QStringList bloqueadoEIncompleto{QStringLiteral("- Cliente Bloqueado ou no SPC !"), kSep,
                                           QStringLiteral("- Cadastro do cliente incompleto !"), kSep};

    for (int codigo : {3, 5}) {
        const dav::CreditCheck r = check(codigo);
        EXPECT_EQ(r.linhas, bloqueadoEIncompleto) << codigo;
        EXPECT_TRUE(r.restricao) << codigo;
    }
    EXPECT_EQ(check(6).linhas, QStringList({QStringLiteral("- Cadastro do cliente incompleto !"), kSep}));

    setSwitches({"TRAVARCLIBLOQ", "BLOQ_CAD_INCOP"}, QStringLiteral("NAO"));
    EXPECT_FALSE(check(3).restricao) << "switched off, the checks do not run";
}

TEST_F(CreditCheckTest, AHeldChequeIsListedAndIsAFindingOnceItFellDue)
{
    setSwitches({"VERIF_CLI_CHEQUE"});
    addCliente({.codigo = 10, .nome = QStringLiteral("ONTEM")});
    addCliente({.codigo = 11, .nome = QStringLiteral("HOJE")});
    addCheque(10, diasAtras(1), "150", QStringLiteral("DEPOSITAR"));
    addCheque(10, diasAtras(-20), "1234.5", QStringLiteral("CUSTODIA"));
    addCheque(10, diasAtras(3), "999", QStringLiteral("COMPENSADO"), QStringLiteral("X"));
    addCheque(11, kHojeCliente, "150", QStringLiteral("DEPOSITAR"));

    const dav::CreditCheck ontem = check(10);
    EXPECT_EQ(ontem.linhas,
              QStringList({QStringLiteral("- Qtde de cheque-Pré: 2") + QString(40, QLatin1Char(' ')) +
                               QStringLiteral("Valor Total Cheques:    1384,50"),
                           QStringLiteral("DATAVENC              VALOR          SITUAÇÃO"),
                           QStringLiteral("12/03/2025") + kDez + QStringLiteral("    150,00") + kDez +
                               QStringLiteral("DEPOSITAR"),
                           QStringLiteral("02/04/2025") + kDez + QStringLiteral("   1234,50") + kDez +
                               QStringLiteral("CUSTODIA"),
                           kSep}));
    EXPECT_TRUE(ontem.restricao);

    const dav::CreditCheck hoje = check(11);
    EXPECT_EQ(hoje.linhas.size(), 4) << "a cheque due today is listed";
    EXPECT_FALSE(hoje.restricao) << "but is no finding";
}

TEST_F(CreditCheckTest, TheLimitTakesTheTermPartAndEveryReceivable)
{
    setSwitches({"VERIF_CLI_LIMITE"});
    addCliente({.codigo = 20, .nome = QStringLiteral("LIMITE"), .limite = money("1000")});
    addCliente({.codigo = 21, .nome = QStringLiteral("SEM LIMITE"), .limite = money("0")});
    addConta(20, diasAtras(-10), "500");
    addConta(20, diasAtras(-40), "300", QStringLiteral("S"));
    addConta(21, diasAtras(-10), "90000");

    EXPECT_FALSE(check(20, "200").restricao) << "800 open and 200 reach the limit exactly";
    const dav::CreditCheck acima = check(20, "200.01");
    EXPECT_EQ(acima.linhas, QStringList({QStringLiteral("- Limite de Compras R$ 1000") + kDez +
                                             QStringLiteral(" Total Notas + compra:    1000,01") + kDez +
                                             QStringLiteral("Total excedido:       0,01"),
                                         kSep}));
    EXPECT_TRUE(acima.restricao);
    EXPECT_FALSE(check(21, "5000").restricao) << "a limit of 0 is no limit";
}

TEST_F(CreditCheckTest, NotesOverdueBeyondTheToleranceBlockTheCustomer)
{
    setSwitches({"VERIF_CLI_NOTAS"});
    addCliente({.codigo = 30, .nome = QStringLiteral("TRINTA")});
    addCliente({.codigo = 31, .nome = QStringLiteral("TRINTA E UM")});
    addConta(30, diasAtras(30), "50");
    addConta(30, diasAtras(60), "80", QStringLiteral("S"));
    addConta(31, diasAtras(31), "50");

    const dav::CreditCheck trinta = check(30);
    EXPECT_FALSE(trinta.bloqueado);
    EXPECT_TRUE(trinta.linhas.isEmpty());
    const dav::CreditCheck trintaEUm = check(31);
    EXPECT_TRUE(trintaEUm.bloqueado);
    EXPECT_TRUE(trintaEUm.restricao);
    EXPECT_EQ(trintaEUm.linhas, QStringList({QStringLiteral("- Cliente com Notas vencidas !"), kSep}));
}

TEST_F(CreditCheckTest, NinetyDaysWithoutADavAreAFindingForACustomerWhoEverBought)
{
    setSwitches({"BLOQ_90D"});
    addCliente({.codigo = 40, .nome = QStringLiteral("SUMIDO"), .razSocial = QStringLiteral("SUMIDO LTDA"),
                .dataCompra = diasAtras(120)});
    addCliente({.codigo = 41, .nome = QStringLiteral("NUNCA COMPROU")});
    addCliente({.codigo = 42, .nome = QStringLiteral("FREGUES"), .dataCompra = diasAtras(120)});
    addVenda(900, 42, diasAtras(90));
    addVenda(901, 40, diasAtras(91));

    const dav::CreditCheck sumido = check(40);
    EXPECT_TRUE(sumido.restricao);
    EXPECT_EQ(sumido.linhas, QStringList{QStringLiteral("- Não compra a mais de 90 dias, verificar Cadastro !")});
    EXPECT_EQ(sumido.aviso90Dias.split('\r'),
              QStringList({QString(), QStringLiteral("     Cliente não compra a mais de 90 dias,  VERIFICAR CADASTRO!       "),
                           QStringLiteral("                  Pesquisado de: 13/12/2024 até  13/03/2025  "),
                           QStringLiteral("     ======================================            "),
                           QStringLiteral("                                     Dados do Cliente                      "),
                           QStringLiteral("     Codigo.........: 40"), QStringLiteral("     Raz Social/Nome: SUMIDO"),
                           QStringLiteral("     Nome Fantasia..: SUMIDO LTDA"),
                           QStringLiteral("     Cpf............: 529.982.247-25"),
                           QStringLiteral("     End............: RUA DOS IPÊS, 45"),
                           QStringLiteral("     Bairro.........: CENTRO"),
                           QStringLiteral("     Cidade.........: BELO HORIZONTE"),
                           QStringLiteral("     Estado.........: MG"), QStringLiteral("     Cep............: 30180-100"),
                           QStringLiteral("     Tel............: (31) 3333-0000")}));
    EXPECT_FALSE(check(41).restricao) << "never bought";
    EXPECT_FALSE(check(42).restricao) << "a DAV 90 days ago counts";

    dav::vModeloDAV = QStringLiteral("PDV");
    const dav::CreditCheck pdv = check(40);
    EXPECT_TRUE(pdv.restricao);
    EXPECT_TRUE(pdv.linhas.isEmpty()) << "the barcode layout keeps the line out of the list";
}

TEST_F(CreditCheckTest, WithoutDetailsTheListKeepsTheChequeSeparatorTheNinetyDayLineAndTheManagerLine)
{
    setSwitch(QStringLiteral("DETAL_DAV_SIT"), QStringLiteral("NAO"));
    setSwitches({"TRAVARCLIBLOQ", "VERIF_CLI_CHEQUE", "BLOQ_90D"});
    addCliente({.codigo = 50, .nome = QStringLiteral("DEVEDOR"), .bloquear = QStringLiteral("BLOQUEADO"),
                .dataCompra = diasAtras(100)});
    addCheque(50, diasAtras(2), "40", QStringLiteral("DEVOLVIDO"));

    const dav::CreditCheck r = check(50);
    EXPECT_EQ(r.linhas, QStringList({kSep, QStringLiteral("- Não compra a mais de 90 dias, verificar Cadastro !"),
                                     QStringLiteral("- INFORME A GERENCIA!")}));
    EXPECT_TRUE(r.restricao);
}

TEST_F(CreditCheckTest, TheLastPurchaseStampIsToday)
{
    addCliente({.codigo = 60, .nome = QStringLiteral("COMPRADOR"), .dataCompra = diasAtras(300)});

    fb::Transaction tx(dm.IBDatabaseGolm(), fb::TxOptions::readCommitted());
    dav::AtualizarDataCompra_Cliente(tx, QStringLiteral("60"), QStringLiteral("01/01/2000"));
    EXPECT_EQ(dav::vPosicao, "POS4621");
    EXPECT_THROW(dav::AtualizarDataCompra_Cliente(tx, QStringLiteral("6O"), {}), std::exception);
    tx.commit();
    EXPECT_EQ(row(QStringLiteral("SELECT DATACOMPRA FROM CLIENTES WHERE CODIGO = 60"))->value(0).asDate(),
              kHojeCliente);
}

}  // namespace
