// The save of a DAV on the suite database: the rows a sale leaves (header,
// payments, cash book, items, stock, ES, history), the rules for its status
// and amounts, the failures that leave nothing behind, a reopened DAV, and
// another station holding a row the save needs.
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/sale/save.h"
#include "dav/core/sale/saveitems.h"
#include "platform/fb/query.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using dav::SaleToSave;
using text::Currency;

const QDateTime kAgora(QDate(2026, 3, 15), QTime(10, 20, 30));

class SaveSale : public DavTest {
protected:
    SaveSale() : DavTest(kAgora)
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("M1"));
        insertProduct({.codigo = 10, .descricao = QStringLiteral("CANETA AZUL"), .pvenda = money("5"),
                        .pcusto = money("2"), .custoContab = money("2.5"), .est1 = money("10")});
        insertProduct({.codigo = 20, .descricao = QStringLiteral("KIT ESCOLAR"), .pvenda = money("30"),
                       .pcusto = money("12"), .est1 = money("4")});
        insertProduct({.codigo = 21, .descricao = QStringLiteral("CADERNO"), .pcusto = money("6"), .est1 = money("50")});
        insertProduct({.codigo = 22, .descricao = QStringLiteral("LAPIS"), .pcusto = money("1"), .est1 = money("40")});
        exec(QStringLiteral("INSERT INTO PRODUTO_KIT (CODIGO, DESCRICAO, QTDE, CODIGO_VINCULO) VALUES (22, 'LAPIS', 1, 20)"));
        exec(QStringLiteral("INSERT INTO PRODUTO_KIT (CODIGO, DESCRICAO, QTDE, CODIGO_VINCULO) VALUES (21, 'CADERNO', 2, 20)"));
        setSwitch(QStringLiteral("DAV_ALIMENTAR_ES"), QStringLiteral("SIM"));
    }

    // A closed cash sale of the seller 7 at the cashier 7, in the order grid.
    static SaleToSave sale()
    {
        SaleToSave venda;
        venda.modelo = QStringLiteral("PEDIDO");
        venda.operacao = QStringLiteral("V");
        venda.condPgtp = QStringLiteral("A VISTA");
        venda.codVendedor = QStringLiteral("7");
        venda.nomeVendedor = QStringLiteral("MARIA");
        venda.codCaixa = QStringLiteral("7");
        venda.cliNome = QStringLiteral("VENDA CONSUMIDOR");
        venda.acresDesc = QStringLiteral("D");
        venda.acrescDescValor = QStringLiteral("0");
        venda.acresDescPorcent = QStringLiteral("0");
        venda.fechaDavCaixa = QStringLiteral("SIM");
        venda.envContrec = QStringLiteral("NAO");
        venda.agora = kAgora;
        venda.versao = QStringLiteral("v 1.0.0.0");
        venda.itens = dav::TextGrid(0, 9);
        return venda;
    }
    static void addItem(SaleToSave &venda, const QStringList &cells)
    {
        const int row = venda.itens.rowCount();
        venda.itens.insertRow(row);
        for (int c = 0; c < cells.size(); ++c) venda.itens.setCell(c, row, cells[c]);
    }

    int save(const SaleToSave &venda, int numeroAssumido = 0)
    {
        dav::SaveProgress progress;
        const dav::SaveNumbers numeros = dav::numerarVenda(dm, venda, numeroAssumido);
        status = dav::gravarVenda(dm, venda, numeros, progress, options);
        return numeros.numero;
    }
    Currency est1(int codigo)
    {
        return row(QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = ?"), {int64_t{codigo}})->value(0).asCurrency();
    }

    QString status;
    fb::RetryPolicy options{.attempts = 3, .lockTimeoutSeconds = 1};
};

