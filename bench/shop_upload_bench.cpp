// The "Envia" page's upload of "Todos produtos" (vitrine::enviarCatalogo):
// 5,000 products to one shop database on a private MariaDB server on
// loopback, which the benchmark starts and stops itself with the mariadb
// test fixture's script. The suite database is embedded. The first run
// inserts every product's four rows, the runs after it update them.
//
// Beside it, in the same run and on a second database of the same server,
// the yardstick: the statements the upload needs through the MySQL C API,
// each prepared once: per product four reads (is the row there?) and four
// writes (update or insert of product, product_description,
// product_to_category and product_to_store). The two sides take turns, run
// by run. Counter `ratio` (target: at most 1.3). See bench/README.md.
#include "bench/sides.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/support/mariadb.h"
#include "tests/support/serverfiles.h"
#include "tests/support/temp_root.h"
#include "vitrine/core/catalog/envio.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"

#include <mysql.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr int kProdutos = 5000;
constexpr int kExecucoes = 4;
constexpr int kGrupo = 3;

// A private MariaDB server for the run, where TestMariaDb finds it.
class OwnMariaDb {
public:
    OwnMariaDb()
    {
        if (!dir_.isValid()) throw std::runtime_error("cannot create a folder for the MariaDB server");
        qputenv("GOLM_TEST_TMP", QFile::encodeName(dir_.path()));
        script(QStringLiteral("start"));
    }
    ~OwnMariaDb()
    {
        try {
            script(QStringLiteral("stop"));
        } catch (const std::exception &) {
            // The script's watchdog stops a server left behind.
        }
    }
    OwnMariaDb(const OwnMariaDb &) = delete;
    OwnMariaDb &operator=(const OwnMariaDb &) = delete;

private:
    void script(const QString &action) const { runServerScript("mariadb", action, dir_.filePath("mariadb"), 180'000); }

    QTemporaryDir dir_;
};

// One group that goes to the shops and its 5,000 products, each with a
// stock row for store 1.
void fillSuite(fb::Database &db)
{
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral("INSERT INTO GRUPO (CODIGO, DESCRICAO, ENVIA_ECOMMERCE) VALUES (?, 'MERCEARIA', 'SIM')"),
                {int64_t{kGrupo}});
    fb::execute(tx, QStringLiteral("EXECUTE BLOCK (N INTEGER = ?, G INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN "
                                   "WHILE (I <= N) DO BEGIN "
                                   "INSERT INTO PRODUTO (CODIGO, DESCRICAO, GRUPO, PVENDA, PVENDA_ECOMMECE, "
                                   "DESCR_ECOMMERCE, IMG_ECOMMERCE, DESATIVA, PESOBRUTO, COMPRIMENTO, LARGURA, ALTURA) "
                                   "VALUES (:I, 'PRODUTO ' || :I, :G, 10 + MOD(:I, 90), 0, "
                                   "'Descrição do produto ' || :I, 'C:\\Fotos\\p' || :I || '.jpg', 'NAO', 1.25, 30, 20, 10); "
                                   "INSERT INTO LOJA_ESTOQUE (CODLOJA, CODPROD, ESTOQUE, NLIGACAO_NF) "
                                   "VALUES (1, :I, MOD(:I, 40), 1); "
                                   "I = I + 1; END END"),
                {int64_t{kProdutos}, int64_t{kGrupo}});
    tx.commit();
}

class NoView : public vitrine::EnvioView {
public:
    void maximoLojas(int) override {}
    void loja(const QString &) override {}
    void passoLoja() override {}
    void maximoProdutos(int) override {}
    void produto(const QString &) override {}
    void passoProduto() override {}
    void naoEnviado(const QString &) override {}
    void grupo(const QString &) override {}
    void log(const QString &) override {}
    void semConexao(const QString &mensagem) override { throw std::runtime_error(mensagem.toStdString()); }
};

// The yardstick: a MySQL C API connection and its statements.
class BareShop {
public:
    explicit BareShop(const MariaDbDatabase &db) : mysql_(mysql_init(nullptr))
    {
        mysql_options(mysql_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(mysql_, "127.0.0.1", db.user().toUtf8().constData(), db.password().toUtf8().constData(),
                                db.name().toUtf8().constData(), static_cast<unsigned>(db.port()), nullptr, 0))
            fail();
    }
    ~BareShop() { mysql_close(mysql_); }
    BareShop(const BareShop &) = delete;
    BareShop &operator=(const BareShop &) = delete;

