// The page layouts of a saved DAV (the full page and the text-page coupons)
// on the DAVs of pagelayouts.sql: each case prints through the layout
// interface as the print dialog does and is compared with its golden page
// under golden/ (the job settings, the text of every page, the placed runs
// where compressed texts make the text alone misleading, and the receipt
// printer's bytes when the paper was cut).

#include "dav/core/devices/devicesettings.h"
#include "dav/core/printing/davloader.h"
#include "dav/core/printing/layout.h"
#include "dav/core/program/printing.h"
#include "platform/fb/script.h"
#include "platform/print/pagecapture.h"
#include "platform/print/pagepainter.h"
#include "platform/print/pagetext.h"
#include "platform/print/textpage.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/golden.h"
#include "tests/support/pagejobs.h"
#include "tests/platform/print_pos/fake_cups.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace {

using dav::PrintLayout;
using print::TextPageJob;

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

struct Setting {
    const char *column;
    const char *value;
};

struct PageCase {
    const char *name;  // golden/<name>.txt
    std::vector<PrintLayout> layouts;
    const char *tipoCupom;
    int dav;
    std::vector<Setting> company{};   // further EMPRESA columns
    std::vector<Setting> switches{};  // CONFTELA rows
    int copies = 1;
    bool imprimirCabecalho = false;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

const char *const kDav = "9 - DAV";
const char *const kEstreito75 = "3- Dos Estreito Larg. 7,5 cm";
const char *const kEstreito10 = "4- Dos Estreito Larg.  10 cm";
const char *const kSimplificado76 = "6 - Dos 7,6 cm Simplificado";
const char *const kSimplificado10 = "7 - Dos 10 cm Simplificado";
const char *const kMeiaFolha = "2- Dos Meia Folha";
const char *const kAutenticadora = "8 - Autenticadora";

const std::vector<PageCase> kCases{
    // DAV1
    {"dav1-11-items-rima-two-copies", {PrintLayout::DAV1}, kDav, 101, {{"TIPODEIMPRESSORA", "Rima"}}, {}, 2},
    {"dav1-12-items-conditional", {PrintLayout::DAV1}, kDav, 102},
    {"dav1-19-items-return-33-rows", {PrintLayout::DAV1}, kDav, 103},
    {"dav1-credit-down-payment-seven-instalments-delivery",
     {PrintLayout::DAV1},
     kDav,
     104,
     {{"TIPODEIMPRESSORA", "Epson"}},
     {{"T_CAB_DAV_NOME", "SIM"}, {"T_DAV_COND_IMP", "SIM"}, {"DAV_IMP_CONJ", "SIM"}, {"DATAORC_DAV", "SIM"}}},
    {"dav1-cash-discount-with-discount-column", {PrintLayout::DAV1}, kDav, 105, {{"IMP_DESC_DAV", "SIM"}}},
    {"dav1-transfer-at-cost",
     {PrintLayout::DAV1},
     kDav,
     106,
     {{"DAV_TRANS_PCUSTO", "SIM"}, {"DAV_TRANS_PCUSTO_TIPO", "PCUSTO"}}},
    {"dav1-estimate-blank-form",
     {PrintLayout::DAV1},
     kDav,
     107,
     {{"TIPOCAIXA", " VALDORIN "}},
     {{"DAV_IMP_CONJ", "SIM"}}},
    {"dav1-presale-quantity-zero-no-payment", {PrintLayout::DAV1}, kDav, 108},
    // CupomIMP, CupomPARCELAS
    {"cupomimp-75-cash-weighed", {PrintLayout::CupomIMP}, kEstreito75, 201},
    {"cupomimp-10-credit-one-instalment-note",
     {PrintLayout::CupomIMP},
     kEstreito10,
     202,
     {},
     {{"DAV_NOME_FANTASIA", "SIM"}}},
    {"cupomimp-75-conditional", {PrintLayout::CupomIMP}, kEstreito75, 203},
    {"cupomimp-10-return", {PrintLayout::CupomIMP}, kEstreito10, 204},
    {"cupomimp-75-credit-then-instalment-notes", {PrintLayout::CupomIMP, PrintLayout::CupomPARCELAS}, kEstreito75, 205},
    {"cupomimp-10-credit-first-due-date",
     {PrintLayout::CupomIMP},
     kEstreito10,
     205,
     {{"IMPRIMIRCUPOMPARCELAS", "NAO"}}},
    // CUPOM_Simplificado, CUPOM_SimplificadoOrcamento
    {"simplificado-76-18-items", {PrintLayout::CUPOM_Simplificado}, kSimplificado76, 301},
    {"simplificado-10-return-customer-block", {PrintLayout::CUPOM_Simplificado}, kSimplificado10, 204},
    {"orcamento-10-with-index", {PrintLayout::CUPOM_SimplificadoOrcamento}, kSimplificado10, 302},
    {"orcamento-10-without-index", {PrintLayout::CUPOM_SimplificadoOrcamento}, kSimplificado10, 303},
    // RelCupom
    {"relcupom-return-index-cut-descriptions",
     {PrintLayout::RelCupom},
     kMeiaFolha,
     204,
     {},
     {{"T_DAV_COPY_DESC", "SIM"}}},
    {"relcupom-sale-locality", {PrintLayout::RelCupom}, kMeiaFolha, 101, {{"TIPODEIMPRESSORA", "HP"}}},
    // Cupom_Autenticado, Cupom_autentic
    {"autenticado-cash-with-header", {PrintLayout::Cupom_Autenticado}, kAutenticadora, 201, {}, {}, 1, true},
    {"autentic-counter-customer-change",
     {PrintLayout::Cupom_autentic},
     kAutenticadora,
     401,
     {},
     {{"DAV_IMPCOD", "SIM"}}},
    {"autentic-credit-receivables", {PrintLayout::Cupom_autentic}, kAutenticadora, 205},
};

class PageLayouts : public DavTest {
protected:
    PageLayouts()
    {
        fb::runScript(db(), readFile(QStringLiteral(PAGELAYOUTS_SOURCE_DIR "/pagelayouts.sql")));
        // The receipt printer of the paper cut is a file.
        setCompany({{QStringLiteral("IMP_CONFIG"), QStringLiteral("EMPRESA")},
                    {QStringLiteral("IMP_MODELO"), int64_t{1}},
                    {QStringLiteral("IMP_PORTA"), cutFile()}});
    }

