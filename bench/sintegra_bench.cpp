// The SINTEGRA file of a month of 100,000 records on the embedded engine:
// 50,000 inventory items in register 74 and their codes in register 75
// over a catalogue of 60,000 products, one item in 100 finding its
// description by each of the look-ups that follow an empty one (a product
// whose barcode is the code, a barcode row of the code or of "1" and the
// code, a barcode equal to the code but for a trailing blank, the SINTEGRA
// database by the code with or without its zeros, none), with 100
// transport documents. The layer side writes the file from register 10 to
// 90 (writeSintegraFile, after the zero fill). Beside it, in the same run,
// the bare side reads the same rows by set queries, fetched and dropped;
// the two take turns. Target: ratio at most 2.0; "seconds" (the layer's
// wall time per file) is reported, not bounded. See bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/datamodule/scratch.h"
#include "escriba/core/sintegra/generator.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kProducts = 60000;
constexpr int kItems = 50000;
constexpr int kTransports = 100;
constexpr int kFiles = 5;
// Items whose code ends in 00 to 06 (one in 100 each) have no description
// of their own; the look-up that finds one, by that ending.
constexpr int kLookups = 7;
// The products the look-ups lead to: one per look-up item, after the items.
int targetOf(int item) { return kItems + item / 100 * kLookups + item % 100 + 1; }

const QDate kPrinted(2024, 1, 5);

QString padded(int code) { return QStringLiteral("%1").arg(code, 14, 10, QLatin1Char('0')); }

void fillMonth(fb::Database &db)
{
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral(
                        "INSERT INTO EMPRESA (CODIGO, NOME, CPF_CGC, IE, ENDERECO, ENDNUMERO, BAIRRO, CIDADE, ESTADO, "
                        "CEP, CONTATO, TELEFONE1) VALUES (1, 'EMPÓRIO BOA VISTA LTDA', '47391826000192', "
                        "'0623079040081', 'RUA DAS ACÁCIAS', '120', 'CENTRO', 'BELO HORIZONTE', 'MG', '30140-071', "
                        "'MARIA', '3132224455')"));
    fb::Statement product(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, CODIGOBARRA, ALIQ_ECF, "
                                             "IPI, NBM, SITTRIBUTARIA, DESATIVA) "
                                             "VALUES (?, ?, ?, ?, ?, 0, ?, '00', 'NAO')"));
    fb::Statement barra(tx, QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES (?, ?)"));
    fb::Statement setBarcode(tx, QStringLiteral("UPDATE PRODUTO SET CODIGOBARRA = ? WHERE CODIGO = ?"));
    fb::Statement item(
        tx, QStringLiteral("INSERT INTO ESTOQUE_INI (DATA_INV, CODIGO, ESTOQUE, PCUSTO) VALUES (?, ?, ?, ?)"));
    for (int code = 1; code <= kProducts; ++code) {
        const int lookup = code <= kItems ? code % 100 : kLookups;
        product.execute(tx, {int64_t{code},
                             lookup < kLookups ? fb::Value() : fb::Value(QStringLiteral("PRODUTO %1").arg(code)),
                             code % 3 == 0 ? "UNID" : "KG", QStringLiteral("%1").arg(7890000000000LL + code),
                             code % 4 == 0 ? "FF" : "18", QStringLiteral("%1").arg(19059090 + code % 9)});
        if (code > kItems) continue;
        item.execute(tx, {kPrinted, int64_t{code}, text::Currency::fromScaled(1000 + code % 5000, 3),
                          text::Currency::fromScaled(100 + code % 90000, 3)});
        // The product the look-up finds: by its barcode, a barcode row of the
        // code or of "1" and the code, or a barcode with a trailing blank.
        const int64_t target = targetOf(code);
        if (lookup == 0) setBarcode.execute(tx, {padded(code), target});
        if (lookup == 1) barra.execute(tx, {padded(code), target});
        if (lookup == 2) barra.execute(tx, {QStringLiteral("1") + padded(code), target});
        if (lookup == 3) setBarcode.execute(tx, {padded(code) + QLatin1Char(' '), target});
    }
    fb::execute(tx, QStringLiteral("INSERT INTO MANUT_INV (DATA_CAB, DT_IMPRESSAO) VALUES (?, ?)"),
                {QDate(2023, 12, 31), kPrinted});
    fb::execute(tx, QStringLiteral("INSERT INTO TRANSP (CODIGO, CPF_CGC, INSCEST, ESTADO) "
                                   "VALUES (1, '12345678000195', '0012345670099', 'SP')"));
    fb::Statement transport(
        tx, QStringLiteral("INSERT INTO CONHE_TRANSP (NLANC, CODIGOEMIT, DATACONTABIL, MODELO, SERIE, NUMERO, CFOP, "
                           "VR_TOTAL, BC_ICMS, VR_ICMS, ISENTA, OUTRAS, CIF_FOB, SITUACAO) "
                           "VALUES (?, 1, ?, '8', 'U', ?, '1352', ?, ?, ?, 0, 0, 'CIF', 'NORMAL')"));
    for (int n = 1; n <= kTransports; ++n)
        transport.execute(tx, {int64_t{n}, QDate(2024, 3, 1 + n % 31), QString::number(n),
                               text::Currency::fromScaled(10000 + n, 2), text::Currency::fromScaled(10000 + n, 2),
                               text::Currency::fromScaled(1200 + n, 2)});
    tx.commit();
}