TEST_F(SaveSale, AClosedSaleWritesHeaderPaymentsItemsStockAndHistory)
{
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00", "", "S-1", "5,00"});
    addItem(venda, {"20", "KIT ESCOLAR", "3", "30,00", "", "90,00", "LB", "", "30,00"});
    addItem(venda, {"", "0"});  // the entry row
    venda.pagamentos = {{"1", "Dinheiro", "40,00", "0", ""}, {"4", "Prazo", "60,00", "0", ""}};
    exec(QStringLiteral("INSERT INTO PROD_SERIE (COD_PROD, NSERIE) VALUES (10, 'S-1')"));
    exec(QStringLiteral("INSERT INTO PROD_SERIE (COD_PROD, NSERIE) VALUES (11, 'S-1')"));

    const int n = save(venda);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(status, "FECHADO");

    const auto mov = row(QStringLiteral("SELECT * FROM MOV WHERE NUMERO = ?"), {int64_t{n}});
    ASSERT_TRUE(mov);
    EXPECT_EQ((*mov)["STATUS"].asString(), "FECHADO");
    EXPECT_EQ((*mov)["VALORVENDA"].asCurrency(), money("100"));
    EXPECT_EQ((*mov)["VR_DAV_LIQ"].asCurrency(), money("100"));
    EXPECT_EQ((*mov)["DATAFECHAMENTO"].asDate(), kAgora.date());
    EXPECT_EQ((*mov)["HORA"].asTime(), kAgora.time());
    EXPECT_EQ((*mov)["CONDPGTP"].asString(), "A VISTA");
    EXPECT_EQ((*mov)["DIAS"].asInt64(), 30);

    const auto itens = rows(QStringLiteral("SELECT CODP, CONFIRMA, QTDEMOV, PCUSTO, PCUSTO_CONTAB, NSERIE_PROD, PROD_LB, "
                                           "CFOPPRODUTO FROM MOVPROD WHERE NUMERO = ? ORDER BY CODLANC"),
                           {int64_t{n}});
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0]["CODP"].asInt64(), 10);
    EXPECT_EQ(itens[0]["CONFIRMA"].asString(), "<");
    EXPECT_EQ(itens[0]["PCUSTO_CONTAB"].asCurrency(), money("2.5"));
    EXPECT_EQ(itens[0]["NSERIE_PROD"].asString(), "S-1");
    EXPECT_EQ(itens[1]["CONFIRMA"].asString(), "<C");
    EXPECT_EQ(itens[1]["PROD_LB"].asString(), "LB");
    EXPECT_EQ(itens[1]["CFOPPRODUTO"].asInt64(), 5102);

    // The kit moves its components, not itself.
    EXPECT_EQ(est1(10), money("8"));
    EXPECT_EQ(est1(20), money("4"));
    EXPECT_EQ(est1(21), money("44"));
    EXPECT_EQ(est1(22), money("37"));
    const auto es = rows(QStringLiteral("SELECT CODES, TIPO, ORIGEM, ESTANTERIOR, ESTOQUE, QTDEES, HISTORICO, PVENDA "
                                        "FROM ES WHERE NNOTA = ? ORDER BY CONTREG"),
                         {int64_t{n}});
    ASSERT_EQ(es.size(), 3u);
    EXPECT_EQ(es[0]["CODES"].asInt64(), 10);
    EXPECT_EQ(es[0]["TIPO"].asString(), "S");
    EXPECT_EQ(es[0]["ORIGEM"].asString(), "V");
    EXPECT_EQ(es[0]["ESTANTERIOR"].asCurrency(), money("10"));
    EXPECT_EQ(es[0]["ESTOQUE"].asCurrency(), money("8"));
    EXPECT_EQ(es[0]["HISTORICO"].asString(), "ORCAMENTO: 1, F: 7");
    EXPECT_EQ(es[1]["CODES"].asInt64(), 21);
    EXPECT_EQ(es[1]["ORIGEM"].asString(), "V-COMP");
    EXPECT_EQ(es[1]["QTDEES"].asCurrency(), money("6"));
    EXPECT_EQ(es[1]["HISTORICO"].asString(), "PRODUTO_COMP: 1, F: 7");
    EXPECT_EQ(es[1]["PVENDA"].asCurrency(), money("30"));
    EXPECT_EQ(es[2]["CODES"].asInt64(), 22);

    // Only the product's own serial number leaves.
    EXPECT_EQ(row(QStringLiteral("SELECT NDAV FROM PROD_SERIE WHERE COD_PROD = 10"))->value(0).asInt64(), n);
    EXPECT_TRUE(row(QStringLiteral("SELECT NDAV FROM PROD_SERIE WHERE COD_PROD = 11"))->value(0).isNull());

    const auto pagamentos =
        rows(QStringLiteral("SELECT ID_CONDPGTO, VALOR, ORIGEM FROM FORPGTO WHERE DAV = ? ORDER BY NREG"), {int64_t{n}});
    ASSERT_EQ(pagamentos.size(), 2u);
    EXPECT_EQ(pagamentos[0]["ID_CONDPGTO"].asInt64(), 1);
    EXPECT_EQ(pagamentos[1]["ID_CONDPGTO"].asInt64(), 5);
    EXPECT_EQ(pagamentos[1]["VALOR"].asCurrency(), money("60"));
    const auto caixa = rows(QStringLiteral("SELECT HISTORICO, NOMEFUNC, VALOR FROM LANCFUNC ORDER BY NREG"));
    ASSERT_EQ(caixa.size(), 2u);
    EXPECT_EQ(caixa[0]["HISTORICO"].asString(), "VENDA Dinheiro CONF. O TÍTULO N.1");
    EXPECT_EQ(caixa[1]["HISTORICO"].asString(), "VENDA Prazo CONF. O TÍTULO N.1");
    EXPECT_EQ(caixa[0]["NOMEFUNC"].asString(), "MARIA");

    const auto historico = row(QStringLiteral("SELECT QTDEVENDA_3, ANO_03, DATA_BASE FROM HISTORIC WHERE CODPRO = '20'"));
    ASSERT_TRUE(historico);
    EXPECT_EQ((*historico)["QTDEVENDA_3"].asCurrency(), money("3"));
    EXPECT_EQ((*historico)["ANO_03"].asString(), "2026");
}

