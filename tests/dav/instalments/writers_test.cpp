// The rows a saved sale's term and cheque parts leave in the database:
// PARCELAS and CONTREC by the send rules, CHEQUE_PRE and PARCELAS_CHEQUE,
// read back after the save's transaction commits.
#include "dav/core/datamodule/transactions.h"
#include "dav/core/sale/chequeswriter.h"
#include "dav/core/sale/receivableswriter.h"
#include "platform/fb/transaction.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <QStringList>

namespace {

using dav::VendaParcelada;

const QDate kHoje(2026, 3, 10);

VendaParcelada venda(const QString &operacao = QStringLiteral("V"), const QString &status = QStringLiteral("FECHADO"))
{
    VendaParcelada v;
    v.numDav = 1532;
    v.statusDav = status;
    v.operacao = operacao;
    v.codCliente = QStringLiteral("12");
    v.nomeCliente = QStringLiteral("  MARIA DA SILVA  ");
    v.codVendedor = QStringLiteral("3");
    v.nomeVendedor = QStringLiteral("JOSE");
    v.somaPrazo = money("100");
    v.abaParcelas = true;
    v.parcelas = {{"30", "09/04/2026", "33,33"}, {"60", "09/05/2026", "33,33"}, {"90", "08/06/2026", "33,34"}};
    return v;
}

class WritersTest : public DavTest {
protected:
    WritersTest() : DavTest(QDateTime(kHoje, QTime(9, 15, 30))) {}

    // The save's transaction around one writer, committed when it succeeds,
    // with the keys drawn before it as the save draws them.
    template <class Writer>
    void save(Writer write, VendaParcelada v)
    {
        const auto keys = shared::drawNumbers(dm.IBDatabaseGolm(), dav::fontesDasChaves(v));
        v.nregParcelas = keys[0];
        v.codigosCheque = keys[1];
        fb::Transaction tx(dm.IBDatabaseGolm(), dav::txOptions(dav::TxKind::General));
        write(tx, dm, v);
        tx.commit();
    }
    void sendReceivables(const VendaParcelada &v) { save(dav::EnviaContasReceber, v); }
    void sendCheques(const VendaParcelada &v) { save(dav::EnviaControleCheque, v); }

