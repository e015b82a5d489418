// The rows that a settlement of each mode leaves in the suite database.
#include "acerto/core/program/state.h"
#include "platform/fb/value.h"
#include "tests/acerto/writes/writesfixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using acerto::CampoAcerto;
using acerto::RespostaAcerto;
using acerto::Settlement;

class Modes : public WritesTest {};

TEST_F(Modes, QuitarRecordsTheSettlementCopiesAndDeletesTheReceivables)
{
    const std::vector<int> keys = threeReceivables();
    const Settlement a = quitar(keys, "90.00");

    const RespostaAcerto r = writes.ConfirmaQuitar(a);

    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.numero, 1);
    EXPECT_EQ(acerto::vNumContrecQuit, 1);
    const fb::Row q = *row(QStringLiteral("SELECT * FROM CONTREC_QUIT"));
    EXPECT_EQ(q["NREG"].asInt64(), 1);
    EXPECT_EQ(q["CODCLI"].asString(), QStringLiteral("77"));
    EXPECT_EQ(q["NOMECLI"].asString(), kNomeCliente);
    EXPECT_EQ(q["OPERACAO"].asString(), QStringLiteral("Q"));
    EXPECT_EQ(q["DATABAIXA"].asDate(), hoje());
    EXPECT_EQ(q["HORA_ACERTO"].asTime(), QTime(10, 30));
    EXPECT_EQ(q["CODFUNC"].asString(), QStringLiteral("12"));
    EXPECT_EQ(q["IR_CAIXA"].asString(), QStringLiteral("S"));
    EXPECT_EQ(q["IR_COMISSAO"].asString(), QStringLiteral("S"));
    EXPECT_EQ(q["TOTALNOTAS"].asCurrency(), money("100"));
    EXPECT_EQ(q["JUROS"].asCurrency(), money("0"));
    EXPECT_EQ(q["DESCONTO"].asCurrency(), money("10"));
    EXPECT_EQ(q["ACRESCIMO"].asCurrency(), money("0"));
    EXPECT_EQ(q["TOTAL"].asCurrency(), money("100"));
    EXPECT_EQ(q["VRRECEBIDO"].asCurrency(), money("90"));
    EXPECT_TRUE(q["REST_C_JUROS"].isNull());
    EXPECT_TRUE(q["VRRESTANTE"].isNull());
    EXPECT_TRUE(q["DATARESTANTE"].isNull());
    EXPECT_EQ(q["OBS"].asString(), QStringLiteral("PAGO NO BALCÃO"));
    EXPECT_EQ(q["DINHEIRO"].asCurrency(), money("90"));
    EXPECT_EQ(q["CARTAO"].asCurrency(), money("0"));
    EXPECT_EQ(q["CHEQUE"].asCurrency(), money("0"));
    EXPECT_EQ(q["BOLETO"].asCurrency(), money("0"));
    EXPECT_EQ(q["VERSAO"].asString(), QStringLiteral("v 1.0.7.2"));
    EXPECT_TRUE(q["P_VALOR"].isNull());
    EXPECT_TRUE(q["HISTORICO"].isNull());

    const std::vector<fb::Row> pagos = rows(QStringLiteral("SELECT * FROM FORPGTO"));
    ASSERT_EQ(pagos.size(), 1u);
    const fb::Row &f = pagos[0];
    EXPECT_EQ(f["ID_CONTROLE"].asInt64(), 1);
    EXPECT_EQ(f["DESCRICAO_CONTROLE"].asString(), QStringLiteral("Dinheiro"));
    EXPECT_EQ(f["DAV"].asInt64(), 0);
    EXPECT_EQ(f["VALOR"].asCurrency(), money("90"));
    EXPECT_EQ(f["DATA"].asDate(), hoje());
    EXPECT_EQ(f["ID_CONDPGTO"].asInt64(), 1);
    EXPECT_EQ(f["ORIGEM"].asString(), QStringLiteral("ACERTO"));
    EXPECT_EQ(f["NLANC_CONTREC"].asInt64(), 1);
    EXPECT_EQ(f["NCONTA"].asInt64(), 0);

    // Due 10/05 paid on 15/05: 5 days late; due 20/05: 5 days early.
    const std::vector<fb::Row> copias = rows(QStringLiteral("SELECT * FROM NOTAS_PG ORDER BY CONTLANC"));
    ASSERT_EQ(copias.size(), 3u);
    const int atraso[] = {5, -5, 0};
    const char *valores[] = {"40", "35", "25"};
    for (size_t i = 0; i < copias.size(); ++i) {
        const fb::Row &n = copias[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(n["NLANC_CONTREC"].asInt64(), 1);
        EXPECT_EQ(n["QTDEDIAPG"].asInt64(), atraso[i]);
        EXPECT_EQ(n["VALOR"].asCurrency(), money(valores[i]));
        EXPECT_EQ(n["DATABAIXA"].asDate(), hoje());
        EXPECT_EQ(n["CODCLI"].asInt64(), kCliente);
        EXPECT_EQ(n["CODFUNC"].asInt64(), 3);
        EXPECT_EQ(n["NOMEFUNC"].asString(), QStringLiteral("VENDEDOR UM"));
        EXPECT_EQ(n["NTITULO"].asString(), QStringLiteral("NF1/1"));
        EXPECT_EQ(n["HISTORICO"].asString(), QStringLiteral("VENDA A PRAZO"));
        EXPECT_EQ(n["DATALANC"].asDate(), QDate(2026, 4, 1));
        EXPECT_TRUE(n["VRECEBIDO"].isNull());
    }
    EXPECT_EQ(copias[0]["NNOTA"].asString(), QStringLiteral("NF1"));
    EXPECT_EQ(copias[1]["DATAVENC"].asDate(), QDate(2026, 5, 20));
    EXPECT_TRUE(openKeys().empty());
    EXPECT_EQ(count(QStringLiteral("BANC")) + count(QStringLiteral("CHEQUE_PRE")), 0);
    EXPECT_TRUE(dialogs->shown().empty());
}