struct HeaderCase {
    const char *name;
    const char *operacao;
    const char *codCaixa;
    const char *vOperacao;
    const char *letra;
    const char *desconto;
    const char *status;
    const char *valorVenda;
    std::optional<const char *> liquido;
    bool fechadoHoje;
    int stockMoved;  // units of product 10 written off (negative: put back)
};
void PrintTo(const HeaderCase &c, std::ostream *os) { *os << c.name; }

class SaveHeader : public SaveSale, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SaveHeader, StatusAmountsAndStock)
{
    const HeaderCase &c = GetParam();
    SaleToSave venda = sale();
    venda.operacao = QString::fromLatin1(c.operacao);
    venda.codCaixa = QString::fromLatin1(c.codCaixa);
    venda.vOperacao = QString::fromUtf8(c.vOperacao);
    venda.acresDesc = QString::fromLatin1(c.letra);
    venda.acrescDescValor = QString::fromLatin1(c.desconto);
    addItem(venda, {"10", "CANETA AZUL", "1", "150,00", "", "150,00"});

    const int n = save(venda);
    const auto mov = row(QStringLiteral("SELECT STATUS, VALORVENDA, VR_DAV_LIQ, DATAFECHAMENTO FROM MOV WHERE NUMERO = ?"),
                         {int64_t{n}});
    EXPECT_EQ((*mov)["STATUS"].asString(), c.status);
    EXPECT_EQ((*mov)["VALORVENDA"].asCurrency(), money(c.valorVenda));
    if (c.liquido)
        EXPECT_EQ((*mov)["VR_DAV_LIQ"].asCurrency(), money(*c.liquido));
    else
        EXPECT_TRUE((*mov)["VR_DAV_LIQ"].isNull());
    EXPECT_EQ((*mov)["DATAFECHAMENTO"].isNull(), !c.fechadoHoje);
    EXPECT_EQ(est1(10), money("10") - Currency::fromUnits(c.stockMoved));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveHeader,
    ::testing::Values(HeaderCase{"closed", "V", "7", "", "D", "10", "FECHADO", "150", "140", true, 1},
                      HeaderCase{"surcharge", "V", "7", "", "A", "10", "FECHADO", "150", "160", true, 1},
                      HeaderCase{"noLetter", "V", "7", "", "", "10", "FECHADO", "150", "150", true, 1},
                      HeaderCase{"otherLetter", "V", "7", "", "_", "10", "FECHADO", "150", std::nullopt, true, 1},
                      HeaderCase{"waitsForCashier", "V", "", "", "D", "0", "ABERTO", "150", "150", true, 0},
                      HeaderCase{"estimate", "V", "7", "Orçamento", "D", "0", "ABERTO", "150", "150", true, 0},
                      HeaderCase{"romaneio", "R", "7", "", "D", "0", "ABERTO", "150", "150", false, 0},
                      HeaderCase{"returnWithDiscount", "3", "7", "", "D", "10", "FECHADO", "-150", "-140", true, -1},
                      HeaderCase{"transfer", "T", "7", "", "D", "0", "FECHADO", "150", "150", true, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SaveSale, AReturnPutsStockBackWithNegativeAmounts)
{
    SaleToSave venda = sale();
    venda.operacao = QStringLiteral("3");
    addItem(venda, {"10", "CANETA AZUL", "1", "5,00", "", "5,00"});
    const int n = save(venda);
    const auto item = row(QStringLiteral("SELECT VALORUNIT, VALORTOTAL FROM MOVPROD WHERE NUMERO = ?"), {int64_t{n}});
    EXPECT_EQ((*item)["VALORUNIT"].asCurrency(), money("-5"));
    EXPECT_EQ((*item)["VALORTOTAL"].asCurrency(), money("-5"));
    const auto es = row(QStringLiteral("SELECT TIPO, ORIGEM, ESTANTERIOR, ESTOQUE FROM ES"));
    EXPECT_EQ((*es)["TIPO"].asString(), "E");
    EXPECT_EQ((*es)["ORIGEM"].asString(), "D");
    EXPECT_EQ((*es)["ESTOQUE"].asCurrency(), money("11"));
}

TEST_F(SaveSale, WithoutEsTheStockMovesButNoRowOrMarkIsWritten)
{
    setSwitch(QStringLiteral("DAV_ALIMENTAR_ES"), QStringLiteral("NAO"));
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    save(venda);
    EXPECT_EQ(est1(10), money("8"));
    EXPECT_EQ(count(QStringLiteral("ES")), 0);
    EXPECT_TRUE(row(QStringLiteral("SELECT CONFIRMA FROM MOVPROD"))->value(0).isNull());
}

TEST_F(SaveSale, AStockThatWasNullStartsFromZero)
{
    exec(QStringLiteral("UPDATE PRODUTO SET EST1 = NULL WHERE CODIGO = 10"));
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    save(venda);
    EXPECT_EQ(est1(10), money("-2"));
    EXPECT_EQ(row(QStringLiteral("SELECT ESTOQUE FROM ES"))->value(0).asCurrency(), money("-2"));
}

TEST_F(SaveSale, AFailingStepLeavesNothingAndNamesItsMarker)
{
    // Through the save's own attachment, which then prepares its statements anew.
    auto ddl = [&](const char *sql) {
        fb::Transaction tx(dm.IBDatabaseGolm(), fb::TxOptions::readCommitted());
        fb::execute(tx, QString::fromLatin1(sql));
        tx.commit();
    };
    ddl("CREATE EXCEPTION ES_RECUSADO 'ES recusado'");
    ddl("CREATE TRIGGER ES_FALHA FOR ES BEFORE INSERT AS BEGIN EXCEPTION ES_RECUSADO; END");
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    venda.pagamentos = {{"1", "Dinheiro", "10,00", "0", ""}};

    dav::SaveProgress progress;
    EXPECT_FALSE(dav::salvarVenda(dm, venda, 0, progress, options));
    ASSERT_FALSE(dialogs->shownTexts().isEmpty());
    EXPECT_TRUE(dialogs->shownTexts().front().startsWith("Erro"));
    EXPECT_TRUE(dialogs->shownTexts().front().contains("ES recusado"));
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_FONTE FROM ERROS"))->value(0).asString(), "POS6214");
    for (const char *table : {"MOV", "MOVPROD", "FORPGTO", "LANCFUNC", "ES", "HISTORIC"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(est1(10), money("10"));

    ddl("DROP TRIGGER ES_FALHA");
    EXPECT_TRUE(dav::salvarVenda(dm, venda, 0, progress, options));
    EXPECT_EQ(count(QStringLiteral("MOV")), 1);
    EXPECT_EQ(est1(10), money("8"));
}

TEST_F(SaveSale, TheStatusWindowFollowsTheItemSteps)
{
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    addItem(venda, {"20", "KIT ESCOLAR", "1", "30,00", "", "30,00"});
    QStringList texts;
    dav::SaveProgress progress{[&](const QString &t) { texts << t; }, {}};
    dav::gravarVenda(dm, venda, dav::numerarVenda(dm, venda, 0), progress, options);

    const QStringList itemSteps = texts.mid(texts.indexOf("Aguarde, gravando dados MOVPROD") + 1);
    EXPECT_EQ(itemSteps, (QStringList{"Aguarde - POS3791 gravando dados MOVPROD: 10",
                                      "Aguarde - POS3945 gravando dados MOVPROD: 10",
                                      "Aguarde - POS3969",
                                      "Aguarde - POS4745",
                                      "Aguarde, gravando dados ES 10",
                                      "Aguarde - POS3791 gravando dados MOVPROD: 20",
                                      "Aguarde - POS3945 gravando dados MOVPROD: 20",
                                      "Aguarde, analisando Produto COMPOSTO(KIT)",
                                      "Aguarde - 4860",
                                      "Aguarde - POS6382",
                                      "Aguarde, gravando dados ES 21",
                                      "Aguarde - 4860",
                                      "Aguarde - POS6382",
                                      "Aguarde, gravando dados ES 22",
                                      ""}));
}

TEST_F(SaveSale, AFailingInstalmentNamesTheWritersOwnMarker)
{
    fb::Transaction tx(dm.IBDatabaseGolm(), fb::TxOptions::readCommitted());
    fb::execute(tx, QStringLiteral("CREATE EXCEPTION PARCELA_RECUSADA 'parcela recusada'"));
    fb::execute(tx, QStringLiteral("CREATE TRIGGER PARCELA_FALHA FOR PARCELAS BEFORE INSERT AS BEGIN "
                                   "EXCEPTION PARCELA_RECUSADA; END"));
    tx.commit();
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    venda.pagamentos = {{"4", "Prazo", "10,00", "0", ""}};
    venda.parcelada.somaPrazo = money("10");

    dav::SaveProgress progress;
    EXPECT_FALSE(dav::salvarVenda(dm, venda, 0, progress, options));
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_FONTE FROM ERROS"))->value(0).asString(), "PARCELAS");
    EXPECT_EQ(count(QStringLiteral("MOV")), 0);
}

TEST_F(SaveSale, RefusalsShowTheirText)
{
    struct Case {
        const char *name;
        std::function<void(SaleToSave &)> arrange;
        const char *text;
    };
    exec(QStringLiteral("INSERT INTO CUPOMDESCONTO (CUPOM_CHAVE, VALOR, DISPONIVEL) VALUES ('C1', 5, 'NAO')"));
    const std::vector<Case> cases{
        {"unknownOperation", [](SaleToSave &v) { v.operacao = QStringLiteral("X"); }, "ErroOperação inválida: X"},
        {"usedCoupon", [](SaleToSave &v) { v.cupomDesc = QStringLiteral("C1"); }, "ErroCupom de Desconto já utilizado!"},
        {"reopenedChangedElsewhere",
         [](SaleToSave &v) {
             v.reaberta = true;
             v.statusAssumido = QStringLiteral("ABERTO");
         },
         "ErroDAV 500 foi alterada em outra estação, VERIFIQUE!"},
    };
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, STATUS) VALUES (500, 'FECHADO')"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SaleToSave venda = sale();
        addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
        c.arrange(venda);
        dav::SaveProgress progress;
        const int before = dialogs->shownTexts().size();
        EXPECT_FALSE(dav::salvarVenda(dm, venda, 500, progress, options));
        ASSERT_GT(dialogs->shownTexts().size(), before);
        EXPECT_EQ(dialogs->shownTexts()[before], QString::fromUtf8(c.text));
    }
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 0);
    EXPECT_EQ(est1(10), money("10"));
}

TEST_F(SaveSale, ASaleWithACouponMarksThatCouponUsedByItsDav)
{
    for (const char *chave : {"C5", "C6"})
        exec(QStringLiteral("INSERT INTO CUPOMDESCONTO (CUPOM_CHAVE, VALOR, DATAHS, DISPONIVEL) VALUES (?, 5, ?, 'SIM')"),
             {QString::fromLatin1(chave), QDateTime(QDate(2026, 3, 1), QTime(9, 0))});
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    venda.acrescDescValor = QStringLiteral("5");
    venda.pagamentos = {{"1", "Dinheiro", "5,00", "0", ""}};
    venda.cupomDesc = QStringLiteral("C5");
    venda.agora = kAgora.addMSecs(750);  // stored to the second

    const int n = save(venda);
    ASSERT_EQ(status, "FECHADO") << dialogs->shownTexts().join(u'|').toStdString();

    EXPECT_EQ(row(QStringLiteral("SELECT CUPOMDESCONTO FROM MOV WHERE NUMERO = ?"), {int64_t{n}})->value(0).asString(),
              "C5");
    const auto cupons =
        rows(QStringLiteral("SELECT DISPONIVEL, DATAHS_UTILIZADO, OBS FROM CUPOMDESCONTO ORDER BY CUPOM_CHAVE"));
    ASSERT_EQ(cupons.size(), 2u);
    EXPECT_EQ(cupons[0]["DISPONIVEL"].asString(), "NAO");
    EXPECT_EQ(cupons[0]["DATAHS_UTILIZADO"].asDateTime(), kAgora);
    EXPECT_EQ(cupons[0]["OBS"].asString(), QStringLiteral("Utilizou DAV: %1").arg(n));
    EXPECT_EQ(cupons[1]["DISPONIVEL"].asString(), "SIM") << "another coupon stays free";
    EXPECT_TRUE(cupons[1]["DATAHS_UTILIZADO"].isNull());
    EXPECT_TRUE(cupons[1]["OBS"].isNull());
}

TEST_F(SaveSale, AReopenedDavIsReplacedUnderItsNumber)
{
    SaleToSave venda = sale();
    venda.codCaixa.clear();  // saved open, waiting for the cash desk
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    venda.pagamentos = {{"1", "Dinheiro", "10,00", "0", ""}};
    const int n = save(venda);
    ASSERT_EQ(status, "ABERTO");

    venda.reaberta = true;
    venda.statusAssumido = QStringLiteral("ABERTO");
    venda.codCaixa = QStringLiteral("7");
    venda.itens.setCell(2, 0, QStringLiteral("3"));
    venda.itens.setCell(5, 0, QStringLiteral("15,00"));
    venda.pagamentos = {{"1", "Dinheiro", "15,00", "0", ""}};
    EXPECT_EQ(save(venda, n), n);

    EXPECT_EQ(count(QStringLiteral("MOV")), 1);
    EXPECT_EQ(row(QStringLiteral("SELECT STATUS FROM MOV"))->value(0).asString(), "FECHADO");
    EXPECT_EQ(row(QStringLiteral("SELECT QTDEMOV FROM MOVPROD"))->value(0).asCurrency(), money("3"));
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 1);
    EXPECT_EQ(count(QStringLiteral("FORPGTO")), 1);
    EXPECT_EQ(count(QStringLiteral("LANCFUNC")), 1);
    EXPECT_EQ(est1(10), money("7"));
    EXPECT_EQ(row(QStringLiteral("SELECT QTDEVENDA_3 FROM HISTORIC WHERE CODPRO = '10'"))->value(0).asCurrency(),
              money("3"))
        << "the open DAV's 2 units are replaced, not counted again";

