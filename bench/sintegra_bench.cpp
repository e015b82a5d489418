// The SINTEGRA file of a month of 100,000 records on the embedded engine:
// 2,000 invoices of 10 items (1,000 received, 1,000 own) in registers 50
// and 54; 100 consumer notes of series D and two terminals' databases, the
// suite's own PDV (31 days of 20 NFC-e of 15 items, 300 products sold each
// day) and a TARVOS FISCAL.FDB (31 days, two series) in registers 61 and
// 61R; two fiscal printers of the SINTEGRA database in register 60 (31
// days each of 60M, three 60A, 20 products in 60D and 40 items in 60I, one
// printer from its stored rows, the other from its coupons); 33,218
// inventory items in register 74; the codes of 54 and 74 in
// register 75 over a catalogue of 60,000 products, one inventory item in
// 100 finding its description by each of the look-ups that follow an
// empty one (a product whose barcode is the code, a barcode row of the code
// or of "1" and the code, a barcode equal to the code but for a trailing
// blank, the SINTEGRA database by the code with or without its zeros,
// none), with 100 transport documents. The layer side writes the file from
// register 10 to 90 (writeSintegraFile, after the zero fill). Beside it, in
// the same run, the bare side reads the same rows by the same queries,
// fetched and dropped; the two take turns. Target: ratio at most 2.0;
// "seconds" (the layer's wall time per file) is reported, not bounded. See
// bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/datamodule/scratch.h"
#include "escriba/core/sintegra/generator.h"
#include "escriba/core/tools/restructure.h"
#include "platform/fb/credentials.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/temp_root.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kProducts = 60000;
constexpr int kItems = 33218;
constexpr int kTransports = 100;
constexpr int kFiles = 5;
// The invoices: half received, half own, of 10 items over the first 5,000
// products, five of one CFOP and rate and five of another.
constexpr int kNotes = 2000;
constexpr int kNoteItems = 10;
constexpr int kNoteProducts = 5000;
constexpr int kSerieD = 100;
// The terminals: every day of March the PDV's 20 NFC-e of 15 items sell its
// 300 products once each; the TARVOS terminal's two series 10 NFC-e of 3
// items each.
constexpr int kDays = 31;
constexpr int kSalesPerDay = 20;
constexpr int kSaleItems = 15;
constexpr int kTarvosSeries = 2;
constexpr int kTarvosPerSerie = 10;
// The fiscal printers: every day one reduction of three slots, 20 products
// (60D) sold as 40 items (60I), 10 coupons of 4 items.
constexpr int kEcfPrinters = 2;
constexpr int kEcfSlots = 3;
constexpr int kEcfProducts = 20;
constexpr int kEcfItems = 40;
constexpr int kEcfItemsPerCoupon = 4;
constexpr int kEcfRecords = kEcfPrinters * kDays * (1 + kEcfSlots + kEcfProducts + kEcfItems);
// 10, 11 and 90; 70; 50 (two groups a note) and 54; 61 (series D, the
// PDV's days and its products of the month, TARVOS's days); 74 and its
// codes in 75 with those of 54 (61R's and 60's are among them); 60.
constexpr int kRecords = 3 + kTransports + 2 * kNotes + kNotes * kNoteItems + kSerieD + kDays +
                         kSalesPerDay * kSaleItems + kDays * kTarvosSeries + 2 * kItems + kNoteProducts +
                         kEcfRecords;
static_assert(kRecords == 100000);
// Items whose code ends in 00 to 06 (one in 100 each) have no description
// of their own; the look-up that finds one, by that ending.
constexpr int kLookups = 7;
// The products the look-ups lead to: one per look-up item, after the items.
int targetOf(int item) { return kItems + item / 100 * kLookups + item % 100 + 1; }

const QDate kPrinted(2024, 1, 5);

QString padded(int code) { return QStringLiteral("%1").arg(code, 14, 10, QLatin1Char('0')); }

// A product's barcode in the suite and in the PDV.
QString barcodeOf(int code) { return QString::number(7890000000000LL + code); }