struct RestCase {
    int marked;
    const char *nnota;  // of the rest
};

class DeuPorConta : public WritesTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(DeuPorConta, TheRestBecomesOneReceivable)
{
    const std::vector<int> keys = threeReceivables();
    Settlement a = deuPorConta(std::vector<int>(keys.begin(), keys.begin() + GetParam().marked), "30.00");
    // The settlement date differs from today: the copies take today's.
    a.dataBaixa = QDate(2026, 5, 14);
    acerto::vCodFuncNota = QStringLiteral("3");

    ASSERT_TRUE(writes.ConfirmaDeuPorConta(a).ok);

    const fb::Row q = *row(QStringLiteral("SELECT * FROM CONTREC_QUIT"));
    EXPECT_EQ(q["OPERACAO"].asString(), QStringLiteral("D"));
    EXPECT_EQ(q["DATABAIXA"].asDate(), QDate(2026, 5, 14));
    EXPECT_EQ(q["VRRECEBIDO"].asCurrency(), money("30"));
    EXPECT_EQ(q["REST_C_JUROS"].asString(), QStringLiteral("NAO"));
    EXPECT_EQ(q["VRRESTANTE"].asCurrency(), a.totalNotas - money("30"));
    EXPECT_EQ(q["DATARESTANTE"].asDate(), QDate(2026, 6, 15));
    EXPECT_TRUE(q["DESCONTO"].isNull());
    EXPECT_TRUE(q["ACRESCIMO"].isNull());
    EXPECT_EQ(q["DINHEIRO"].asCurrency(), money("30"));

    const fb::Row f = *row(QStringLiteral("SELECT * FROM FORPGTO"));
    EXPECT_TRUE(f["NCONTA"].isNull());