    // A second station that took it over while it was open may no longer write it.
    EXPECT_THROW(save(venda, n), dav::SaveRefused);
    EXPECT_EQ(est1(10), money("7"));
}

// Each commit through a server is a round trip and a wait for the disk:
// the numbers in one short transaction, the sale in its own, and the
// numbers and generators stored after it, however many rows the sale has.
TEST_F(SaveSale, ASaveCommitsThreeTimes)
{
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    addItem(venda, {"20", "KIT ESCOLAR", "1", "30,00", "", "30,00"});
    venda.pagamentos = {{"1", "Dinheiro", "10,00", "0", ""}, {"4", "Prazo", "15,00", "0", ""},
                        {"3", "Cheque", "15,00", "0", ""}};
    venda.parcelada.somaPrazo = money("15");
    venda.parcelada.abaParcelas = true;
    venda.parcelada.envContrec = true;
    venda.parcelada.parcelas = {{"30", "14/04/2026", "5,00"}, {"60", "14/05/2026", "5,00"}, {"90", "13/06/2026", "5,00"}};
    venda.parcelada.cheques = {{"1", "14/04/2026", "7,50"}, {"2", "14/05/2026", "7,50"}};
    auto saveCounted = [&] {
        const uint64_t before = dm.IBDatabaseGolm().writeCommits();
        dav::SaveProgress progress;
        const std::optional<dav::SavedDav> saved = dav::salvarVenda(dm, venda, 0, progress, options);
        EXPECT_TRUE(saved);
        if (saved) dav::recordSavedDav(dm, *saved, false, venda.codigoCliente);
        return dm.IBDatabaseGolm().writeCommits() - before;
    };
    saveCounted();  // creates the counters a new database lacks
    EXPECT_EQ(saveCounted(), 3u);
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 6);
    EXPECT_EQ(count(QStringLiteral("CHEQUE_PRE")), 4);
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 4);
}