    MYSQL *get() const { return mysql_; }
    [[noreturn]] void fail() const { throw std::runtime_error(std::string("MySQL: ") + mysql_error(mysql_)); }

private:
    MYSQL *mysql_;
};

// A statement prepared once, its parameters bound as integers or texts.
class BareStatement {
public:
    BareStatement(const BareShop &shop, const char *sql, unsigned params)
        : stmt_(mysql_stmt_init(shop.get())), binds_(params), ints_(params), texts_(params), lengths_(params)
    {
        if (!stmt_ || mysql_stmt_prepare(stmt_, sql, static_cast<unsigned long>(std::char_traits<char>::length(sql))))
            shop.fail();
    }
    ~BareStatement() { mysql_stmt_close(stmt_); }
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    BareStatement &setInt(unsigned i, long long value)
    {
        ints_[i] = value;
        binds_[i] = {};
        binds_[i].buffer_type = MYSQL_TYPE_LONGLONG;
        binds_[i].buffer = &ints_[i];
        return *this;
    }
    BareStatement &setText(unsigned i, std::string value)
    {
        texts_[i] = std::move(value);
        lengths_[i] = texts_[i].size();
        binds_[i] = {};
        binds_[i].buffer_type = MYSQL_TYPE_STRING;
        binds_[i].buffer = texts_[i].data();
        binds_[i].buffer_length = texts_[i].size();
        binds_[i].length = &lengths_[i];
        return *this;
    }
    void execute()
    {
        if (mysql_stmt_bind_param(stmt_, binds_.data()) || mysql_stmt_execute(stmt_)) fail();
    }
    // Runs a query; whether it gave a row.
    bool exists()
    {
        execute();
        if (mysql_stmt_store_result(stmt_)) fail();
        const bool found = mysql_stmt_num_rows(stmt_) > 0;
        mysql_stmt_free_result(stmt_);
        return found;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(std::string("MySQL: ") + mysql_stmt_error(stmt_)); }

    MYSQL_STMT *stmt_;
    std::vector<MYSQL_BIND> binds_;
    std::vector<long long> ints_;
    std::vector<std::string> texts_;
    std::vector<unsigned long> lengths_;
};

// What the upload writes of product `i`, through the bare statements.
class BareUpload {
public:
    explicit BareUpload(const BareShop &shop)
        : existe_{{{shop, "SELECT 1 FROM product WHERE PRODUCT_ID = ? LIMIT 1", 1},
                   {shop, "SELECT 1 FROM product_description WHERE PRODUCT_ID = ? LIMIT 1", 1},
                   {shop, "SELECT 1 FROM product_to_category WHERE PRODUCT_ID = ? LIMIT 1", 1},
                   {shop, "SELECT 1 FROM product_to_store WHERE PRODUCT_ID = ? LIMIT 1", 1}}},
          insereProduto_(shop,
                         "INSERT INTO product (PRODUCT_ID, MODEL, SKU, UPC, EAN, JAN, ISBN, MPN, LOCATION, QUANTITY, "
                         "STOCK_STATUS_ID, IMAGE, manufacturer_id, shipping, price, points, tax_class_id, "
                         "date_available, weight, weight_class_id, length, length_class_id, width, height, sort_order, "
                         "status, date_added, date_modified, viewed, youtube) "
                         "VALUES (?, ?, '', '', '', '', '', '', '', ?, 5, ?, 0, ?, ?, 0, 0, NOW(), ?, 0, ?, 0, ?, ?, 0, "
                         "1, NOW(), NOW(), 0, '')",
                         10),
          alteraProduto_(shop,
                         "UPDATE product SET MODEL = ?, QUANTITY = ?, WEIGHT = ?, LENGTH = ?, WIDTH = ?, HEIGHT = ?, "
                         "STOCK_STATUS_ID = 5, IMAGE = ?, manufacturer_id = 0, shipping = ?, price = ?, points = 0, "
                         "tax_class_id = 0, date_available = NOW(), status = ?, date_modified = NOW(), viewed = 0 "
                         "WHERE PRODUCT_ID = ?",
                         11),
          insereDescricao_(shop,
                           "INSERT INTO product_description (PRODUCT_ID, lANGUAGE_ID, name, description, "
                           "meta_description, meta_keyword, tag) VALUES (?, 2, ?, ?, '', '', '')",
                           3),
          alteraDescricao_(shop, "UPDATE product_description SET lANGUAGE_ID = 2, name = ?, description = ? "
                                 "WHERE PRODUCT_ID = ?",
                           3),
          insereCategoria_(shop, "INSERT INTO product_to_category (product_id, category_id) VALUES (?, ?)", 2),
          alteraCategoria_(shop, "UPDATE product_to_category SET category_id = ? WHERE product_id = ?", 2),
          insereLoja_(shop, "INSERT INTO product_to_store (product_id, store_id) VALUES (?, 0)", 1),
          alteraLoja_(shop, "UPDATE product_to_store SET store_id = 0 WHERE product_id = ?", 1)
    {
    }