    QString cutFile() const { return root.filePath(QStringLiteral("corte.bin")); }

    // Prints DAV `numero` with `layouts` on one page report as the print
    // dialog does; answers the jobs.
    std::vector<TextPageJob> print(int numero, const std::vector<PrintLayout> &layouts, int copies = 1,
                                   bool imprimirCabecalho = false)
    {
        print::PageCapture capture;
        const print::ScopedPageOutput output(capture);
        run(numero, layouts, copies, imprimirCabecalho);
        return capture.jobs;
    }

    // The same, the jobs going to the installed page output.
    void run(int numero, const std::vector<PrintLayout> &layouts, int copies = 1, bool imprimirCabecalho = false)
    {
        print::TextPage page;
        dav::setPrintDialogDesign(page);
        const std::optional<dav::LoadedDav> dav = dav::loadDav(dm, numero);
        if (!dav) throw std::runtime_error("no such DAV in pagelayouts.sql");
        print::PosLines memo, richEdit;
        dav::LayoutOutput out{page, memo, richEdit};
        const dav::ReceiptPrinterAccess printer{
            [] { return 1; },
            [this] {
                try {
                    dav::cutPaperAndOpenDrawer(dav::paperCutPrinter(dav::readCompanyPrinter(dm), 1, QString()));
                } catch (const std::exception &) {
                    // As Cortar_Papel: a failing cut never stops the print.
                }
            }};
        dav::LayoutContext context{*dav, out, copies, imprimirCabecalho, dm, printer};
        for (const PrintLayout layout : layouts) dav::runLayout(layout, context);
    }
};

class GoldenPage : public PageLayouts, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GoldenPage, PrintsAsItsGoldenFileShows)
{
    const PageCase &c = GetParam();
    setCompany({{QStringLiteral("TIPOCUPOM"), QString::fromUtf8(c.tipoCupom)}});
    for (const Setting &s : c.company) setCompany({{QLatin1String(s.column), QString::fromUtf8(s.value)}});
    for (const Setting &s : c.switches) setSwitch(QLatin1String(s.column), QLatin1String(s.value));