// Another program's import (a field order) leaves an open DAV whose items
// its history never counted: closed here, they count once.
TEST_F(SaveSale, AnImportedOrderClosedHereCountsInTheHistoryOnce)
{
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "5", "5,00", "", "25,00"});
    venda.pagamentos = {{"1", "Dinheiro", "25,00", "0", ""}};
    save(venda);
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, STATUS, CONDPGTP, VERSAO_DAV) VALUES (900, 'ABERTO', 'ROMANEIO', '')"));
    exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, QTDEMOV, VALORTOTAL, DATAMOV) "
                        "VALUES (900, 900, 10, 2, 10, '2026-03-15')"));

    SaleToSave fechada = sale();
    fechada.reaberta = true;
    fechada.statusAssumido = QStringLiteral("ABERTO");
    addItem(fechada, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    fechada.pagamentos = {{"1", "Dinheiro", "10,00", "0", ""}};
    EXPECT_EQ(save(fechada, 900), 900);
    EXPECT_EQ(row(QStringLiteral("SELECT QTDEVENDA_3 FROM HISTORIC WHERE CODPRO = '10'"))->value(0).asCurrency(),
              money("7"));
}

TEST_F(SaveSale, ANumberSkipsPastDavsOthersWrote)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (41)"));
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "1", "5,00", "", "5,00"});
    const int n = save(venda);
    EXPECT_EQ(n, 42);
    dav::recordSavedDav(dm, {n, status}, false, venda.codigoCliente);
    EXPECT_EQ((*auxRow(QStringLiteral("NUM_DAV")))["SEQUENCIA"].asInt64(), 42);
    EXPECT_EQ((*auxRow(QStringLiteral("NUM_DAV")))["VAL_RETORNO"].asString(), "42");
}