// The SINTEGRA database with the PDV text exports' products that the
// look-ups of codes ending in 04 (with zeros) and 05 (without) find.
std::unique_ptr<bench::BenchDatabase> sintegraDatabase()
{
    auto file = std::make_unique<bench::BenchDatabase>(bench::Target::Embedded,
                                                       suitedbScripts(QStringLiteral("sintegra")));
    fb::Database db = file->attach();
    fb::Transaction tx(db);
    fb::Statement insert(tx, QStringLiteral("INSERT INTO TIPO75 (CODIGOPRODUTO, DESCRICAO) VALUES (?, ?)"));
    for (int code = 4; code <= kItems; code += 100)
        insert.execute(tx, {padded(code), QStringLiteral("PDV %1").arg(code)});
    for (int code = 5; code <= kItems; code += 100)
        insert.execute(tx, {QString::number(code), QStringLiteral("PDV %1").arg(code)});
    tx.commit();
    return file;
}

class NoView : public escriba::GenerationView {
public:
    void Status(const QString &) override {}
    void clearMessages() override {}
    void addMessage(const QString &) override {}
    void warning(const QString &) override {}
    void fileNamed(const QString &) override {}
    void stepLabel(const QString &) override {}
    void itemLabel(const QString &) override {}
    void progressStart(int64_t) override {}
    void rowDone() override {}
};

