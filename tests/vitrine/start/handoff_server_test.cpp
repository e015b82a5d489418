// The hand-off while the terminal's own program writes ORCAMENTO rows in the
// same database, through a Firebird server.
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/ini/secrets.h"
#include "shared/core/db/keys.h"
#include "tests/support/fb_server.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/handoff/handoff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using vitrine::Entrega;

class VitrineHandOffServer : public VitrineTest {};

// The terminal's program: ORCAMENTO rows keyed as the highest code plus one,
// each in a short transaction, one every few milliseconds until told to stop.
void terminalEscrevendo(const fb::ConnectParams &params, const std::atomic<bool> &parar, std::atomic<int> &escritos)
{
    fb::Database db = fb::Database::attach(params);
    while (!parar) {
        try {
            fb::Transaction tx(db, fb::TxOptions::readCommitted());
            fb::execute(tx,
                        QStringLiteral("INSERT INTO ORCAMENTO (CODIGO, SEQUENCIA_DAV) "
                                       "SELECT COALESCE(MAX(CODIGO), 0) + 1, NULL FROM ORCAMENTO"));
            tx.commit();
            ++escritos;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e)) throw;
        }
    }
}

TEST_F(VitrineHandOffServer, EachDavIsHandedOffOnceWhileTheTerminalWritesToo)
{
    TempDatabase pdv(TempDatabase::Content::Pdv);
    const fb::ConnectParams server = TestServer::running().params(pdv.path());
    ini::writeSecret("Firebird", "Password", server.password);
    addTerminal(server.database);
    constexpr int kDavs = 20;
    for (int64_t numero = 1; numero <= kDavs; ++numero) {
        exec("INSERT INTO MOV (NUMERO, DATAMOV, CODC, VALORVENDA) VALUES (?, CURRENT_DATE, 3, 10)", {numero});
        for (int64_t codp = 1; codp <= 2; ++codp)
            exec("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORTOTAL) "
                 "VALUES (GEN_ID(MOVPROD_CODLANC_GEN, 1), ?, ?, 'ITEM', 1, 5)",
                 {numero, codp});
    }
    local.conectar(database.path());

    std::atomic<bool> parar{false};
    std::atomic<int> escritos{0};
    std::thread terminal([&] { terminalEscrevendo(server, parar, escritos); });
    // The hand-offs start once the terminal is writing.
    while (escritos == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int antes = escritos;
    std::vector<Entrega> resultados;
    for (int numero = 1; numero <= kDavs; ++numero)
        resultados.push_back(vitrine::Enviar_NFCe(local, QString::number(numero), "1"));
    parar = true;
    terminal.join();

    for (int i = 0; i < kDavs; ++i)
        EXPECT_EQ(resultados[i].resultado, Entrega::Resultado::Enviada)
            << "DAV " << i + 1 << ": " << resultados[i].mensagem.toStdString();
    EXPECT_GT(escritos, antes);
    fb::Database db = fb::Database::attach(server);
    fb::Transaction tx(db);
    const auto porDav = fb::queryAll(tx, QStringLiteral("SELECT SEQUENCIA_DAV, COUNT(*) FROM ORCAMENTO "
                                                        "WHERE SEQUENCIA_DAV IS NOT NULL GROUP BY 1"));
    ASSERT_EQ(porDav.size(), static_cast<size_t>(kDavs));
    for (const fb::Row &row : porDav) EXPECT_EQ(row.value(1).asInt64(), 1);
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM ITENS_ORCAMENTO"))->asInt64(), 2 * kDavs);
    // Every item belongs to its DAV's own ORCAMENTO row.
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM ITENS_ORCAMENTO I JOIN ORCAMENTO O "
                                                "ON O.CODIGO = I.CODIGO WHERE O.SEQUENCIA_DAV IS NULL"))
                  ->asInt64(),
              0);
    local.desconectarFrente();
}

}  // namespace