TEST_F(SaveSale, APdvRowWithoutCodeTakesTheProductOfItsDescription)
{
    SaleToSave venda = sale();
    venda.modelo = QStringLiteral("PDV");
    addItem(venda, {"1", "", "CANETA AZUL", "1", "5,00", "5,00", ""});
    save(venda);
    EXPECT_EQ(row(QStringLiteral("SELECT CODP FROM MOVPROD"))->value(0).asInt64(), 10);

    venda.itens.setCell(2, 0, QStringLiteral("CANETA"));
    EXPECT_THROW(save(venda), dav::SaveRefused);
}

// Another station's transaction holds product 10's row for `holdMs`.
class HeldRow {
public:
    HeldRow(const fb::ConnectParams &params, int holdMs)
        : thread_([params, holdMs, this] {
              fb::Database other = fb::Database::attach(params);
              fb::Transaction tx(other, fb::TxOptions::readCommitted());
              fb::execute(tx, QStringLiteral("UPDATE PRODUTO SET EST1 = EST1 - 1 WHERE CODIGO = 10"));
              held_.test_and_set();
              held_.notify_all();
              std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
              tx.commit();
          })
    {
        held_.wait(false);
    }
    ~HeldRow() { thread_.join(); }

private:
    std::atomic_flag held_;
    std::thread thread_;
};