    const std::vector<fb::Row> novas = rows(QStringLiteral("SELECT * FROM CONTREC WHERE CONTREC_QUIT IS NOT NULL"));
    ASSERT_EQ(novas.size(), 1u);
    const fb::Row &resto = novas[0];
    EXPECT_EQ(resto["OPERACAO"].asString(), QStringLiteral("RESTANTE"));
    EXPECT_EQ(resto["NTITULO"].asString(), QStringLiteral("RESTANTE"));
    EXPECT_EQ(resto["NNOTA"].asString(), QString::fromLatin1(GetParam().nnota));
    EXPECT_EQ(resto["CODFUNC"].asInt64(), 3);
    EXPECT_EQ(resto["CODCLI"].asInt64(), kCliente);
    EXPECT_EQ(resto["DATALANC"].asDate(), hoje());
    EXPECT_EQ(resto["DATAVENC"].asDate(), QDate(2026, 6, 15));
    EXPECT_EQ(resto["VALOR"].asCurrency(), a.totalNotas - money("30"));
    EXPECT_EQ(resto["VALORINICIAL"].asCurrency(), resto["VALOR"].asCurrency());
    EXPECT_EQ(resto["HISTORICO"].asString(), QString());
    EXPECT_EQ(resto["CONTREC_QUIT"].asInt64(), 1);
    EXPECT_TRUE(resto["VALOR_JUROS"].isNull());

    const std::vector<fb::Row> copias = rows(QStringLiteral("SELECT DATABAIXA, QTDEDIAPG FROM NOTAS_PG"));
    ASSERT_EQ(copias.size(), size_t(GetParam().marked));
    EXPECT_EQ(copias[0]["DATABAIXA"].asDate(), hoje());
    EXPECT_EQ(copias[0]["QTDEDIAPG"].asInt64(), 4);
    EXPECT_EQ(openKeys().size(), size_t(3 - GetParam().marked + 1));
    EXPECT_EQ(acerto::vCodFuncNota, QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Marked, DeuPorConta, ::testing::Values(RestCase{1, "NF1"}, RestCase{2, ""}));

TEST_F(Modes, AnEmptyRestIsWorkedOutAndNothingIsWritten)
{
    const std::vector<int> keys = {addReceivable({QDate(2026, 5, 10), "40.00"})};
    exec(QStringLiteral("UPDATE CONTREC SET VALOR_JUROS = 41"));
    Settlement a = deuPorConta(keys, "30.00");
    a.vlrRestante.reset();

    struct Case {
        const char *escolha;
        const char *mostrada;
        const char *resto;
    };
    for (const Case &c : {Case{"", "NAO", "10"}, Case{"NAO", "NAO", "10"}, Case{"SIM", "SIM", "11"}}) {
        SCOPED_TRACE(c.escolha);
        a.restComJuros = QString::fromLatin1(c.escolha);
        const RespostaAcerto r = writes.ConfirmaDeuPorConta(a);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.foco, CampoAcerto::DataRestante);
        EXPECT_EQ(r.restComJuros, QString::fromLatin1(c.mostrada));
        EXPECT_EQ(r.vlrRestante, money(c.resto));
    }
    EXPECT_EQ(settlementRows(), 0);
    EXPECT_FALSE(auxRow(QStringLiteral("NUM_CONTREC_QUIT")));
    EXPECT_EQ(openKeys(), keys);
}

TEST_F(Modes, ARestDueBeforeTodayOrOnNoDateIsRefused)
{
    struct Case {
        std::optional<QDate> vencimento;
        bool grava;
    };
    const Case cases[] = {{std::nullopt, false}, {hoje().addDays(-1), false}, {QDate(2020, 1, 1), false},
                          {hoje(), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vencimento ? c.vencimento->toString(Qt::ISODate).toStdString() : "none");
        Settlement a = deuPorConta({addReceivable({QDate(2026, 5, 10), "40.00"})}, "30.00");
        a.dataRestante = c.vencimento;
        const size_t vistas = dialogs->shown().size();
        const int64_t erros = count(QStringLiteral("ERROS"));

        const RespostaAcerto r = writes.ConfirmaDeuPorConta(a);

        EXPECT_EQ(r.ok, c.grava);
        if (c.grava) continue;
        EXPECT_EQ(r.foco, CampoAcerto::DataRestante);
        ASSERT_EQ(dialogs->shown().size(), vistas + 1);
        EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("::: Data Inválida :::"));
        EXPECT_EQ(dialogs->shown().back().text,
                  QStringLiteral("Verifique a data escolhida em seu calendário e tente novamente."));
        EXPECT_EQ(count(QStringLiteral("ERROS")), erros + 1);
        EXPECT_EQ(settlementRows(), 0);
    }
}