    void produto(int i)
    {
        const std::string codigo = std::to_string(i);
        const std::string nome = "PRODUTO " + codigo;
        const std::string descricao = "Descrição do produto " + codigo;
        const std::string estoque = std::to_string(i % 40);
        const std::string preco = std::to_string(10 + i % 90);
        const std::string imagem = "data/produtos/img" + codigo + ".jpg";
        if (existe(0, i))
            alteraProduto_.setText(0, codigo).setText(1, estoque).setText(2, "1.25").setText(3, "30").setText(4, "20")
                .setText(5, "10").setText(6, imagem).setInt(7, 0).setText(8, preco).setInt(9, 1).setInt(10, i)
                .execute();
        else
            insereProduto_.setInt(0, i).setText(1, codigo).setText(2, estoque).setText(3, imagem).setInt(4, 0)
                .setText(5, preco).setText(6, "1.25").setText(7, "30").setText(8, "20").setText(9, "10").execute();
        if (existe(1, i))
            alteraDescricao_.setText(0, nome).setText(1, descricao).setInt(2, i).execute();
        else
            insereDescricao_.setInt(0, i).setText(1, nome).setText(2, descricao).execute();
        if (existe(2, i))
            alteraCategoria_.setInt(0, kGrupo).setInt(1, i).execute();
        else
            insereCategoria_.setInt(0, i).setInt(1, kGrupo).execute();
        (existe(3, i) ? alteraLoja_ : insereLoja_).setInt(0, i).execute();
    }

private:
    bool existe(int tabela, int i)
    {
        existe_[tabela].setInt(0, i);
        return existe_[tabela].exists();
    }

    std::array<BareStatement, 4> existe_;
    BareStatement insereProduto_, alteraProduto_, insereDescricao_, alteraDescricao_, insereCategoria_,
        alteraCategoria_, insereLoja_, alteraLoja_;
};

void UploadAllProducts(benchmark::State &state)
{
    const TempGolmRoot root;
    const MariaDbDatabase shop(QStringLiteral(GOLM_SHOP_SCHEMA));
    const MariaDbDatabase bareShop(QStringLiteral(GOLM_SHOP_SCHEMA));
    // The shop has the suite's one category, so no run rebuilds its categories.
    shop.exec(QStringLiteral("INSERT INTO category (category_id, status) VALUES (?, 1)"), {kGrupo});
    ini::IniFile conf(paths::confIni());
    conf.writeString(QStringLiteral("ECOMMERCE"), QStringLiteral("Porta_MySQL"), QString::number(shop.port()));

    const bench::BenchDatabase &suite = bench::suiteDatabase<fillSuite>(bench::targetOf(state));
    {
        fb::Database db = suite.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("DELETE FROM LOJAS"));
        fb::execute(tx,
                    QStringLiteral("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST, DBASE, USUARIO, SENHA) "
                                   "VALUES (1, 'LOJA 1', '127.0.0.1', ?, ?, ?)"),
                    {shop.name(), shop.user(), shop.password()});
        tx.commit();
    }
    vitrine::TDMLocal dm;
    dm.conectar(suite.params().database);
    vitrine::TDMWeb web;
    NoView view;
    vitrine::OpcoesEnvio opcoes;
    opcoes.produtos = vitrine::OpcoesEnvio::Produtos::Todos;
    opcoes.vParamModo = QStringLiteral("envia");

    const BareShop bareConnection(bareShop);
    BareUpload bare(bareConnection);

    bench::Sides sides;
    for (auto _ : state) {
        state.SetIterationTime(sides.measure(
            [&] {
                const vitrine::ResultadoEnvio resultado = vitrine::enviarCatalogo(dm, web, opcoes, view);
                if (!resultado.falhas.isEmpty()) throw std::runtime_error(resultado.falhas.join('\n').toStdString());
            },
            [&] {
                for (int i = 1; i <= kProdutos; ++i) bare.produto(i);
            }));
    }
    if (shop.rows(QStringLiteral("SELECT 1 FROM product_to_store")).size() != kProdutos)
        throw std::runtime_error("the upload left products out");
    sides.report(state);
}

}  // namespace

BENCHMARK(UploadAllProducts)->ArgName("server")->Arg(0)->Iterations(kExecucoes)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const OwnMariaDb server;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