TEST_F(SaveSale, ARowAnotherStationHoldsIsWaitedForAndBothMovesCount)
{
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    {
        HeldRow held(database.params(), 300);
        save(venda);
    }
    EXPECT_EQ(est1(10), money("7"));
    const auto es = row(QStringLiteral("SELECT ESTANTERIOR, ESTOQUE FROM ES"));
    EXPECT_EQ((*es)["ESTANTERIOR"].asCurrency(), money("9"));
    EXPECT_EQ((*es)["ESTOQUE"].asCurrency(), money("7"));
}

TEST_F(SaveSale, ARowHeldPastTheBoundFailsTheSaveAndKeepsTheSale)
{
    SaleToSave venda = sale();
    addItem(venda, {"10", "CANETA AZUL", "2", "5,00", "", "10,00"});
    options = {.attempts = 2, .lockTimeoutSeconds = 1};
    {
        HeldRow held(database.params(), 4000);
        dav::SaveProgress progress;
        EXPECT_FALSE(dav::salvarVenda(dm, venda, 0, progress, options));
    }
    EXPECT_EQ(dialogs->shownTexts().front(), QStringLiteral("Erro") + dav::kOutraEstacaoGravando);
    EXPECT_EQ(count(QStringLiteral("MOV")), 0);
    EXPECT_EQ(est1(10), money("9"));
}

// Every sale of the walk-in customer stamps the same customer row after its
// commit: a spell of other stations' sales keeps that row busy, and the
// steps after the commit wait it out instead of reporting an error for a
// DAV that is saved.
TEST_F(SaveSale, TheStepsAfterTheCommitOutlastABusySpellOfOtherStations)
{
    exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (1, 'CONSUMIDOR')"));
    SaleToSave venda = sale();
    venda.codigoCliente = QStringLiteral("1");
    addItem(venda, {"10", "CANETA AZUL", "1", "5,00", "", "5,00"});
    const int n = save(venda);

    std::atomic_flag busy;
    std::thread stations([&, params = database.params()] {
        fb::Database other = fb::Database::attach(params);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < end) {
            try {
                fb::Transaction tx(other, fb::TxOptions::readCommitted());
                // Its own change of the row, so that the stamp checked below
                // is this sale's whichever commits last.
                fb::execute(tx, QStringLiteral("UPDATE CLIENTES SET NOME = 'CONSUMIDOR' WHERE CODIGO = 1"));
                busy.test_and_set();
                busy.notify_all();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                tx.commit();
            } catch (const fb::Error &e) {
                if (!e.isUpdateConflict()) throw;
            }
        }
    });
    busy.wait(false);
    std::optional<dav::AfterCommit> failed;
    EXPECT_NO_THROW(failed = dav::recordSavedDav(dm, {n, status}, false, venda.codigoCliente));
    stations.join();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->lastPurchase);
    EXPECT_EQ(row(QStringLiteral("SELECT DATACOMPRA FROM CLIENTES WHERE CODIGO = 1"))->value(0).asDate(),
              kAgora.date());
    EXPECT_EQ((*auxRow(QStringLiteral("NUM_DAV")))["VAL_RETORNO"].asString(), QString::number(n));
}

struct HistoryCase {
    const char *name;
    QDate dia;
    const char *quantidade;
    bool devolucao;
    const char *qtdeMes;      // QTDEVENDA of the day's month afterwards
    const char *pcustoMes;    // empty: NULL
    QDate dataBase;
};
void PrintTo(const HistoryCase &c, std::ostream *os) { *os << c.name; }