    // CONF of the DAV's PARCELAS rows, in NREG order: "<_" ...
    QString confs(int ndav = 1532)
    {
        QString all;
        for (const fb::Row &r : rows(QStringLiteral("SELECT CONF FROM PARCELAS WHERE NDAV = ? ORDER BY NREG"),
                                     {int64_t{ndav}}))
            all += r["CONF"].asString();
        return all;
    }
};

TEST_F(WritersTest, SendRulesDecideTheInstalmentsAndReceivables)
{
    struct Case {
        const char *name;
        const char *operacao;
        const char *status;
        bool perguntaEnvio;
        const char *envio;
        bool supermercado;
        bool envContrec;
        bool abaParcelas;
        const char *confs;
        int contrec;
    };
    const Case cases[] = {
        {"closed sale, switch on", "V", "FECHADO", false, "", false, true, true, "<<<", 3},
        {"closed sale, switch off", "V", "FECHADO", false, "", false, false, true, "___", 0},
        {"open DAV", "V", "ABERTO", false, "", false, true, true, "___", 0},
        {"seller answered NAO", "V", "FECHADO", true, "NAO", false, true, true, "", 0},
        {"seller answered SIM", "V", "FECHADO", true, "SIM", false, false, true, "<<<", 3},
        {"NAO in supermarket mode", "V", "FECHADO", true, "NAO", true, true, true, "___", 0},
        {"return", "3", "FECHADO", false, "", false, true, true, "<<<", 3},
        {"transfer", "T", "FECHADO", false, "", false, true, true, "<<<", 3},
        {"conditional sale", "C", "ABERTO", true, "NAO", false, true, true, "<<<", 0},
        {"estimate", "O", "ABERTO", false, "", false, true, true, "", 0},
        {"R", "R", "ABERTO", false, "", false, true, true, "", 0},
        {"whole term, closed", "V", "FECHADO", false, "", true, true, false, "<", 1},
        {"whole term, open DAV", "V", "ABERTO", false, "", true, true, false, "_", 0},
        {"whole term, switch off", "V", "FECHADO", false, "", true, false, false, "_", 0},
    };
    int ndav = 100;
    for (const Case &c : cases) {
        VendaParcelada v = venda(QString::fromUtf8(c.operacao), QString::fromUtf8(c.status));
        v.numDav = ++ndav;
        v.perguntaEnvio = c.perguntaEnvio;
        v.envio = QString::fromUtf8(c.envio);
        v.supermercado = c.supermercado;
        v.envContrec = c.envContrec;
        v.abaParcelas = c.abaParcelas;
        if (!c.abaParcelas) v.parcelas = {{"", "", ""}};
        sendReceivables(v);
        EXPECT_EQ(confs(ndav), QString::fromUtf8(c.confs)) << c.name;
        EXPECT_EQ(row(QStringLiteral("SELECT COUNT(*) AS N FROM CONTREC WHERE NDAV = ?"), {int64_t{ndav}})->value("N").asInt64(),
                  c.contrec)
            << c.name;
    }
}

TEST_F(WritersTest, InstalmentAndReceivableRowsCarryTheSale)
{
    VendaParcelada v = venda();
    v.envContrec = true;
    sendReceivables(v);

    const auto parcelas = rows(QStringLiteral("SELECT * FROM PARCELAS ORDER BY NREG"));
    ASSERT_EQ(parcelas.size(), 3u);
    const fb::Row &second = parcelas[1];
    EXPECT_EQ(second["NREG"].asInt64(), parcelas[0]["NREG"].asInt64() + 1);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_PARCELAS"))->value("SEQUENCIA").asInt64(), parcelas[2]["NREG"].asInt64());
    EXPECT_EQ(second["NDAV"].asInt64(), 1532);
    EXPECT_EQ(second["DATA"].asDate(), QDate(2026, 5, 9));
    EXPECT_EQ(second["VALOR"].asCurrency(), money("33.33"));
    EXPECT_EQ(second["TIPOPAR"].asString(), QStringLiteral("2"));
    EXPECT_EQ(second["QTDEDIA"].asString(), QStringLiteral("60"));
    EXPECT_EQ(second["DATALANC"].asDate(), kHoje);

    const auto contrec = rows(QStringLiteral("SELECT * FROM CONTREC ORDER BY CONTLANC"));
    ASSERT_EQ(contrec.size(), 3u);
    const fb::Row &last = contrec[2];
    for (const char *zero : {"ABATER", "CIMENTO", "COMISSAO", "DESCONTO", "JUROS", "VALOR_JUROS"})
        EXPECT_EQ(last[zero].asCurrency(), money("0")) << zero;
    EXPECT_EQ(last["COD_EMPRESA"].asInt64(), 0);
    EXPECT_EQ(last["CODCLI"].asInt64(), 12);
    EXPECT_EQ(last["CODFUNC"].asInt64(), 3);
    EXPECT_EQ(last["DATALANC"].asDate(), kHoje);
    EXPECT_EQ(last["DATAVENC"].asDate(), QDate(2026, 6, 8));
    EXPECT_EQ(last["HISTORICO"].asString(), QStringLiteral("DAV 1532"));
    EXPECT_EQ(last["HORA"].asTime(), QTime(9, 15, 30));
    EXPECT_EQ(last["NNOTA"].asString(), QStringLiteral("1532"));
    EXPECT_EQ(last["NDAV"].asInt64(), 1532);
    EXPECT_EQ(last["NOME"].asString(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(last["NOMEFUNC"].asString(), QStringLiteral("JOSE"));
    EXPECT_EQ(last["NTITULO"].asString(), QStringLiteral("1532/3"));
    EXPECT_EQ(last["OPERACAO"].asString(), QStringLiteral("Prazo"));
    EXPECT_EQ(last["VALOR"].asCurrency(), money("33.34"));
    EXPECT_EQ(last["VALORINICIAL"].asCurrency(), money("33.34"));
    EXPECT_EQ(last["ORIGEM"].asString(), QStringLiteral("DAV"));
}

TEST_F(WritersTest, WholeTermPartIsOneInstalmentInThirtyDays)
{
    VendaParcelada v = venda();
    v.abaParcelas = false;
    v.supermercado = true;
    v.envContrec = true;
    v.somaPrazo = money("-80");  // a return's credit
    v.parcelas = {{"", "", ""}};
    sendReceivables(v);

    const fb::Row parcela = *row(QStringLiteral("SELECT * FROM PARCELAS"));
    EXPECT_EQ(parcela["DATA"].asDate(), QDate(2026, 4, 9));
    EXPECT_EQ(parcela["VALOR"].asCurrency(), money("-80"));
    EXPECT_EQ(parcela["TIPOPAR"].asString(), QString());
    EXPECT_EQ(parcela["QTDEDIA"].asString(), QStringLiteral("30"));
    const fb::Row contrec = *row(QStringLiteral("SELECT * FROM CONTREC"));
    EXPECT_EQ(contrec["DATAVENC"].asDate(), QDate(2026, 4, 9));
    EXPECT_EQ(contrec["VALORINICIAL"].asCurrency(), money("-80"));
    EXPECT_EQ(contrec["NTITULO"].asString(), QStringLiteral("1532/1"));

    // Saved again after a reopen (the save deleted its PARCELAS rows): the receivable stays one.
    exec(QStringLiteral("DELETE FROM PARCELAS WHERE NDAV = 1532"));
    sendReceivables(v);
    EXPECT_EQ(confs(), QStringLiteral("_"));
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 1);
}

TEST_F(WritersTest, ReopenedDavSavedAgainKeepsOneReceivablePerInstalment)
{
    VendaParcelada v = venda();
    v.envContrec = true;
    sendReceivables(v);
    exec(QStringLiteral("DELETE FROM PARCELAS WHERE NDAV = 1532"));
    v.parcelas[2] = {"120", "08/07/2026", "33,34"};  // one due date moved
    sendReceivables(v);

    EXPECT_EQ(confs(), QStringLiteral("__<"));
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 4);
}

TEST_F(WritersTest, CounterWithoutANumberFailsTheSave)
{
    exec(QStringLiteral("CREATE EXCEPTION E_SEM_NUMERO 'counter refused'"));
    exec(QStringLiteral("CREATE TRIGGER TAB_AUXILIAR_REFUSE FOR TAB_AUXILIAR BEFORE INSERT OR UPDATE AS BEGIN "
                        "IF (NEW.TITULO = 'NUM_PARCELAS') THEN EXCEPTION E_SEM_NUMERO; END"));
    VendaParcelada v = venda();
    v.envContrec = true;
    EXPECT_ANY_THROW(sendReceivables(v));
    EXPECT_EQ(count(QStringLiteral("PARCELAS")), 0);
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 0);
}