// The invoices, the consumer notes of series D and the company's NFC-e series.
void fillNotes(fb::Transaction &tx)
{
    fb::Statement note(
        tx, QStringLiteral("INSERT INTO LANCNF1 (NLANC, NDOC, PROPRIO_TERCEIRO, PROD_SERVICO, SITUACAO_NFE, "
                           "DATAENTREGA, CNPJ_DESTIN, INSCEST_DESTIN, UF_DESTIN, NOME_DESTIN, CNPJ_EMPRESA, MODELO, "
                           "SERIE, DIG_FRETE_NF, DIG_VRICMS_SUB_NF, DESC_DESONERACAO) "
                           "VALUES (?, ?, ?, 'P', 'Autorizada', ?, '12345678000195', '0012345670099', 'SP', ?, "
                           "'47391826000192', '55', '1', 'S', 'N', 'False')"));
    fb::Statement item(
        tx, QStringLiteral("INSERT INTO LANCNF2 (NLANC, CODP, CFOP, ICMS, CST, QTDE, VALORTOTAL, DESCONTO_VALOR, "
                           "FRETE_IT, IPI_IT, VALOR_ICMSUB, RATEIO_OUTDESP, RATEIO_SEGURO, VIPIDEVOL, VFCPST, "
                           "VICMSDESON, BCI_IT, VRICMS_IT, BASE_ICMSUB, RATEIO_ISENTO) "
                           "VALUES (?, ?, ?, ?, '000', ?, ?, 0, 1, 0, 0, 0, 0, 0, 0, 0, ?, ?, 0, 0)"));
    for (int n = 1; n <= kNotes; ++n) {
        const bool received = n % 2 == 1;
        note.execute(tx, {int64_t{n}, int64_t{n}, received ? "T" : "P", QDate(2024, 3, 1 + n % kDays),
                          QStringLiteral("FORNECEDOR %1").arg(n)});
        for (int i = 0; i < kNoteItems; ++i) {
            const bool first = i < kNoteItems / 2;
            const QString cfop = received ? (first ? "1102" : "1403") : (first ? "5102" : "5405");
            item.execute(tx, {int64_t{n}, int64_t{1 + (n * kNoteItems + i) % kNoteProducts}, cfop,
                              text::Currency::fromUnits(first ? 18 : 12), text::Currency::fromUnits(1 + i),
                              text::Currency::fromScaled(1000 + n + i, 2), text::Currency::fromScaled(1000 + n + i, 2),
                              text::Currency::fromScaled(180 + i, 2)});
        }
    }
    fb::Statement serieD(
        tx, QStringLiteral("INSERT INTO NF_SERIE_D (NREG, NUMERONOTA, DATAEMISSAO, MODELO, SERIE, SUBSERIE, "
                           "VALOR_GERAL, B_CALC_ICMS, VALOR_ICMS, ISENTA_N_TRIB, OUTRAS, ALIQUOTA) "
                           "VALUES (?, ?, ?, '2', 'D', '1', ?, ?, ?, 0, 0, 17)"));
    for (int n = 1; n <= kSerieD; ++n)
        serieD.execute(tx, {int64_t{n}, QString::number(n), QDate(2024, 3, 1 + n % kDays),
                            text::Currency::fromScaled(5000 + n, 2), text::Currency::fromScaled(5000 + n, 2),
                            text::Currency::fromScaled(850 + n, 2)});
    fb::execute(tx, QStringLiteral("UPDATE EMPRESA SET NFCE_SERIE = 1"));
}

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
                             code % 3 == 0 ? "UNID" : "KG", barcodeOf(code),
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
    fillNotes(tx);
    tx.commit();
}

// A database for a terminal from `scripts` as the file `name`, with forced
// writes on.
struct TerminalDatabase {
    TerminalDatabase(const QString &name, const QStringList &scripts)
        : path(dir.filePath(name)), db(fb::createDatabaseFromScripts(
                                        {.database = path, .user = fb::defaultUser(), .password = {}}, scripts))
    {
    }
    QTemporaryDir dir;
    QString path;
    fb::Database db;
};

// The suite's own PDV terminal: every day kSalesPerDay authorised NFC-e,
// which together sell each of its products once.
std::unique_ptr<TerminalDatabase> pdvTerminal()
{
    auto terminal = std::make_unique<TerminalDatabase>(QStringLiteral("CAIXA01.FDB"), suitedbScripts("pdvdb"));
    fb::Transaction tx(terminal->db);
    fb::execute(tx, QStringLiteral("INSERT INTO GRUPO_ICMS (COD_GRP, TIPO_GRP, ALIQUOTA_GRP) "
                                   "VALUES ('T18', 'TRI', 18)"));
    fb::execute(tx, QStringLiteral("INSERT INTO GRUPO_ICMS (COD_GRP, TIPO_GRP, ALIQUOTA_GRP) VALUES ('FF', 'FF', 0)"));
    fb::Statement product(tx, QStringLiteral("INSERT INTO PRODUTO (COD_PRO, CODIGO_BARRA_PRO, ICMS_CF_EST) "
                                             "VALUES (?, ?, ?)"));
    for (int code = 1; code <= kSalesPerDay * kSaleItems; ++code)
        product.execute(tx, {int64_t{code}, barcodeOf(code), code % 4 == 0 ? "FF" : "T18"});
    fb::Statement sale(
        tx, QStringLiteral("INSERT INTO VENDAS (COD_VEN, DATA_VEN, COD_EMP, TOTAL_VEN, CANCELADA_VEN, "
                           "CODIFICACAO_FISCAL, OFFLINE, NFCE_DATA_AUT, CHAVE_NFCE, NFCE_NUM, NFCE_PROTOCOLO, "
                           "NFCE_CANCELADA, NFCE_STATUS) "
                           "VALUES (?, ?, 1, ?, 0, '2D', '0', ?, ?, ?, ?, 'N', 'Autorizada')"));
    fb::Statement item(tx, QStringLiteral("INSERT INTO ITENS_VENDA (COD_VEN, ORDEM, COD_PRO, COD_EMP, QUANT, VALOR, "
                                          "CANCELADO) VALUES (?, ?, ?, 1, 1, 2.5, 0)"));
    for (int day = 1; day <= kDays; ++day) {
        for (int s = 0; s < kSalesPerDay; ++s) {
            const int64_t number = day * 100 + s;
            sale.execute(tx, {number, QDate(2024, 3, day), text::Currency::fromScaled(375, 1),
                              QDateTime(QDate(2024, 3, day), QTime(8, s)), QStringLiteral("CHAVE%1").arg(number),
                              number, QStringLiteral("PROT%1").arg(number)});
            for (int i = 0; i < kSaleItems; ++i)
                item.execute(tx, {number, int64_t{i + 1}, int64_t{1 + s * kSaleItems + i}});
        }
    }
    tx.commit();
    terminal->db.detach();
    return terminal;
}