class SalesHistory : public SaveSale, public ::testing::WithParamInterface<std::vector<HistoryCase>> {};

// Each step runs on the row the steps before it left.
TEST_P(SalesHistory, AccumulatesTheMonth)
{
    for (const HistoryCase &c : GetParam()) {
        SCOPED_TRACE(c.name);
        fb::Transaction tx(db(), fb::TxOptions::readCommitted());
        dav::AtualizarHistorico(tx, {QStringLiteral("500"), QStringLiteral("ARROZ 5KG"), money(c.quantidade), money("7"),
                                     money("9.9"), c.devolucao},
                                c.dia);
        tx.commit();
        const QString m = QString::number(c.dia.month());
        const auto h = row(QStringLiteral("SELECT QTDEVENDA_%1, PCUSTO_%1, ANO_%2, DATA_BASE, NOMEPRO FROM HISTORIC "
                                          "WHERE CODPRO = '500'")
                               .arg(m, QStringLiteral("%1").arg(c.dia.month(), 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(h);
        EXPECT_EQ(h->value(0).asCurrency(), money(c.qtdeMes));
        if (*c.pcustoMes)
            EXPECT_EQ(h->value(1).asCurrency(), money(c.pcustoMes));
        else
            EXPECT_TRUE(h->value(1).isNull());
        EXPECT_EQ(h->value(2).asString(), QString::number(c.dia.year()));
        EXPECT_EQ(h->value(3).asDate(), c.dataBase);
        EXPECT_EQ(h->value(4).asString(), "ARROZ 5KG");
    }
    EXPECT_EQ(count(QStringLiteral("HISTORIC")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SalesHistory,
    ::testing::Values(std::vector<HistoryCase>{
        {"firstSaleEver", QDate(2026, 3, 15), "2", false, "2", "", QDate(2026, 3, 15)},
        {"sameMonth", QDate(2026, 3, 20), "3", false, "5", "7", QDate(2026, 3, 15)},
        {"weighed", QDate(2026, 3, 21), "0.75", false, "5.75", "7", QDate(2026, 3, 15)},
        {"returnTakesBack", QDate(2026, 3, 22), "1", true, "4.75", "7", QDate(2026, 3, 15)},
        {"nextMonthStartsAfresh", QDate(2026, 4, 2), "1", false, "1", "", QDate(2026, 4, 2)},
    }),
    [](const auto &) { return std::string("Year2026"); });

struct CashCase {
    const char *name;
    const char *limite;
    bool sangria;
    bool exceeded;
};
void PrintTo(const CashCase &c, std::ostream *os) { *os << c.name; }

class CashLimit : public SaveSale, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashLimit, CountsClosedDavsAndSupplyLessWithdrawal)
{
    const CashCase &c = GetParam();
    auto dav = [&](int numero, const char *status, const char *cancela, const char *valor) {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODFUNC, DATAMOV, STATUS, CANCELA) VALUES (?, 7, ?, ?, ?)"),
             {int64_t{numero}, kAgora.date(), status ? fb::Value(QString::fromLatin1(status)) : fb::Value{},
              cancela ? fb::Value(QString::fromLatin1(cancela)) : fb::Value{}});
        exec(QStringLiteral("INSERT INTO FORPGTO (NREG, DAV, VALOR) VALUES (?, ?, ?)"),
             {int64_t{numero}, int64_t{numero}, money(valor)});
    };
    dav(1, "FECHADO", nullptr, "450");
    dav(2, nullptr, nullptr, "100");
    dav(3, "ABERTO", nullptr, "999");
    dav(4, "FECHADO", "CANCELADO", "999");
    auto supri = [&](int id, const char *tipo, const char *valor) {
        exec(QStringLiteral("INSERT INTO SUPRI_SANG (ID, DATA, CODFUNC, TIPO_SUPRI_SANG, VALOR) VALUES (?, ?, 7, ?, ?)"),
             {int64_t{id}, kAgora.date(), QString::fromLatin1(tipo), money(valor)});
    };
    supri(1, "SUPRIMENTO", "50");
    if (c.sangria) supri(2, "SANGRIA", "200");
    dav::vCodFunc = QStringLiteral("7");
    dav::vLimiteSaque = money(c.limite);
    EXPECT_EQ(dav::cashLimitExceeded(dm), c.exceeded);
}

INSTANTIATE_TEST_SUITE_P(Cases, CashLimit,
                         ::testing::Values(CashCase{"afterWithdrawal", "500", true, false},
                                           CashCase{"withoutWithdrawal", "500", false, true},
                                           CashCase{"exactlyTheLimit", "600", false, false},
                                           CashCase{"noLimit", "0", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