TEST_F(WritersTest, ChequesOfAClosedSaleGetTheirOwnKeys)
{
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO, ORIGEM) VALUES (41, 'ACERTO')"));
    exec(QStringLiteral("INSERT INTO PARCELAS_CHEQUE (ID, NDOC) VALUES (9, 1)"));
    VendaParcelada v = venda();
    v.numDav = 77;
    v.cheques = {{"000101", "09/04/2026", "100,00"},
                 {"", "09/05/2026", "100,00"},
                 {"000103", "08/06/2026", "100,00"},
                 {"", "", ""}};
    sendCheques(v);

    const auto cheques = rows(QStringLiteral("SELECT * FROM CHEQUE_PRE WHERE DAV = 77 ORDER BY CODIGO"));
    ASSERT_EQ(cheques.size(), 3u);
    QStringList obs, numeros;
    for (const fb::Row &c : cheques) {
        obs << c["OBS"].asString();
        numeros << c["NCHEQUE"].asString();
    }
    EXPECT_EQ(obs, (QStringList{"77/1", "77/2", "77/3"}));
    EXPECT_EQ(numeros, (QStringList{"000101", "", "000103"}));
    EXPECT_EQ(cheques[0]["CODIGO"].asInt64(), 42);
    EXPECT_EQ(cheques[2]["CODIGO"].asInt64(), 44);
    const fb::Row &third = cheques[2];
    EXPECT_EQ(third["CODCLI"].asInt64(), 12);
    EXPECT_EQ(third["CLIENTE"].asString(), QStringLiteral("  MARIA DA SILVA  "));
    EXPECT_EQ(third["DATARECEBI"].asDate(), kHoje);
    EXPECT_EQ(third["DATAVENC"].asDate(), QDate(2026, 6, 8));
    EXPECT_EQ(third["VALOR"].asCurrency(), money("100"));
    EXPECT_EQ(third["ORIGEM"].asString(), QStringLiteral("DAV"));
    EXPECT_TRUE(third["MARCAR"].isNull());

    const auto parcelas = rows(QStringLiteral("SELECT * FROM PARCELAS_CHEQUE WHERE NDOC = 77 ORDER BY ID"));
    ASSERT_EQ(parcelas.size(), 3u);
    EXPECT_EQ(parcelas[0]["ID"].asInt64(), 10);
    EXPECT_EQ(parcelas[2]["ID"].asInt64(), 12);
    EXPECT_EQ(parcelas[1]["DATAVENC"].asDate(), QDate(2026, 5, 9));
    EXPECT_EQ(parcelas[1]["VALOR"].asCurrency(), money("100"));
    EXPECT_EQ(parcelas[1]["ORIGEM"].asString(), QStringLiteral("DAV"));
    EXPECT_EQ(parcelas[1]["DATALANC"].asDate(), kHoje);
}

TEST_F(WritersTest, ChequesAreWrittenOnlyForAClosedSale)
{
    for (const auto &[operacao, status] : {std::pair{"3", "FECHADO"}, std::pair{"V", "ABERTO"}, std::pair{"C", "ABERTO"}}) {
        VendaParcelada v = venda(QString::fromUtf8(operacao), QString::fromUtf8(status));
        v.cheques = {{"1", "09/04/2026", "250,00"}};
        sendCheques(v);
    }
    EXPECT_EQ(count(QStringLiteral("CHEQUE_PRE")), 0);
    EXPECT_EQ(count(QStringLiteral("PARCELAS_CHEQUE")), 0);

    VendaParcelada v = venda();
    v.cheques = {{"", "09/04/2026", "250,00"}};
    sendCheques(v);
    EXPECT_EQ(row(QStringLiteral("SELECT CODIGO FROM CHEQUE_PRE"))->value("CODIGO").asInt64(), 1);
}

}  // namespace