    QStringList lines = describePageJobs(print(c.dav, c.layouts, c.copies, c.imprimirCabecalho));
    const QByteArray cut = root.readFile(QStringLiteral("corte.bin"));
    if (!cut.isEmpty()) lines << QStringLiteral("== paper cut and drawer: %1").arg(QString::fromLatin1(cut.toHex(' ')));
    EXPECT_TRUE(matchesGolden(QStringLiteral(PAGELAYOUTS_SOURCE_DIR "/golden"), QLatin1String(c.name) + QStringLiteral(".txt"),
                              lines));
}

INSTANTIATE_TEST_SUITE_P(PageLayouts, GoldenPage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PageCase> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace

namespace {

// The rows of the first page of `job` that hold `text`.
QStringList rowsWith(const TextPageJob &job, const QString &text)
{
    return print::textDump(job, 0).filter(text);
}

TEST_F(PageLayouts, LayoutsLeaveThePrintStateTheirPartsSet)
{
    print(202, {PrintLayout::CupomIMP});
    const dav::PrintState &s = dav::printState;
    EXPECT_EQ(dav::vItemImpressao, 1);
    EXPECT_EQ(s.vSubTotal, money("50"));
    EXPECT_EQ(s.vDeuPorConta, money("10"));
    EXPECT_EQ(s.vDesconto, money("0"));
    EXPECT_EQ(s.vTotalLiquido, money("40"));
    EXPECT_EQ(s.vRotuloAcrescDesc, "ACRESCIMO..:");
    EXPECT_EQ(s.vDataVenc, QDate(2026, 4, 4)) << "the note's due date: DataMov + Dias";
    EXPECT_EQ(s.vLinha, 52) << "the tear-off row";

    print(104, {PrintLayout::DAV1});
    EXPECT_EQ(dav::vItemImpressao, 2);
    EXPECT_EQ(s.vValorItens, money("100"));
    EXPECT_EQ(s.vDeuPorConta, money("20"));
}

TEST_F(PageLayouts, ADavPrintsNothingLeftByTheDavPrintedBefore)
{
    print(105, {PrintLayout::DAV1});  // paid "Dinheiro", with a discount
    exec(QStringLiteral("UPDATE FORPGTO SET DESCRICAO_CONTROLE = 'PIX' WHERE DAV = 101"));
    exec(QStringLiteral("UPDATE MOV SET ACRECDESCONT = 'X' WHERE NUMERO = 101"));
    const TextPageJob job = print(101, {PrintLayout::DAV1}).at(0);

    EXPECT_EQ(rowsWith(job, QStringLiteral("Cliente(a).: 10 -  MARIA")).size(), 1)
        << "no payment kind code for a PIX payment";
    EXPECT_TRUE(rowsWith(job, QStringLiteral("DESCONTO")).isEmpty());
    const QStringList due = rowsWith(job, QStringLiteral("VALOR TOTAL.:"));
    ASSERT_EQ(due.size(), 1);
    EXPECT_TRUE(due[0].trimmed().endsWith(QStringLiteral("VALOR TOTAL.:"))) << "no amount for an unknown flag";

    print(202, {PrintLayout::CupomIMP});
    exec(QStringLiteral("UPDATE MOV SET ACRECDESCONT = 'X' WHERE NUMERO = 202"));
    print(202, {PrintLayout::CupomIMP});
    EXPECT_EQ(dav::printState.vRotuloAcrescDesc, "");
    EXPECT_EQ(dav::printState.vTotalLiquido, money("0"));
}

TEST_F(PageLayouts, InstalmentNotesPastTheLastRowContinueOnANewPage)
{
    exec(QStringLiteral("DELETE FROM PARCELAS WHERE NDAV = 205"));
    exec(QStringLiteral("UPDATE MOV SET QTDEPGTO = 45 WHERE NUMERO = 205"));
    for (int n = 1; n <= 45; ++n)
        exec(QStringLiteral("INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (?, 205, '2026-04-04', 10)"),
             {int64_t{100 + n}});

    const TextPageJob job = print(205, {PrintLayout::CupomPARCELAS}).at(0);
    ASSERT_EQ(job.pages.size(), 2u);
    int notes = 0;
    for (std::size_t p = 0; p < job.pages.size(); ++p)
        notes += int(print::textDump(job, p).filter(QStringLiteral("NOTA PROMISSRORIA")).size());
    EXPECT_EQ(notes, 45) << "no note is lost";
    EXPECT_FALSE(print::textDump(job, 1).filter(QStringLiteral("[45/45]")).isEmpty());
    EXPECT_LE(job.pages[0].lastRow(), 999);
}

// The authenticated coupons go to the receipt printer's queue: in ESC/POS
// when its model speaks it (ESC/P's positioning and form feeds would print
// as garbage there), in ESC/P for any other model.
TEST_F(PageLayouts, AuthenticatedCouponsSpeakTheReceiptPrintersLanguage)
{
    setCompany({{QStringLiteral("TIPOCUPOM"), QString::fromUtf8(kAutenticadora)}});
    const QByteArray escPosStart("\x1b@\x1bt\x02", 5);  // reset, code page 850
    const struct {
        PrintLayout layout;
        int dav;
        int model;  // EMPRESA.IMP_MODELO
        bool escPos;
    } cases[] = {{PrintLayout::Cupom_Autenticado, 201, 1, true},
                 {PrintLayout::Cupom_autentic, 401, 1, true},
                 {PrintLayout::Cupom_autentic, 401, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(dav::layoutName(c.layout).toStdString() + " model " + std::to_string(c.model));
        setCompany({{QStringLiteral("IMP_MODELO"), int64_t{c.model}}});
        FakeCups cups({QStringLiteral("CAIXA")}, QStringLiteral("CAIXA"));
        run(c.dav, {c.layout});

        ASSERT_EQ(cups.jobs.size(), 1u);
        const QByteArray &bytes = cups.jobs[0].bytes;
        const QByteArray number = QByteArray::number(c.dav);
        EXPECT_TRUE(bytes.contains(number)) << "the receipt itself";
        EXPECT_EQ(bytes.startsWith(escPosStart), c.escPos) << bytes.left(8).toHex(' ').toStdString();
        EXPECT_EQ(bytes.contains('\f'), !c.escPos) << "ESC/P ends its page with a form feed";
        EXPECT_EQ(bytes.contains("\x1b$"), !c.escPos) << "ESC/P moves to the column by position";
    }
}

TEST_F(PageLayouts, TheFullPageFitsAGraphicPrintersPaper)
{
    setCompany({{QStringLiteral("TIPOCUPOM"), QStringLiteral("9 - DAV")},
                {QStringLiteral("TIPODEIMPRESSORA"), QStringLiteral("Grafico")}});
    const TextPageJob job = print(104, {PrintLayout::DAV1}).at(0);
    ASSERT_EQ(job.settings.Impressora, print::PrinterKind::Grafico);

    const QString pdf = root.filePath(QStringLiteral("dav1.pdf"));
    print::exportPdf(job, pdf);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
    EXPECT_FALSE(lines.filter(QStringLiteral("V.Total")).isEmpty());
    const QStringList due = lines.filter(QStringLiteral("VALOR TOTAL.:"));
    ASSERT_EQ(due.size(), 1);
    EXPECT_TRUE(due[0].trimmed().endsWith(QStringLiteral("80,00"))) << due[0].toStdString();
}

}  // namespace