// A TARVOS terminal: every day kTarvosPerSerie authorised NFC-e of 3 items
// in each of its series.
std::unique_ptr<TerminalDatabase> tarvosTerminal()
{
    auto terminal = std::make_unique<TerminalDatabase>(QStringLiteral("FISCAL.FDB"), suitedbScripts("pdvdb/fiscal"));
    fb::Transaction tx(terminal->db);
    fb::Statement nfce(tx, QStringLiteral("INSERT INTO NFCE (COD_NFCE, DATA_LANC, MODELO, SERIE, SITUACAO_NFCE, "
                                          "NUM_NF) VALUES (?, ?, 65, ?, 'Autorizada', ?)"));
    fb::Statement item(tx, QStringLiteral("INSERT INTO NFCE_ITEM (COD_NFCE, VPROD, VDESC, VFRETE, VSEG, VOUTRO) "
                                          "VALUES (?, 10, 1, 0.5, 0, 0)"));
    int64_t code = 0;
    for (int day = 1; day <= kDays; ++day) {
        for (int serie = 1; serie <= kTarvosSeries; ++serie) {
            for (int k = 0; k < kTarvosPerSerie; ++k) {
                ++code;
                nfce.execute(tx, {code, QDateTime(QDate(2024, 3, day), QTime(9, k)), int64_t{serie}, code});
                for (int i = 0; i < 3; ++i) item.execute(tx, {code});
            }
        }
    }
    tx.commit();
    terminal->db.detach();
    return terminal;
}

// The serial of fiscal printer `terminal`.
QString serieOf(int terminal) { return QStringLiteral("BE0910SN%1").arg(terminal, 12, 10, QLatin1Char('0')); }

// The fiscal printers and their days: terminal 1 with the PDV text
// exports' 60D and 60I rows, terminal 2 with its coupons.
void fillPrinters(fb::Transaction &tx)
{
    fb::Statement terminal(tx, QStringLiteral("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, "
                                              "NSERIEECF) VALUES (?, 1, ?, ?)"));
    fb::Statement confimp(tx, QStringLiteral("INSERT INTO CONFIMP (NSERIEECF, COD_EMPRESA, REGISTRO, NSERIEMAQ, "
                                             "MODELODOCF, ISSSEQUENCIA, COD_TERMINAL) "
                                             "VALUES (?, 1, ?, ?, '2D', '01', ?)"));
    fb::Statement reducao(
        tx, QStringLiteral("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, "
                           "NREDUCOES, VLVENDAB, VLTOTGERAL, CRO_MOV, CRO, T1, V1, T2, V2, T11, V11) "
                           "VALUES (?, ?, 1, ?, ?, ?, ?, 100, 5000, 1, '1', '1800', 60, '1200', 30, 'F', 10)"));
    fb::Statement daily(tx, QStringLiteral("INSERT INTO TIPO60D (DATAEMISSAO, NSERIEECF, CODIGOPRODUTO, QUANTIDADE, "
                                           "VALOR, BCI, SIT_TRIB_ALIQ, VALORICMS) VALUES (?, ?, ?, '0000000002000', "
                                           "'0000000000000500', '0000000000000500', '1800', '0000000000090')"));
    fb::Statement item(tx, QStringLiteral("INSERT INTO TIPO60I (DATAEMISSAO, NSERIEECFO, MODELO, NUMEROORDEM, "
                                          "NUMEROITEM, CODIGOPRODUTO, QUANTIDADE, VALOR, BCI, SIT_TRIB_ALIQ, "
                                          "VALORICMS) "
                                          "VALUES (?, ?, '2D', ?, ?, ?, '0000000001000', '0000000000250', "
                                          "'000000000250', '1800', '000000000045')"));
    fb::Statement coupon(tx, QStringLiteral("INSERT INTO CUPOM (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, "
                                            "COD_EMPRESA) VALUES (2, ?, ?, ?, ?, 1)"));
    fb::Statement line(tx, QStringLiteral("INSERT INTO CUPOM2 (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, "
                                          "NITEM, CODBARRA, ALIQUOTA_IT, QUANTIDADE, TOTAL, PERC_DESC, RAT_DG, "
                                          "RAT_ACRES, DESCR_IT) VALUES (2, ?, ?, ?, 1, ?, ?, '18', 1, 2.5, 0, 0, 0, "
                                          "'ITEM')"));
    for (int t = 1; t <= kEcfPrinters; ++t) {
        terminal.execute(tx, {int64_t{t}, QStringLiteral("PDV%1").arg(t), serieOf(t)});
        confimp.execute(tx, {serieOf(t), int64_t{t}, serieOf(t), int64_t{t}});
        for (int day = 1; day <= kDays; ++day)
            reducao.execute(tx, {int64_t{t}, serieOf(t), QDate(2024, 3, day), int64_t{day * 100},
                                 int64_t{day * 100 + 9}, int64_t{day}});
    }
    for (int day = 1; day <= kDays; ++day) {
        const QDate date(2024, 3, day);
        for (int p = 1; p <= kEcfProducts; ++p) daily.execute(tx, {date, serieOf(1), QString::number(p)});
        for (int k = 0; k < kEcfItems; ++k) {
            const int cupom = day * 100 + k / kEcfItemsPerCoupon;
            const int nitem = 1 + k % kEcfItemsPerCoupon;
            const QString code = QString::number(1 + k % kEcfProducts);
            item.execute(tx, {date, serieOf(1), QString::number(cupom), QString::number(nitem), code});
            if (nitem == 1) coupon.execute(tx, {int64_t{cupom}, int64_t{cupom}, date, serieOf(2)});
            line.execute(tx, {int64_t{cupom}, int64_t{cupom}, serieOf(2), double(nitem), code});
        }
    }
}