TEST_F(Modes, EmptyFieldsAreFocusedAndNothingIsWritten)
{
    const std::vector<int> keys = threeReceivables();
    struct Case {
        const char *nome;
        Settlement acerto;
        CampoAcerto foco;
    };
    std::vector<Case> cases;
    auto com = [](Settlement a, auto &&mudar) {
        mudar(a);
        return a;
    };
    for (const Settlement &base : {quitar(keys, "90.00"), deuPorConta(keys, "30.00"), financiar(keys, 3)}) {
        cases.push_back({"funcionario", com(base, [](Settlement &a) { a.codFunc = QStringLiteral(" "); }),
                         CampoAcerto::CodFunc});
        cases.push_back({"senha", com(base, [](Settlement &a) { a.senhaEmBranco = true; }), CampoAcerto::SenhaFunc});
    }
    for (const Settlement &base : {quitar(keys, "90.00"), deuPorConta(keys, "30.00")})
        cases.push_back({"recebido", com(base, [](Settlement &a) { a.vlrRecebido.reset(); }), CampoAcerto::VlrRecebido});
    const Settlement f = financiar(keys, 3);
    cases.push_back({"parcelas", com(f, [](Settlement &a) { a.nParcelas.clear(); }), CampoAcerto::NParcelas});
    cases.push_back({"reajuste", com(f, [](Settlement &a) { a.vlrReajuste.reset(); }), CampoAcerto::VlrReajuste});
    cases.push_back({"vencimento", com(f, [](Settlement &a) { a.primeiroVenc.clear(); }), CampoAcerto::PrimeiroVenc});

    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.nome) + ' ' + char(c.acerto.modo));
        const RespostaAcerto r = c.acerto.modo == acerto::ModoAcerto::Quitar        ? writes.ConfirmaQuitar(c.acerto)
                                 : c.acerto.modo == acerto::ModoAcerto::DeuPorConta ? writes.ConfirmaDeuPorConta(c.acerto)
                                                                                    : writes.ConfirmaFinanciamento(c.acerto);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.foco, c.foco);
    }
    EXPECT_EQ(settlementRows(), 0);
    EXPECT_EQ(openKeys(), keys);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(Modes, FinanciarRecordsTheInstalmentsAndNoMoney)
{
    const std::vector<int> keys = threeReceivables();
    const Settlement a = financiar(keys, 3);

    ASSERT_TRUE(writes.ConfirmaFinanciamento(a).ok);

    const fb::Row q = *row(QStringLiteral("SELECT * FROM CONTREC_QUIT"));
    EXPECT_EQ(q["OPERACAO"].asString(), QStringLiteral("F"));
    EXPECT_EQ(q["TOTALNOTAS"].asCurrency(), money("100"));
    EXPECT_EQ(q["TOTAL"].asCurrency(), money("100"));
    EXPECT_EQ(q["P_VALOR"].asCurrency(), money("100"));
    EXPECT_EQ(q["P_VRREAJUSTADO"].asCurrency(), money("110"));
    EXPECT_EQ(q["P_NPARCELA"].asString(), QStringLiteral("3"));
    EXPECT_EQ(q["P_REAJUSTE"].asCurrency(), money("10"));
    for (const char *vazia : {"IR_CAIXA", "IR_COMISSAO", "JUROS", "DESCONTO", "VRRECEBIDO", "OBS", "P_DATA1", "P_VALOR15"})
        EXPECT_TRUE(q[vazia].isNull()) << vazia;
    const QStringList linhas = q["HISTORICO"].asString().split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("DATA   VALOR"), QStringLiteral("14/06/2026   36,67"),
                                   QStringLiteral("14/07/2026   36,67"), QStringLiteral("13/08/2026   36,66")}));

    const std::vector<fb::Row> parcelas =
        rows(QStringLiteral("SELECT * FROM CONTREC WHERE NTITULO = 'FINANCIADO' ORDER BY DATAVENC"));
    ASSERT_EQ(parcelas.size(), 3u);
    for (size_t i = 0; i < parcelas.size(); ++i) {
        const fb::Row &p = parcelas[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p["DATAVENC"].asDate(), a.parcelas[i].vencimento);
        EXPECT_EQ(p["VALOR"].asCurrency(), a.parcelas[i].valor);
        EXPECT_EQ(p["CONTREC_QUIT"].asInt64(), 1);
        EXPECT_EQ(p["CODFUNC"].asInt64(), 12);
        EXPECT_TRUE(p["OPERACAO"].isNull());
        EXPECT_TRUE(p["NNOTA"].isNull());
    }
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 3);
    EXPECT_EQ(count(QStringLiteral("NOTAS_PG")), 3);
    for (const char *nenhuma : {"FORPGTO", "BANC", "CHEQUE_PRE", "LANCFUNC", "MOVDIAFU"})
        EXPECT_EQ(count(QString::fromLatin1(nenhuma)), 0) << nenhuma;
}