// The rows of the file, read on the bare API by set queries: the company,
// the month's transport documents, the inventory (its day, its count, its
// items with their products), the products and barcodes, and the SINTEGRA
// database's products.
class BareMonth {
public:
    BareMonth(const fb::ConnectParams &suite, const fb::ConnectParams &sintegra)
        : db_(suite.database, suite.user, suite.password), sint_(sintegra.database, sintegra.user, sintegra.password),
          empresa_(db_, "SELECT * FROM EMPRESA"),
          transports_(db_, "SELECT F.CPF_CGC, F.INSCEST, F.ESTADO, C.* FROM CONHE_TRANSP C JOIN TRANSP F "
                           "ON C.CODIGOEMIT = F.CODIGO WHERE C.DATACONTABIL BETWEEN '2024-03-01' AND '2024-03-31' "
                           "ORDER BY C.DATACONTABIL, C.NUMERO"),
          inventory_(db_, "SELECT DT_IMPRESSAO FROM MANUT_INV WHERE DATA_CAB = '2023-12-31'"),
          count_(db_, "SELECT COUNT(CODIGO) FROM ESTOQUE_INI WHERE DATA_INV = '2024-01-05' AND ESTOQUE > 0 "
                      "AND PCUSTO > 0"),
          items_(db_, "SELECT DISTINCT I.CODIGO, I.ESTOQUE, I.PCUSTO, P.DESCRICAO, P.REF, P.ALIQ_ECF, P.IPI "
                      "FROM ESTOQUE_INI I INNER JOIN PRODUTO P ON P.CODIGO = I.CODIGO WHERE I.PCUSTO > 0 "
                      "AND I.ESTOQUE > 0 AND I.DATA_INV = '2024-01-05' AND P.SITTRIBUTARIA IS NOT NULL "
                      "AND (P.DESATIVA = 'NAO' OR P.DESATIVA IS NULL) ORDER BY P.DESCRICAO, I.CODIGO"),
          products_(db_, "SELECT CODIGO, CODIGOBARRA, DESCRICAO, REF, NBM FROM PRODUTO ORDER BY CODIGO"),
          barra_(db_, "SELECT CODBARRA, CODPRO FROM BARRA ORDER BY CODBARRA, CODPRO"),
          tipo75_(sint_, "SELECT CODIGOPRODUTO, DESCRICAO FROM TIPO75 ORDER BY NLANC")
    {
    }

    // The items read.
    size_t read()
    {
        Firebird::ITransaction *tx = db_.beginRead();
        const auto drop = [] {};
        for (bench::BareStatement *s : {&empresa_, &transports_, &inventory_, &count_, &products_, &barra_})
            s->fetchAll(tx, drop);
        const size_t items = items_.fetchAll(tx, drop);
        db_.commit(tx);
        Firebird::ITransaction *sintTx = sint_.beginRead();
        tipo75_.fetchAll(sintTx, drop);
        sint_.commit(sintTx);
        return items;
    }

private:
    bench::BareDatabase db_;
    bench::BareDatabase sint_;
    bench::BareStatement empresa_, transports_, inventory_, count_, items_, products_, barra_, tipo75_;
};

void GenerateMonth(benchmark::State &state)
{
    QTemporaryDir root;
    qputenv("GOLM_ROOT", root.path().toUtf8());
    const bench::BenchDatabase &suite = bench::suiteDatabase<fillMonth>(bench::Target::Embedded);
    const std::unique_ptr<bench::BenchDatabase> sintegra = sintegraDatabase();
    {
        fb::Database db = suite.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("UPDATE EMPRESA SET CAMINHO_SINTEGRA = ?"), {sintegra->params().database});
        tx.commit();
    }
    escriba::TDM().create();
    escriba::TDtm04 dm;
    if (dm.connect(suite.params().database).sintegraFailed || !dm.DB_SINT.isAttached())
        throw std::runtime_error("the SINTEGRA database did not open");
    BareMonth bare(suite.params(), sintegra->params());

    escriba::GenerationInput input;
    input.dataInicial = QStringLiteral("01/03/2024");
    input.dataFinal = QStringLiteral("31/03/2024");
    input.registers.tipo74 = true;
    input.dataInventario = QStringLiteral("31/12/2023");
    NoView view;

    bench::Sides sides;
    for (auto _ : state) {
        double layerTotal = 0;
        for (int i = 0; i < kFiles; ++i) {
            escriba::GenerationResult result;
            size_t bareItems = 0;
            layerTotal += sides.measure([&] { result = escriba::writeSintegraFile(dm, input, view); },
                                        [&] { bareItems = bare.read(); });
            if (!result.written || !result.failures.isEmpty() || bareItems != size_t(kItems))
                throw std::logic_error("the month was not written whole");
        }
        state.SetIterationTime(layerTotal);
        state.counters["seconds"] = layerTotal / kFiles;
    }
    state.counters["records"] = 3 + kTransports + 2 * kItems;
    sides.report(state);
}

}  // namespace

BENCHMARK(GenerateMonth)
    ->ArgNames({"server"})
    ->Args({0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