// The SINTEGRA database, patched, with the PDV text exports' products that
// the look-ups of codes ending in 04 (with zeros) and 05 (without) find,
// and the fiscal printers.
std::unique_ptr<bench::BenchDatabase> sintegraDatabase()
{
    auto file = std::make_unique<bench::BenchDatabase>(bench::Target::Embedded,
                                                       suitedbScripts(QStringLiteral("sintegra")));
    fb::Database db = file->attach();
    escriba::patchSintegra(db);
    fb::Transaction tx(db);
    fillPrinters(tx);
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
    void rowStatus(const QString &) override {}
    void clearMessages() override {}
    void addMessage(const QString &) override {}
    void warning(const QString &) override {}
    void information(const QString &) override {}
    void traceQuery(const QString &) override {}
    void fileNamed(const QString &) override {}
    void stepLabel(const QString &) override {}
    void itemLabel(const QString &) override {}
    void progressStart(int64_t) override {}
    void rowDone() override {}
};

// The rows of the file, read on the bare API by the queries the layer
// runs: the company, the invoices (notes and their totals per pass, items
// with their products per pass, the models), the consumer notes, the
// terminals, the month's transport documents, the inventory (its day, its
// count, its items with their products), the products and barcodes, the
// SINTEGRA database's products; on the PDV terminal its days, each day's
// first and last number and total, and its products of the month; on the TARVOS
// terminal its days and each day's and series' numbers and total.
class BareMonth {
public:
    BareMonth(const fb::ConnectParams &suite, const fb::ConnectParams &sintegra, const QString &pdv,
              const QString &fiscal)
        : db_(suite.database, suite.user, suite.password), sint_(sintegra.database, sintegra.user, sintegra.password),
          pdv_(pdv, suite.user, suite.password), fiscal_(fiscal, suite.user, suite.password),
          empresa_(db_, "SELECT * FROM EMPRESA"),
          received_(db_, "SELECT N.* FROM LANCNF1 N WHERE N.PROPRIO_TERCEIRO = 'T' "
                         "AND N.DATAENTREGA BETWEEN '2024-03-01' AND '2024-03-31' ORDER BY N.NDOC, N.NLANC"),
          own_(db_, "SELECT N.* FROM LANCNF1 N WHERE N.PROPRIO_TERCEIRO = 'P' AND (N.PROD_SERVICO IS NULL OR "
                    "N.PROD_SERVICO = 'P') AND N.SITUACAO_NFE IN ('Autorizada', 'Cancelada', 'Inutilizada', "
                    "'Denegada') AND N.DATAENTREGA BETWEEN '2024-03-01' AND '2024-03-31' ORDER BY N.NDOC, N.NLANC"),
          receivedTotals_(db_, "SELECT N.NLANC, I.CFOP, I.ICMS, SUM(COALESCE(I.VALORTOTAL, 0) - "
                               "COALESCE(I.DESCONTO_VALOR, 0) + COALESCE(I.IPI_IT, 0) + COALESCE(I.RATEIO_OUTDESP, 0) "
                               "+ COALESCE(I.RATEIO_SEGURO, 0) + COALESCE(I.VIPIDEVOL, 0) + COALESCE(I.VFCPST, 0) - "
                               "CASE WHEN N.DESC_DESONERACAO = 'True' THEN COALESCE(I.VICMSDESON, 0) ELSE 0 END + "
                               "CASE WHEN N.DIG_FRETE_NF = 'S' THEN COALESCE(I.FRETE_IT, 0) ELSE 0 END + "
                               "CASE WHEN N.DIG_VRICMS_SUB_NF = 'S' THEN COALESCE(I.VALOR_ICMSUB, 0) ELSE 0 END), "
                               "SUM(COALESCE(I.BCI_IT, 0)), SUM(COALESCE(I.VRICMS_IT, 0)), "
                               "SUM(COALESCE(I.RATEIO_ISENTO, 0)), MAX(CASE WHEN I.CODP > 0 THEN 1 ELSE 0 END) "
                               "FROM LANCNF1 N JOIN LANCNF2 I ON I.NLANC = N.NLANC WHERE N.PROPRIO_TERCEIRO = 'T' "
                               "AND N.DATAENTREGA BETWEEN '2024-03-01' AND '2024-03-31' "
                               "GROUP BY N.NLANC, I.CFOP, I.ICMS ORDER BY N.NLANC, I.CFOP, I.ICMS"),
          ownTotals_(db_, "SELECT N.NLANC, I.CFOP, I.ICMS, SUM(COALESCE(I.VALORTOTAL, 0) - "
                          "COALESCE(I.DESCONTO_VALOR, 0) + COALESCE(I.IPI_IT, 0) + COALESCE(I.RATEIO_OUTDESP, 0) + "
                          "COALESCE(I.RATEIO_SEGURO, 0) + COALESCE(I.VIPIDEVOL, 0) + COALESCE(I.FRETE_IT, 0) + "
                          "COALESCE(I.VALOR_ICMSUB, 0)), SUM(COALESCE(I.BCI_IT, 0)), SUM(COALESCE(I.VRICMS_IT, 0)), "
                          "SUM(COALESCE(I.RATEIO_ISENTO, 0)), MAX(CASE WHEN I.CODP > 0 THEN 1 ELSE 0 END) "
                          "FROM LANCNF1 N JOIN LANCNF2 I ON I.NLANC = N.NLANC WHERE N.PROPRIO_TERCEIRO = 'P' AND "
                          "(N.PROD_SERVICO IS NULL OR N.PROD_SERVICO = 'P') AND N.SITUACAO_NFE IN ('Autorizada', "
                          "'Cancelada', 'Inutilizada', 'Denegada') AND N.DATAENTREGA BETWEEN '2024-03-01' AND "
                          "'2024-03-31' GROUP BY N.NLANC, I.CFOP, I.ICMS ORDER BY N.NLANC, I.CFOP, I.ICMS"),
          receivedItems_(db_, itemsSql("N.PROPRIO_TERCEIRO = 'T'").c_str()),
          ownItems_(db_, itemsSql("N.PROPRIO_TERCEIRO = 'P' AND N.SITUACAO_NFE = 'Autorizada' AND "
                                  "(I.TIPO_PROD = 'P' OR I.TIPO_PROD IS NULL)")
                             .c_str()),
          modelos_(db_, "SELECT NDOC, CNPJ_DESTIN, DATAENTREGA, MODELO, SERIE FROM LANCNF1 "
                        "WHERE DATAENTREGA BETWEEN '2024-03-01' AND '2024-03-31' ORDER BY NLANC"),
          conftela_(db_, "SELECT STATUS FROM CONFTELA WHERE SIGLA = 'CST_DEST_NF'"),
          serieD_(db_, "SELECT * FROM NF_SERIE_D WHERE DATAEMISSAO BETWEEN '2024-03-01' AND '2024-03-31' "
                       "ORDER BY CAST(TRIM(NUMERONOTA) AS BIGINT), NREG"),
          terminals_(db_, "SELECT TERMINAL, ENDERECO FROM TERMINAL WHERE DESATIVAR = 'NAO' OR DESATIVAR IS NULL "
                          "ORDER BY TERMINAL, CODIGO"),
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
          tipo75_(sint_, "SELECT CODIGOPRODUTO, DESCRICAO FROM TIPO75 ORDER BY NLANC"),
          sint60iVr_(db_, "SELECT STATUS FROM CONFTELA WHERE SIGLA = 'SINT_60I_VR'"),
          terminal_(sint_, "SELECT FIRST 1 COD_TERMINAL FROM TERMINAL"),
          printers_(sint_, "SELECT T.COD_TERMINAL, T.NOME_TERMINAL FROM TERMINALF T WHERE EXISTS (SELECT 1 FROM "
                           "RESUMOD R WHERE R.COD_TERMINAL = T.COD_TERMINAL AND R.DATA_MOV BETWEEN '2024-03-01' AND "
                           "'2024-03-31') ORDER BY T.COD_TERMINAL"),
          confimp_(sint_, "SELECT FIRST 1 MODELODOCF, ISSSEQUENCIA FROM CONFIMP WHERE COD_TERMINAL = ? "
                          "ORDER BY REGISTRO"),
          reducoes_(sint_, "SELECT * FROM RESUMOD WHERE COD_TERMINAL = ? AND DATA_MOV BETWEEN '2024-03-01' AND "
                           "'2024-03-31' ORDER BY DATA_MOV, NSERIEECF"),
          stored60D_(sint_, "SELECT * FROM TIPO60D WHERE NSERIEECF = ? AND DATAEMISSAO = "
                            "CAST(CAST(? AS TIMESTAMP) AS DATE) ORDER BY NLANC"),
          stored60I_(sint_, "SELECT * FROM TIPO60I WHERE NSERIEECFO = ? AND DATAEMISSAO = "
                            "CAST(CAST(? AS TIMESTAMP) AS DATE) ORDER BY NLANC"),
          coupons_(sint_, "SELECT C.DATA, C.CUPOM, I.NITEM, I.CODBARRA, I.ALIQUOTA_IT, I.DESCR_IT, I.QUANTIDADE, "
                          "I.TOTAL, I.PERC_DESC, I.RAT_DG, I.RAT_ACRES FROM CUPOM C JOIN CUPOM2 I ON I.CUPOM = C.CUPOM "
                          "AND I.ORDEM = C.REGISTRO AND I.COD_TERMINAL = C.COD_TERMINAL AND I.NSERIEECF = C.NSERIEECF "
                          "AND I.COD_EMPRESA = C.COD_EMPRESA WHERE C.COD_EMPRESA = 1 AND C.COD_TERMINAL = ? AND C.NSERIEECF = ? AND C.DATA = "
                          "CAST(CAST(? AS TIMESTAMP) AS DATE) ORDER BY C.DATA, C.CUPOM, I.NITEM"),
          couponProduct_(db_, "SELECT FIRST 1 P.DESCRICAO, P.REF, P.ALIQ_ECF FROM BARRA B JOIN PRODUTO P ON "
                              "P.CODIGO = B.CODPRO WHERE B.CODBARRA = ? ORDER BY B.CODPRO"),
          pdvDays_(pdv_, "SELECT CAST(NFCE_DATA_AUT AS DATE) AS DIA, SUM(TOTAL_VEN) AS TOTAL_VEN FROM VENDAS "
                         "WHERE NFCE_STATUS = 'Autorizada' AND CHAVE_NFCE IS NOT NULL AND OFFLINE = 0 "
                         "AND CANCELADA_VEN = 0 AND NFCE_CANCELADA = 'N' AND CAST(NFCE_DATA_AUT AS DATE) BETWEEN "
                         "'2024-03-01' AND '2024-03-31' AND NFCE_PROTOCOLO IS NOT NULL GROUP BY 1 ORDER BY 1"),
          pdvFirst_(pdv_, pdvNumbersSql("MIN").c_str()),
          pdvLast_(pdv_, pdvNumbersSql("MAX").c_str()),
          pdvTotal_(pdv_, "SELECT SUM(TOTAL_VEN) FROM VENDAS WHERE NFCE_STATUS = 'Autorizada' AND CHAVE_NFCE IS NOT "
                          "NULL AND OFFLINE = 0 AND CANCELADA_VEN = 0 AND CAST(NFCE_DATA_AUT AS DATE) = "
                          "CAST(CAST(? AS TIMESTAMP) AS DATE) AND NFCE_PROTOCOLO IS NOT NULL"),
          pdvProducts_(pdv_, "SELECT SUM(I.QUANT) AS QUANT, SUM(TRUNC(I.VALOR * I.QUANT, 2)) AS VALOR, I.COD_PRO, "
                             "G.TIPO_GRP, G.ALIQUOTA_GRP, EXTRACT(YEAR FROM V.DATA_VEN) AS ANO, "
                             "EXTRACT(MONTH FROM V.DATA_VEN) AS MES, P.CODIGO_BARRA_PRO FROM ITENS_VENDA I "
                             "INNER JOIN VENDAS V ON I.COD_VEN = V.COD_VEN INNER JOIN PRODUTO P ON I.COD_PRO = "
                             "P.COD_PRO INNER JOIN GRUPO_ICMS G ON P.ICMS_CF_EST = G.COD_GRP WHERE V.DATA_VEN BETWEEN "
                             "'2024-03-01' AND '2024-03-31' AND I.COD_EMP = 1 AND (V.CODIFICACAO_FISCAL = '02' OR "
                             "V.CODIFICACAO_FISCAL = '2D') AND I.CANCELADO = 0 AND COALESCE(V.CANCELADA_VEN, 0) = 0 "
                             "GROUP BY I.COD_PRO, G.TIPO_GRP, G.ALIQUOTA_GRP, 6, 7, P.CODIGO_BARRA_PRO "
                             "ORDER BY I.COD_PRO, 6, 7"),
          tarvosDays_(fiscal_, "SELECT CAST(C.DATA_LANC AS DATE) AS DIA, C.MODELO, C.SERIE FROM NFCE C "
                               "JOIN NFCE_ITEM I ON C.COD_NFCE = I.COD_NFCE WHERE C.SITUACAO_NFCE = 'Autorizada' "
                               "AND CAST(C.DATA_LANC AS DATE) BETWEEN '2024-03-01' AND '2024-03-31' "
                               "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
          tarvosFirst_(fiscal_, tarvosSql("MIN(C.NUM_NF)").c_str()),
          tarvosLast_(fiscal_, tarvosSql("MAX(C.NUM_NF)").c_str()),
          tarvosTotal_(fiscal_, tarvosSql("SUM(COALESCE(I.VPROD, 0) - COALESCE(I.VDESC, 0) + COALESCE(I.VFRETE, 0) + "
                                          "COALESCE(I.VSEG, 0) + COALESCE(I.VOUTRO, 0))")
                                    .c_str())
    {
    }

    // The inventory items read.
    size_t read()
    {
        const auto drop = [] {};
        Firebird::ITransaction *tx = db_.beginRead();
        for (bench::BareStatement *s :
             {&empresa_, &received_, &receivedTotals_, &own_, &ownTotals_, &modelos_, &conftela_, &receivedItems_,
              &ownItems_, &serieD_, &terminals_, &transports_, &inventory_, &count_, &products_,
              &barra_})
            s->fetchAll(tx, drop);
        const size_t items = items_.fetchAll(tx, drop);
        db_.commit(tx);

        Firebird::ITransaction *pdvTx = pdv_.beginRead();
        pdvDays_.fetchAll(pdvTx, drop);
        for (int day = 1; day <= kDays; ++day) {
            for (bench::BareStatement *s : {&pdvFirst_, &pdvLast_, &pdvTotal_}) {
                s->setTimestamp(0, bench::iscTimestamp(2024, 3, day, 0));
                s->fetchAll(pdvTx, drop);
            }
        }
        pdvProducts_.fetchAll(pdvTx, drop);
        pdv_.commit(pdvTx);

        Firebird::ITransaction *fiscalTx = fiscal_.beginRead();
        tarvosDays_.fetchAll(fiscalTx, drop);
        for (int day = 1; day <= kDays; ++day) {
            for (int serie = 1; serie <= kTarvosSeries; ++serie) {
                for (bench::BareStatement *s : {&tarvosFirst_, &tarvosLast_, &tarvosTotal_}) {
                    s->setTimestamp(0, bench::iscTimestamp(2024, 3, day, 0));
                    s->setInt(1, 65);
                    s->setInt(2, serie);
                    s->fetchAll(fiscalTx, drop);
                }
            }
        }
        fiscal_.commit(fiscalTx);

        Firebird::ITransaction *sintTx = sint_.beginRead();
        tipo75_.fetchAll(sintTx, drop);
        sint_.commit(sintTx);
        readPrinters();
        return items;
    }

private:
    // Register 60: the printers, their days, and per day the stored rows
    // or (the second printer) the coupons, with their products once each.
    void readPrinters()
    {
        const auto drop = [] {};
        Firebird::ITransaction *tx = db_.beginRead();
        sint60iVr_.fetchAll(tx, drop);
        for (int p = 1; p <= kEcfProducts; ++p) {
            for (const std::string &barcode : {std::to_string(p), padded(p).toStdString()}) {
                couponProduct_.setText(0, barcode);
                couponProduct_.fetchAll(tx, drop);
            }
        }
        db_.commit(tx);

        Firebird::ITransaction *sintTx = sint_.beginRead();
        terminal_.fetchAll(sintTx, drop);
        printers_.fetchAll(sintTx, drop);
        for (int t = 1; t <= kEcfPrinters; ++t) {
            for (bench::BareStatement *s : {&confimp_, &reducoes_}) {
                s->setInt(0, t);
                s->fetchAll(sintTx, drop);
            }
            const std::string serie = serieOf(t).toStdString();
            for (int day = 1; day <= kDays; ++day) {
                for (bench::BareStatement *s : {&stored60D_, &stored60I_}) {
                    s->setText(0, serie);
                    s->setTimestamp(1, bench::iscTimestamp(2024, 3, day, 0));
                    s->fetchAll(sintTx, drop);
                }
                if (t == 1) continue;
                for (int twice = 0; twice < 2; ++twice) {
                    coupons_.setInt(0, t);
                    coupons_.setText(1, serie);
                    coupons_.setTimestamp(2, bench::iscTimestamp(2024, 3, day, 0));
                    coupons_.fetchAll(sintTx, drop);
                }
            }
        }
        sint_.commit(sintTx);
    }

    static std::string itemsSql(const char *notes)
    {
        return std::string("SELECT N.NDOC, N.CNPJ_DESTIN, N.DATAENTREGA, N.MODELO, N.SERIE, N.PROPRIO_TERCEIRO, "
                           "N.SITUACAO_NFE, N.DESC_DESONERACAO, I.CODP, I.CFOP, I.CST, I.CST_DEST, I.TIPO_PROD, "
                           "I.QTDE, I.VALORTOTAL, I.DESCONTO_VALOR, I.RATEIO_OUTDESP, I.VALOR_ICMSUB, I.IPI_IT, "
                           "I.FRETE_IT, I.VICMSDESON, I.BCI_IT, I.BASE_ICMSUB, I.ICMS, I.DESCRICAO, I.REFCX, "
                           "P.CODIGOBARRA, P.DESCRICAO, P.REF, P.ALIQ_ECF, P.IPI FROM LANCNF1 N JOIN LANCNF2 I ON "
                           "I.NLANC = N.NLANC LEFT JOIN PRODUTO P ON P.CODIGO = I.CODP WHERE ") +
               notes +
               " AND (N.PROD_SERVICO IS NULL OR N.PROD_SERVICO = 'P') AND N.DATAENTREGA BETWEEN '2024-03-01' AND "
               "'2024-03-31' AND N.CANCELADO IS NULL AND I.CODP <> 9999999 "
               "ORDER BY N.NDOC, N.CNPJ_DESTIN, I.ICMS, N.NLANC, I.RDB$DB_KEY";
    }
    static std::string pdvNumbersSql(const char *aggregate)
    {
        return std::string("SELECT ") + aggregate +
               "(NFCE_NUM) FROM VENDAS WHERE NFCE_STATUS = 'Autorizada' AND CAST(NFCE_DATA_AUT AS DATE) = "
               "CAST(CAST(? AS TIMESTAMP) AS DATE) AND CHAVE_NFCE IS NOT NULL AND OFFLINE = 0 AND "
               "NFCE_CANCELADA = 'N' AND NFCE_NUM > 0 AND NFCE_PROTOCOLO IS NOT NULL";
    }
    static std::string tarvosSql(const char *what)
    {
        return std::string("SELECT ") + what +
               " FROM NFCE C JOIN NFCE_ITEM I ON C.COD_NFCE = I.COD_NFCE WHERE C.SITUACAO_NFCE = 'Autorizada' AND "
               "CAST(C.DATA_LANC AS DATE) = CAST(CAST(? AS TIMESTAMP) AS DATE) AND C.MODELO IS NOT DISTINCT FROM "
               "CAST(? AS INTEGER) AND C.SERIE IS NOT DISTINCT FROM CAST(? AS INTEGER)";
    }

    bench::BareDatabase db_, sint_, pdv_, fiscal_;
    bench::BareStatement empresa_, received_, own_, receivedTotals_, ownTotals_, receivedItems_, ownItems_, modelos_,
        conftela_, serieD_, terminals_, transports_, inventory_, count_, items_, products_, barra_,
        tipo75_, sint60iVr_, terminal_, printers_, confimp_, reducoes_, stored60D_, stored60I_, coupons_,
        couponProduct_, pdvDays_, pdvFirst_, pdvLast_, pdvTotal_, pdvProducts_, tarvosDays_, tarvosFirst_, tarvosLast_,
        tarvosTotal_;
};

void GenerateMonth(benchmark::State &state)
{
    const TempGolmRoot root;
    const bench::BenchDatabase &suite = bench::suiteDatabase<fillMonth>(bench::Target::Embedded);
    const std::unique_ptr<bench::BenchDatabase> sintegra = sintegraDatabase();
    {
        fb::Database db = suite.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("UPDATE EMPRESA SET CAMINHO_SINTEGRA = ?"), {sintegra->params().database});
        tx.commit();
    }
    const std::unique_ptr<TerminalDatabase> pdv = pdvTerminal();
    const std::unique_ptr<TerminalDatabase> fiscal = tarvosTerminal();
    {
        fb::Database db = suite.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("DELETE FROM TERMINAL"));
        fb::Statement terminal(tx, QStringLiteral("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) "
                                                  "VALUES (?, ?, ?, 'NAO')"));
        terminal.execute(tx, {int64_t{1}, "CAIXA 01", pdv->path});
        terminal.execute(tx, {int64_t{2}, "CAIXA 02", fiscal->path});
        tx.commit();
    }
    escriba::TDM().create();
    escriba::TDtm04 dm;
    if (dm.connect(suite.params().database).sintegraFailed || !dm.DB_SINT.isAttached())
        throw std::runtime_error("the SINTEGRA database did not open");
    BareMonth bare(suite.params(), sintegra->params(), pdv->path, fiscal->path);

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
            if (!result.written || !result.failures.isEmpty() || bareItems != size_t(kItems) ||
                QFileInfo(result.path).size() != int64_t{kRecords} * 128)
                throw std::logic_error("the month was not written whole");
        }
        state.SetIterationTime(layerTotal);
        state.counters["seconds"] = layerTotal / kFiles;
    }
    state.counters["records"] = kRecords;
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