// A column a mode does not write takes the table's default; a column it
// names with no value stays null.
TEST_F(Modes, ColumnsLeftOutOfAModeTakeTheirDefault)
{
    for (const char *coluna : {"DINHEIRO", "P_VALOR", "P_VRREAJUSTADO", "JUROS"})
        exec(QStringLiteral("ALTER TABLE CONTREC_QUIT ALTER %1 SET DEFAULT 99").arg(QString::fromLatin1(coluna)));
    const std::vector<int> keys = threeReceivables();
    ASSERT_TRUE(writes.ConfirmaQuitar(quitar({keys[0]}, "40.00")).ok);
    ASSERT_TRUE(writes.ConfirmaFinanciamento(financiar({keys[1]}, 2)).ok);

    const fb::Row q = *row(QStringLiteral("SELECT * FROM CONTREC_QUIT WHERE OPERACAO = 'Q'"));
    EXPECT_EQ(q["P_VALOR"].asCurrency(), money("99"));
    EXPECT_TRUE(q["P_VRREAJUSTADO"].isNull());
    const fb::Row f = *row(QStringLiteral("SELECT * FROM CONTREC_QUIT WHERE OPERACAO = 'F'"));
    EXPECT_EQ(f["DINHEIRO"].asCurrency(), money("99"));
    EXPECT_TRUE(f["JUROS"].isNull());
}

TEST_F(Modes, ChequesTakeDistinctCodesPastTheHighest)
{
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO, VALOR) VALUES (10, 5)"));
    Settlement a = quitar(threeReceivables(), "100.00", QStringLiteral("Cheque"));
    a.desconto = text::Currency();
    a.valorCheque = money("100");
    a.cheques = {{QStringLiteral("000123"), QDate(2026, 6, 15), money("50")},
                 {QStringLiteral("  "), std::nullopt, money("50")},
                 {QStringLiteral("000125"), QDate(2026, 8, 15), std::nullopt}};

    ASSERT_TRUE(writes.ConfirmaQuitar(a).ok);

    const std::vector<fb::Row> cheques =
        rows(QStringLiteral("SELECT * FROM CHEQUE_PRE WHERE ORIGEM = 'ACERTO' ORDER BY CODIGO"));
    ASSERT_EQ(cheques.size(), 2u);
    EXPECT_EQ(cheques[0]["CODIGO"].asInt64(), 11);
    EXPECT_EQ(cheques[1]["CODIGO"].asInt64(), 12);
    EXPECT_EQ(cheques[0]["NCHEQUE"].asString(), QStringLiteral("000123"));
    EXPECT_EQ(cheques[0]["DATAVENC"].asDate(), QDate(2026, 6, 15));
    EXPECT_EQ(cheques[0]["VALOR"].asCurrency(), money("50"));
    EXPECT_EQ(cheques[0]["CODCLI"].asInt64(), kCliente);
    EXPECT_EQ(cheques[0]["CLIENTE"].asString(), kNomeCliente);
    EXPECT_EQ(cheques[0]["DATARECEBI"].asDate(), hoje());
    EXPECT_EQ(cheques[0]["SITUACAO_CHEQUE"].asString(), QStringLiteral("CHEQUE-PRE"));
    EXPECT_EQ(cheques[0]["CODLANC_ORIGEM"].asInt64(), 1);
    EXPECT_EQ(cheques[0]["DAV"].asInt64(), 0);
    EXPECT_TRUE(cheques[1]["NCHEQUE"].isNull());
    EXPECT_TRUE(cheques[1]["DATAVENC"].isNull());
    EXPECT_EQ(row(QStringLiteral("SELECT CHEQUE FROM CONTREC_QUIT"))->value(0).asCurrency(), money("100"));
}

