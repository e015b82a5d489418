// An exchange while another desk sells the same product, both through a
// Firebird server: the exchange waits for the sale, runs again on the stock
// the sale left, and journals what really happened.
#include "dav/core/cashdesk/trocawrites.h"
#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

text::Currency units(int64_t n)
{
    return text::Currency::fromUnits(n);
}

TEST(ExchangeAgainstASale, LeavesTheStockRight)
{
    const TestServer server = TestServer::running();
    TempDatabase file;
    fb::Database desk = fb::Database::attach(server.params(file.path()));
    {
        fb::Transaction tx(desk);
        fb::execute(tx, QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME) VALUES (7, 'MARIA')"));
        fb::execute(tx, QStringLiteral("INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC) VALUES (500, 42, 'JOSE', 7)"));
        fb::execute(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, EST1) VALUES (10, 'CAMISA AZUL', 5)"));
        fb::execute(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, EST1) VALUES (20, 'CAMISA VERDE', 8)"));
        tx.commit();
    }
    dav::TDM_NEW dm;
    dm.attach(server.params(file.path()));

    // The other desk sells two green shirts and has not committed yet.
    fb::Transaction sale(desk, fb::TxOptions::readCommitted());
    fb::execute(sale, QStringLiteral("UPDATE PRODUTO SET EST1 = EST1 - 2 WHERE CODIGO = 20"));
    std::thread commitSoon([&sale] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sale.commit();
    });
    dav::TrocaParaGravar troca{500, QStringLiteral("JOSE"), 3, {{10, QStringLiteral("E"), units(1)},
                                                                {20, QStringLiteral("S"), units(1)}}};
    troca.pagamento.caixa = units(10);
    dav::gravarTroca(dm, troca);
    commitSoon.join();

    fb::Transaction check(desk, fb::TxOptions::readCommitted());
    EXPECT_EQ(fb::queryValue(check, QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = 20"))->asCurrency(), units(5));
    EXPECT_EQ(fb::queryValue(check, QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = 10"))->asCurrency(), units(6));
    const auto journal =
        fb::queryOne(check, QStringLiteral("SELECT ESTANTERIOR, ESTOQUE FROM ES WHERE CODES = 20"));
    ASSERT_TRUE(journal);
    EXPECT_EQ((*journal)["ESTANTERIOR"].asCurrency(), units(6));
    EXPECT_EQ((*journal)["ESTOQUE"].asCurrency(), units(5));
    EXPECT_EQ(fb::queryValue(check, QStringLiteral("SELECT COUNT(*) FROM ES"))->asInt64(), 2);
    EXPECT_EQ(fb::queryValue(check, QStringLiteral("SELECT COUNT(*) FROM LANCFUNC"))->asInt64(), 1);
}

}  // namespace
