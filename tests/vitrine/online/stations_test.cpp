// Two stations import the online system's cash sales into one terminal's
// PDV database while the terminal's own program writes sales there, each a
// process of its own through a Firebird server: every online sale lands
// once, and every terminal sale keeps a COD_VEN of its own.
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/suitedb.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/mariadb.h"
#include "tests/support/stations.h"
#include "tests/support/temp_root.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/online/integrador.h"
#include "vitrine/core/online/view.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int kVendas = 30;
constexpr int kVendasDoTerminal = 40;

// A station shows nothing.
class SemTela : public vitrine::OnlineView {
public:
    void loja(const QString &) override {}
    void maximo(vitrine::Barra, int) override {}
    void passo(vitrine::Barra) override {}
    void descricao(const QString &) override {}
    void statusProduto(const QString &) override {}
    void memo(const QString &) override {}
    void status(const QString &) override {}
    void erro(const QString &) override {}
    void mensagem(const QString &) override {}
};

// A bridge station: the sale import of every store; reports how many rows it passed over.
void importarVendas()
{
    vitrine::TDMLocal dm;
    dm.conectar(stations::database());
    vitrine::TDMWeb web;
    SemTela tela;
    ASSERT_TRUE(stations::startTogether());
    const vitrine::ResultadoOnline resultado = vitrine::executarOnline(
        dm, web, {.importarNFCe = true, .vParamModo = QStringLiteral("golmonline")}, tela);
    for (const QString &falha : resultado.falhas) ADD_FAILURE() << falha.toStdString();
    stations::report({static_cast<int>(resultado.falhas.size())});
}

// The terminal's own program: sales keyed as the highest plus one, each in
// a short transaction; reports how many it wrote.
void terminalVendendo()
{
    vitrine::TDMLocal dm;
    dm.conectar(stations::database());
    fb::Database pdv = fb::Database::attach(shared::suiteConnectParams(dm.enderecoTerminal()));
    ASSERT_TRUE(stations::startTogether());
    int escritas = 0;
    while (escritas < kVendasDoTerminal) {
        try {
            fb::Transaction tx(pdv, fb::TxOptions::readCommitted());
            fb::execute(tx, QStringLiteral("INSERT INTO VENDAS (COD_VEN, CHAVE_NFCE) "
                                           "SELECT COALESCE(MAX(COD_VEN), 0) + 1, NULL FROM VENDAS"));
            tx.commit();
            ++escritas;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e)) throw;
        }
    }
    stations::report({escritas});
}

// Runs only when started by the test below; the station's name says what it is.
TEST(Station, Works)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the station test";
    if (stations::name().startsWith(QLatin1String("ponte"))) importarVendas();
    else terminalVendendo();
}

class VitrineNfceStations : public ::testing::Test {
protected:
    VitrineNfceStations()
        : servidor(TestServer::running()),
          suite(servidor.params(suiteDb.path())),
          frente(servidor.params(pdvDb.path()))
    {
        ini::writeSecret("Firebird", "Password", suite.password);
        ini::IniFile(paths::confIni()).writeString("ECOMMERCE", "Porta_MySQL", QString::number(online.port()));
        executar(suite, "INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST, DBASE, USUARIO, SENHA) "
                        "VALUES (1, 'ONLINE', '127.0.0.1', ?, ?, ?)",
                 {online.name(), online.user(), online.password()});
        executar(suite, "INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO) VALUES (1, 'CAIXA 01', ?)",
                 {frente.database});
        online.exec("INSERT INTO produtos (id, nome, cst_csosn, ncm) VALUES (42, 'AGUA', '500', '22011000')");
        for (int v = 1; v <= kVendas; ++v) {
            online.exec("INSERT INTO venda_caixas (id, data_registro, valor_total, updated_at, estado, chave, "
                        "nfcnumero) VALUES (?, NOW(), 2, NOW(), 'APROVADO', ?, ?)",
                        {v, QStringLiteral("CHAVE%1").arg(v), v});
            online.exec("INSERT INTO item_venda_caixas (venda_caixa_id, produto_id, quantidade, valor) "
                        "VALUES (?, 42, 1, 1), (?, 42, 1, 1)",
                        {v, v});
        }
    }

    static void executar(const fb::ConnectParams &params, const char *sql, const std::vector<fb::Value> &valores)
    {
        fb::Database db = fb::Database::attach(params);
        fb::Transaction tx(db);
        fb::execute(tx, QString::fromLatin1(sql), valores);
        tx.commit();
    }
    int64_t noPdv(const char *sql)
    {
        fb::Database db = fb::Database::attach(frente);
        fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
        return fb::queryValue(tx, QString::fromLatin1(sql))->asInt64();
    }

    TempGolmRoot root;
    TempDatabase suiteDb;
    TempDatabase pdvDb{TempDatabase::Content::Pdv};
    TestServer servidor;
    fb::ConnectParams suite;
    fb::ConnectParams frente;
    const MariaDbDatabase online{QStringList{mysqlSchema("onlinecatalog"), mysqlSchema("online")}};
};

TEST_F(VitrineNfceStations, TwoStationsImportEachSaleOnceWhileTheTerminalSells)
{
    const auto recebido = stations::run(QStringLiteral("Station.*"), suite.database,
                                        {QStringLiteral("ponte-1"), QStringLiteral("ponte-2"),
                                         QStringLiteral("terminal")});

    ASSERT_EQ(recebido.size(), 3u);
    EXPECT_EQ(recebido.at(QStringLiteral("ponte-1")), std::vector<int>{0});
    EXPECT_EQ(recebido.at(QStringLiteral("ponte-2")), std::vector<int>{0});
    EXPECT_EQ(recebido.at(QStringLiteral("terminal")), std::vector<int>{kVendasDoTerminal});
    EXPECT_EQ(noPdv("SELECT COUNT(*) FROM VENDAS WHERE CHAVE_NFCE IS NOT NULL"), kVendas);
    EXPECT_EQ(noPdv("SELECT COUNT(DISTINCT CHAVE_NFCE) FROM VENDAS"), kVendas) << "each sale once";
    EXPECT_EQ(noPdv("SELECT COUNT(*) FROM VENDAS"), kVendas + kVendasDoTerminal);
    EXPECT_EQ(noPdv("SELECT COUNT(*) FROM ITENS_VENDA I JOIN VENDAS V ON V.COD_VEN = I.COD_VEN "
                    "WHERE V.CHAVE_NFCE IS NOT NULL"),
              2 * kVendas)
        << "every item under its own sale";
    EXPECT_EQ(noPdv("SELECT COUNT(*) FROM ITENS_VENDA"), 2 * kVendas);
    EXPECT_EQ(noPdv("SELECT COUNT(*) FROM PRODUTO"), 1);
    EXPECT_EQ(online.rows("SELECT COUNT(*) FROM venda_caixas WHERE observacao = 'S'")[0].value(0).toInt(), kVendas);
}

}  // namespace