struct BancCase {
    acerto::ModoAcerto modo;
    const char *conciliacao;
    const char *conta;
    bool escrito;   // the settlement is written
    int bancRows;
    bool erro1684;
};

class Banco : public WritesTest, public ::testing::WithParamInterface<BancCase> {};

TEST_P(Banco, ABankRowFollowsAPaymentToAnAccount)
{
    const BancCase &c = GetParam();
    setSwitch(QStringLiteral("CONCILIACAO_BANCO"), QString::fromLatin1(c.conciliacao));
    const std::vector<int> keys = threeReceivables();
    Settlement a = c.modo == acerto::ModoAcerto::Quitar ? quitar(keys, "90.00") : deuPorConta(keys, "90.00");
    a.pagamentos[0].conta = QString::fromLatin1(c.conta);

    const RespostaAcerto r =
        c.modo == acerto::ModoAcerto::Quitar ? writes.ConfirmaQuitar(a) : writes.ConfirmaDeuPorConta(a);

    EXPECT_EQ(r.ok, c.escrito);
    EXPECT_EQ(count(QStringLiteral("CONTREC_QUIT")), c.escrito ? 1 : 0);
    EXPECT_EQ(count(QStringLiteral("BANC")), c.bancRows);
    if (c.bancRows) {
        const fb::Row b = *row(QStringLiteral("SELECT * FROM BANC"));
        EXPECT_EQ(b["CODIGO"].asInt64(), 0);
        EXPECT_EQ(b["DATALANC"].asDate(), hoje());
        EXPECT_EQ(b["DATAVENC"].asDate(), hoje());
        EXPECT_EQ(b["DEBCRED"].asString(), QStringLiteral("CREDITO"));
        EXPECT_EQ(b["OPERACAO"].asString(), QStringLiteral("ACERTO"));
        EXPECT_EQ(b["DESCRICAO"].asString(), QStringLiteral("RECEBIMENTO A VISTA"));
        EXPECT_EQ(b["CONTA"].asString(), QStringLiteral("7"));
        EXPECT_EQ(b["CRED"].asCurrency(), money("90"));
        EXPECT_EQ(b["NCHEQUE"].asString(), QString());
    }
    const bool mostrou1684 = !dialogs->shown().empty() && dialogs->shown()[0].title == QStringLiteral(":: ERRO 1684 :::");
    EXPECT_EQ(mostrou1684, c.erro1684);
    if (c.erro1684) {
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Erro Banc"));
        EXPECT_EQ(lastErrorMarker(), QStringLiteral("POS3716"));
    }
}

using acerto::ModoAcerto;
INSTANTIATE_TEST_SUITE_P(
    Contas, Banco,
    ::testing::Values(BancCase{ModoAcerto::Quitar, "SIM", "", true, 0, false},
                      BancCase{ModoAcerto::Quitar, "SIM", "0", true, 0, false},
                      BancCase{ModoAcerto::Quitar, "SIM", "7", true, 1, false},
                      BancCase{ModoAcerto::Quitar, "NAO", "7", true, 0, false},
                      BancCase{ModoAcerto::DeuPorConta, "SIM", "7", true, 1, false},
                      // Mode D writes no account number of its own: only the bank row fails.
                      BancCase{ModoAcerto::DeuPorConta, "SIM", "x", true, 0, true},
                      // Mode Q's payment row takes the account as a number and fails first.
                      BancCase{ModoAcerto::Quitar, "SIM", "x", false, 0, false}));

TEST_F(Modes, TheProbeAddsAMissingColumnBeforeTheSettlement)
{
    exec(QStringLiteral("ALTER TABLE CONTREC_QUIT DROP DINHEIRO"));
    // A database that refuses the change keeps every settlement from being written.
    exec(QStringLiteral("CREATE EXCEPTION TESTE_DDL 'alteração recusada'"));
    exec(QStringLiteral("CREATE TRIGGER TESTE_SEM_DDL BEFORE ALTER TABLE AS BEGIN EXCEPTION TESTE_DDL; END"));
    // An attachment takes the database's DDL triggers when it is made, as
    // the program does when it reconnects after a settlement.
    dm.attach(database.params());
    const std::vector<int> keys = threeReceivables();
    const Settlement a = quitar(keys, "90.00");

    writes.Verificador_de_Campos();
    EXPECT_FALSE(writes.ConfirmaQuitar(a).ok);
    EXPECT_EQ(settlementRows(), 0);
    EXPECT_EQ(openKeys(), keys);

    exec(QStringLiteral("DROP TRIGGER TESTE_SEM_DDL"));
    dm.attach(database.params());
    const int64_t erros = count(QStringLiteral("ERROS"));
    ASSERT_TRUE(writes.ConfirmaQuitar(a).ok);

    EXPECT_EQ(row(QStringLiteral("SELECT DINHEIRO FROM CONTREC_QUIT"))->value(0).asCurrency(), money("90"));
    const fb::Row erro = *row(QStringLiteral("SELECT FIRST 1 MSN FROM ERROS ORDER BY ID DESC"));
    EXPECT_EQ(count(QStringLiteral("ERROS")), erros + 1);
    EXPECT_TRUE(erro.value(0).asString().contains(QStringLiteral("DINHEIRO"))) << erro.value(0).asString().toStdString();
}

TEST_F(Modes, AReceivableSettledElsewhereRefusesTheSettlement)
{
    struct Case {
        const char *nome;
        const char *mudanca;  // what happened to the second receivable meanwhile
    };
    for (const Case &c : {Case{"apagada", "DELETE FROM CONTREC WHERE CONTLANC = ?"},
                          Case{"baixada", "UPDATE CONTREC SET PREVBAIXA = 'BAIXA' WHERE CONTLANC = ?"},
                          Case{"zerada", "UPDATE CONTREC SET VALOR = 0 WHERE CONTLANC = ?"}}) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM CONTREC"));
        const std::vector<int> keys = threeReceivables();
        const Settlement a = quitar(keys, "90.00");
        exec(QString::fromLatin1(c.mudanca), {int64_t{keys[1]}});
        const size_t mostrados = dialogs->shown().size();

        EXPECT_FALSE(writes.ConfirmaQuitar(a).ok);

        ASSERT_EQ(dialogs->shown().size(), mostrados + 1);
        EXPECT_EQ(dialogs->shown().back().text,
                  QStringLiteral("Conta %1 já foi acertada em outra estação, VERIFIQUE!").arg(keys[1]));
        EXPECT_EQ(settlementRows(), 0);
        EXPECT_EQ(count(QStringLiteral("CONTREC")), QString::fromLatin1(c.nome) == QLatin1String("apagada") ? 2 : 3);
        EXPECT_EQ(lastErrorMarker(), QStringLiteral("pos2045"));
    }
}

}  // namespace
