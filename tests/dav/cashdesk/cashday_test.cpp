// The cash reports over one day of a shop with two operators: MARIA (7),
// who is logged in, and JOAO (8).
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/cashdesk/cashreportfigures.h"
#include "dav/core/cashdesk/cashreportlayouts.h"
#include "dav/core/cashdesk/cashreports.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "platform/print/pagecapture.h"
#include "platform/print/pagetext.h"
#include "platform/text/codepage.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"

using dav::CashReport;
using dav::OperatorColumn;
using dav::ReportOperator;
using text::Currency;

namespace {

const QDate kDia(2026, 3, 13);
const QDate kVespera(2026, 3, 12);
const QString kCnpj = QStringLiteral("12.345.678/0001-90");
const QString kReceiptFile = QStringLiteral("relatorio.out");
const QString kGolden = QStringLiteral(GOLDEN_DIR);

fb::Value textOrNull(const char *text)
{
    return text ? fb::Value(QString::fromUtf8(text)) : fb::Value();
}

class CashDayTest : public DavTest {
protected:
    CashDayTest() : DavTest(QDateTime(kDia, QTime(18, 30, 0)))
    {
        dav::vCNPJEmpresa = kCnpj;
        dav::vCodFunc = QStringLiteral("7");
        dav::vNomeFunc = QStringLiteral("MARIA");
        dav::vModeloDAV = QStringLiteral("PEDIDO");
        setCompany({{QStringLiteral("NOMEFANTASIA"), QStringLiteral("LOJA CENTRAL")},
                    {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                    {QStringLiteral("ENDNUMERO"), QStringLiteral("10")},
                    {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                    {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                    {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                    {QStringLiteral("CEP"), QStringLiteral("13010-000")},
                    {QStringLiteral("TELEFONE1"), QStringLiteral("(19) 5555-0101")}});
        setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(kReceiptFile));
        setControle(dav::cashDeskSection(kCnpj), QStringLiteral("NCAIXA"), QStringLiteral("3"));
        insertDay();
    }

    void insertDay()
    {
        for (auto [codigo, nome] : {std::pair{7, "MARIA"}, std::pair{8, "JOAO"}})
            exec(QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME) VALUES (?, ?)"), {int64_t{codigo}, nome});
        const char *methods[] = {"Dinheiro", "Cheque", "Prazo", "Cartao", "PIX", "dinheiro"};
        for (int id = 1; id <= 6; ++id)
            exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (?, ?, 'SIM')"),
                 {int64_t{id}, methods[id - 1]});
        const char *conditions[] = {"DINHEIRO", "CHEQUE PRE", "CREDIARIO DA LOJA", "CARTAO DEBITO", "PIX"};
        for (int id = 1; id <= 5; ++id)
            exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (?, ?, ?)"),
                 {int64_t{id}, conditions[id - 1], int64_t{id}});

        // DAVs: number, seller, cash desk, day, status, kind, cancelled, delivery.
        dav(101, 7, 7, kDia, "FECHADO", "VENDA", nullptr, "N");
        pay(101, 1, "Dinheiro", 1, "100", "DAV");
        pay(101, 4, "Cartao", 4, "50", "DAV");
        dav(102, 7, 7, kDia, nullptr, "VENDA", nullptr, nullptr);
        pay(102, 2, "Cheque", 2, "80", nullptr);
        pay(102, 3, "Prazo", 3, "120", nullptr);
        dav(103, 7, 8, kDia, "FECHADO", "VENDA", nullptr, "S");
        pay(103, 1, "Dinheiro", 1, "30", "DAV");
        pay(103, 5, "PIX", 5, "25", "DAV");
        dav(104, 7, 7, kDia, "FECHADO", "VENDA", nullptr, "N");
        pay(104, 6, "dinheiro", 1, "9", "DAV");
        dav(105, 7, 7, kDia, "FECHADO", "VENDA", "CANCELADO", "N");
        pay(105, 1, "Dinheiro", 1, "500", "DAV");
        dav(106, 7, 7, kDia, "ABERTO", "VENDA", nullptr, "N");
        pay(106, 1, "Dinheiro", 1, "400", "DAV");
        dav(107, 7, 7, kDia, "FECHADO", "DEVOLUÇÃO", nullptr, "N");
        pay(107, 1, "Dinheiro", 1, "-20", "DAV");
        pay(107, 3, "Prazo", 3, "-15", "DAV");
        dav(108, 8, 7, kDia, "FECHADO", "VENDA", nullptr, "N");
        pay(108, 1, "Dinheiro", 1, "60", "DAV");
        pay(108, 2, "Cheque", 2, "40", "DAV");
        dav(109, 7, 7, kVespera, "FECHADO", "VENDA", nullptr, "N");
        pay(109, 1, "Dinheiro", 1, "1000", "DAV", kVespera);

        // Settlements: number, employee, mode, into the cash desk, day, cash, card, cheque, slip.
        quit(1, "7", "Q", "S", kDia, "50", "0", "10", "5");
        settlementPay(1, 1, "Dinheiro", 1, "50");
        settlementPay(1, 2, "Cheque", 2, "10");
        quit(2, "7", "D", nullptr, kDia, "20", "15", "0", "0");
        settlementPay(2, 1, "Dinheiro", 1, "20");
        settlementPay(2, 4, "Cartao", 4, "15");
        quit(3, "7", "Q", "N", kDia, "300", "0", "0", "0");
        settlementPay(3, 1, "Dinheiro", 1, "300");
        quit(4, "7", "F", nullptr, kDia, "700", "0", "0", "0");
        quit(5, "8", "Q", "S", kDia, "11", "0", "0", "0");
        settlementPay(5, 1, "Dinheiro", 1, "11");
        quit(6, "7", "Q", "S", kVespera, "999", "0", "0", "0");

        movement(1, kDia, 7, "SUPRIMENTO", "150", "ABERTURA DE CAIXA");
        movement(2, kDia, 7, "SUPRIMENTO", "50", "TROCO DO COFRE");
        movement(3, kDia, 7, "SANGRIA", "200", "DEPOSITO NO BANCO DO BRASIL AGENCIA CENTRO");
        movement(4, kDia, 7, "SANGRIA", "35.5", "PAGAMENTO AGUA");
        movement(5, kDia, 8, "SANGRIA", "10", "LANCHE");
        movement(6, kVespera, 7, "SUPRIMENTO", "999", "ABERTURA DE CAIXA");
    }

    void dav(int numero, int codFunc, int codCaixa, const QDate &dia, const char *status, const char *condpgtp,
             const char *cancela, const char *entregar)
    {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, COD_CAIXA, DATAMOV, STATUS, CONDPGTP, "
                            "CANCELA, ENTREGAR) VALUES (?, 1, 'CLIENTE', ?, ?, ?, ?, ?, ?, ?)"),
             {int64_t{numero}, int64_t{codFunc}, int64_t{codCaixa}, dia, textOrNull(status), textOrNull(condpgtp),
              textOrNull(cancela), textOrNull(entregar)});
    }

    void pay(int numero, int idControle, const char *metodo, int idCondicao, const char *valor, const char *origem,
             const QDate &dia = kDia)
    {
        exec(QStringLiteral("INSERT INTO FORPGTO (DAV, ID_CONTROLE, DESCRICAO_CONTROLE, ID_CONDPGTO, VALOR, DATA, "
                            "ORIGEM) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {int64_t{numero}, int64_t{idControle}, metodo, int64_t{idCondicao}, money(valor), dia,
              textOrNull(origem)});
    }

    void quit(int nreg, const char *codFunc, const char *operacao, const char *irCaixa, const QDate &dia,
              const char *dinheiro, const char *cartao, const char *cheque, const char *boleto)
    {
        exec(QStringLiteral("INSERT INTO CONTREC_QUIT (NREG, CODFUNC, OPERACAO, IR_CAIXA, DATABAIXA, DINHEIRO, "
                            "CARTAO, CHEQUE, BOLETO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {int64_t{nreg}, codFunc, operacao, textOrNull(irCaixa), dia, money(dinheiro), money(cartao),
              money(cheque), money(boleto)});
    }

    void settlementPay(int nreg, int idControle, const char *metodo, int idCondicao, const char *valor)
    {
        exec(QStringLiteral("INSERT INTO FORPGTO (DAV, ID_CONTROLE, DESCRICAO_CONTROLE, ID_CONDPGTO, VALOR, DATA, "
                            "ORIGEM, NLANC_CONTREC) VALUES (0, ?, ?, ?, ?, ?, 'ACERTO', ?)"),
             {int64_t{idControle}, metodo, int64_t{idCondicao}, money(valor), kDia, int64_t{nreg}});
    }

    void movement(int id, const QDate &dia, int codFunc, const char *tipo, const char *valor, const char *historico)
    {
        exec(QStringLiteral("INSERT INTO SUPRI_SANG (ID, DATA, HORA, CODFUNC, CODCAIXA, TIPO_SUPRI_SANG, VALOR, "
                            "HISTORICO) VALUES (?, ?, '08:00:00', ?, 3, ?, ?, ?)"),
             {int64_t{id}, dia, int64_t{codFunc}, tipo, money(valor), historico});
    }

    QByteArray receiptBytes() const { return root.readFile(kReceiptFile); }

    print::PageCapture capture;
    print::ScopedPageOutput output{capture};
    print::TextPage page;
    int paperCuts = 0;
    print::PosLines memo;
    dav::CashReportOutput out{page, memo};
    dav::ReceiptPrinterAccess printer{[] { return 1; }, [this] { ++paperCuts; }};
    QStringList statusTexts;
    dav::CashReportServices services{dm, printer, [this](const QString &text) { statusTexts << text; }};

    // The report as the menu runs it, for 13/03/2026.
    dav::CashReportEnd run(dav::CashReport report, const char *tipo, bool soVisualizar = false)
    {
        return dav::runCashReport(report, {QString::fromUtf8(tipo), QStringLiteral("13/03/2026"), soVisualizar}, out,
                                  services);
    }
};

const ReportOperator kMaria{QStringLiteral("7")};

struct Figures {
    const char *C, *Q, *P, *K, *DC, *DQ, *DP;
};

void expectFigures(const dav::MethodFigures &actual, const Figures &expected)
{
    EXPECT_EQ(actual.C, money(expected.C));
    EXPECT_EQ(actual.Q, money(expected.Q));
    EXPECT_EQ(actual.P, money(expected.P));
    EXPECT_EQ(actual.K, money(expected.K));
    EXPECT_EQ(actual.DC, money(expected.DC));
    EXPECT_EQ(actual.DQ, money(expected.DQ));
    EXPECT_EQ(actual.DP, money(expected.DP));
}

TEST_F(CashDayTest, MethodFiguresFollowTheOperatorColumnAndTheScope)
{
    struct Case {
        const char *name;
        OperatorColumn column;
        ReportOperator who;
        dav::SaleScope scope;
        Figures expected;
    };
    // Cancelled, open, other days' and "dinheiro" rows count nowhere; PIX
    // is no method figure.
    const Case cases[] = {
        {"seller", OperatorColumn::CodFunc, kMaria, dav::SaleScope::Todas, {"130", "80", "120", "50", "-20", "0", "-15"}},
        {"cash desk", OperatorColumn::CodCaixa, kMaria, dav::SaleScope::Todas,
         {"160", "120", "120", "50", "-20", "0", "-15"}},
        {"everyone", OperatorColumn::Todos, ReportOperator::todos(), dav::SaleScope::Todas,
         {"190", "120", "120", "50", "-20", "0", "-15"}},
        {"counter", OperatorColumn::CodFunc, kMaria, dav::SaleScope::Balcao, {"100", "80", "120", "50", "-20", "0", "-15"}},
        {"delivery", OperatorColumn::CodFunc, kMaria, dav::SaleScope::Entrega, {"30", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectFigures(dav::methodFigures(dm, kDia, c.column, c.who, c.scope), c.expected);
    }
}

TEST_F(CashDayTest, SuppliesReceiptsAndTheDerivedFigures)
{
    const dav::CashFigures maria = dav::cashFigures(dm, kDia, OperatorColumn::CodFunc, kMaria);
    EXPECT_EQ(maria.S, money("200"));
    EXPECT_EQ(maria.W, money("235.5"));
    // Settlements into the cash desk only: "N" and refinancings stay out.
    EXPECT_EQ(maria.recebimentos.RC, money("70"));
    EXPECT_EQ(maria.recebimentos.RK, money("15"));
    EXPECT_EQ(maria.recebimentos.RQ, money("10"));
    EXPECT_EQ(maria.recebimentos.RB, money("5"));
    EXPECT_EQ(maria.metodos.totalVendas(), money("380"));
    EXPECT_EQ(maria.totalLiquido(), money("309.5"));
    EXPECT_EQ(maria.saldoDinheiro(), money("144.5"));

    const dav::CashFigures all = dav::cashFigures(dm, kDia, OperatorColumn::Todos, ReportOperator::todos());
    EXPECT_EQ(all.W, money("245.5"));
    EXPECT_EQ(all.recebimentos.RC, money("81"));

    const dav::CashFigures quiet = dav::cashFigures(dm, QDate(2026, 3, 14), OperatorColumn::CodFunc, kMaria);
    EXPECT_EQ(quiet.totalLiquido(), Currency());
    EXPECT_EQ(quiet.recebimentos.RC, Currency());
}

TEST_F(CashDayTest, ThermalOperatorColumn)
{
    struct Case {
        const char *supermercado;  // DAV_SUPERMEC, nullptr: missing
        const char *modelo;
        const char *fechamento;  // T_FECH_DAV_CAIXA
        OperatorColumn expected;
    };
    const Case cases[] = {
        {nullptr, "PEDIDO", "SIM", OperatorColumn::CodCaixa}, {"NAO", "PEDIDO", "SIM", OperatorColumn::CodCaixa},
        {"SIM", "PEDIDO", "SIM", OperatorColumn::CodFunc},    {nullptr, "PDV", "SIM", OperatorColumn::CodFunc},
        {nullptr, "PEDIDO", "NAO", OperatorColumn::CodFunc},  {nullptr, "PEDIDO", nullptr, OperatorColumn::CodFunc},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.supermercado ? c.supermercado : "-") + c.modelo + (c.fechamento ? c.fechamento : "-"));
        exec(QStringLiteral("DELETE FROM CONFTELA"));
        if (c.supermercado) setSwitch(QStringLiteral("DAV_SUPERMEC"), QString::fromUtf8(c.supermercado));
        if (c.fechamento) setSwitch(QStringLiteral("T_FECH_DAV_CAIXA"), QString::fromUtf8(c.fechamento));
        dav::vModeloDAV = QString::fromUtf8(c.modelo);
        EXPECT_EQ(dav::thermalOperatorColumn(dm), c.expected);
    }
}

TEST_F(CashDayTest, TheFourSumsPerCondition)
{
    struct Case {
        const char *fechamento;  // T_FECH_DAV_CAIXA, nullptr: missing
        int condicao;
        const char *venda, *devolucao, *recebimento, *acerto, *entrega;
    };
    // A missing setting reads "NAO": every sum by seller. "SIM" takes the
    // cash desk for the DAV sums; another word the cash desk for sales only.
    // The general sum takes open and returned DAVs too; receipts take every
    // settlement of the employee, into the cash desk or not.
    const Case cases[] = {
        {nullptr, 1, "139", "-20", "370", "889", "30"},
        {nullptr, 2, "80", "0", "10", "90", "0"},
        {nullptr, 3, "120", "-15", "0", "105", "0"},
        {nullptr, 4, "50", "0", "15", "65", "0"},
        {nullptr, 5, "25", "0", "0", "25", "25"},
        {"SIM", 1, "169", "-20", "370", "919", "0"},
        {"SIM", 2, "120", "0", "10", "130", "0"},
        {"OUTRO", 1, "169", "-20", "370", "889", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fechamento ? c.fechamento : "-") + " " + std::to_string(c.condicao));
        exec(QStringLiteral("DELETE FROM CONFTELA"));
        if (c.fechamento) setSwitch(QStringLiteral("T_FECH_DAV_CAIXA"), QString::fromUtf8(c.fechamento));
        const QString func = QStringLiteral("7");
        EXPECT_EQ(dav::BuscarVenda_Condicao(dm, c.condicao, kDia, func, QStringLiteral("DAV")), money(c.venda));
        EXPECT_EQ(dav::BuscarDevolucao_Condicao(dm, c.condicao, kDia, func, QStringLiteral("DAV")),
                  money(c.devolucao));
        EXPECT_EQ(dav::BuscarRECEBIMENTO_Condicao(dm, c.condicao, kDia, func, QStringLiteral("ACERTO")),
                  money(c.recebimento));
        EXPECT_EQ(dav::BuscarAcerto_Condicao(dm, c.condicao, kDia, func), money(c.acerto));
        EXPECT_EQ(dav::BuscarVenda_Condicao(dm, c.condicao, kDia, func, QStringLiteral("ENTREGA")), money(c.entrega));
    }
}

// The page reports: every row as printed, the page length set after the
// rows, the register keys seeded, the paper cut and the menu closed.
TEST_F(CashDayTest, SummaryPages)
{
    const struct {
        const char *tipo;
        const char *golden;
        int length;  // L + 47
    } cases[] = {{"X", "resumo_x.txt", 61}, {"XD", "resumo_xd.txt", 64}, {"Z", "fechamento_z.txt", 61}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tipo);
        const dav::CashReportEnd result = run(CashReport::Impressao_Caixa, c.tipo);
        const print::TextPageJob &job = capture.lastJob();
        EXPECT_TRUE(matchesGolden(kGolden, QString::fromUtf8(c.golden), print::textDump(job, 0)));
        EXPECT_EQ(job.settings.TamanhoQteLinhas, c.length);
        EXPECT_EQ(job.settings.TamanhoQteColunas, 40);
        EXPECT_EQ(job.settings.FonteTamanhoPadrao, print::Pitch::S10cpp);
        EXPECT_EQ(job.settings.Impressora, print::PrinterKind::EscPos) << "the receipt printer speaks ESC/POS";
        EXPECT_TRUE(job.settings.UsaGerenciadorImpr);
        EXPECT_FALSE(job.settings.OpcoesPreview.Preview);
        EXPECT_TRUE(result.closesMenu);
    }
    EXPECT_EQ(paperCuts, 3);
    EXPECT_EQ(page.TamanhoQteLinhas, 1);
    const auto &movimento = capture.lastJob().pages[0].runs[3];
    EXPECT_EQ(movimento.row, 5);
    EXPECT_TRUE(movimento.styles.testFlag(print::Style::negrito));
    EXPECT_EQ(controle(dav::cashDeskSection(kCnpj), QStringLiteral("VISUALIZAR_IMP")), QStringLiteral("N"));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(CashDayTest, GeneralBalancePage)
{
    dav::vVisualizarImp = QStringLiteral("S");
    const dav::CashReportEnd result = run(CashReport::BTSaldoGeralClick, "", true);
    const print::TextPageJob &job = capture.lastJob();
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("saldo_geral.txt"), print::textDump(job, 0)));
    EXPECT_EQ(job.settings.TamanhoQteLinhas, 11 + 3 + 47);
    // Previewed by the register's setting; "Só Visualizar" is not its business.
    EXPECT_TRUE(job.settings.OpcoesPreview.Preview);
    EXPECT_EQ(paperCuts, 1);
    EXPECT_TRUE(result.closesMenu);
}

TEST_F(CashDayTest, OnlyViewingAPageSendsNothingToThePrinter)
{
    const dav::CashReportEnd result = run(CashReport::Impressao_Caixa, "X", true);
    const print::TextPageJob &job = capture.lastJob();
    EXPECT_TRUE(job.settings.OpcoesPreview.Preview);
    EXPECT_EQ(job.settings.TamanhoQteLinhas, 61);
    EXPECT_EQ(paperCuts, 0);
    EXPECT_FALSE(result.closesMenu);
    // The preview stays on for the menu's page.
    run(CashReport::Impressao_Caixa, "X");
    EXPECT_TRUE(capture.lastJob().settings.OpcoesPreview.Preview);
}

TEST_F(CashDayTest, ThermalSummaryByMethod)
{
    setSwitch(QStringLiteral("COND_PGTO_DAV"), QStringLiteral("SIM"));
    const dav::CashReportEnd result = run(CashReport::Impressao_Caixa_MEMO, "XD");
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("memo_forma_xd.txt"), print::shownLines(memo)));
    EXPECT_TRUE(result.closesMenu);
    EXPECT_FALSE(result.showsMemo);

    // The receipt printer gets the lines once, the tags as the drawer pulse and the full cut.
    QStringList printed = print::shownLines(memo);
    printed.removeLast();
    printed.removeLast();
    const QByteArray expected = QByteArray("\x1B\x40\x1B\x74\x02", 5) +
                                text::toCodePage(printed.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                                 QStringLiteral("CP850")) +
                                QByteArray("\x1B\x70\x00\x19\xFA", 5) + QByteArray("\x1D\x56\x41\x00", 4);
    EXPECT_EQ(receiptBytes().toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(capture.jobs.empty());
    EXPECT_EQ(statusTexts, (QStringList{QStringLiteral("Aguarde, buscando dados..."), QString()}));
}

TEST_F(CashDayTest, ThermalClosingByMethodWithoutConditions)
{
    run(CashReport::Impressao_Caixa_MEMO, "Z");
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("memo_forma_z.txt"), print::shownLines(memo)));
}

TEST_F(CashDayTest, ThermalSummaryByCondition)
{
    setSwitch(QStringLiteral("COND_PGTO_DAV"), QStringLiteral("SIM"));
    run(CashReport::Impressao_Caixa_MEMO_CondPGTO, "XD");
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("memo_condicao_xd.txt"), print::shownLines(memo)));
    EXPECT_FALSE(receiptBytes().isEmpty());
}

TEST_F(CashDayTest, OnlyViewingAReceiptKeepsItOnTheMenu)
{
    for (const CashReport report : {CashReport::Impressao_Caixa_MEMO, CashReport::Impressao_Caixa_MEMO_CondPGTO}) {
        memo.clear();
        const dav::CashReportEnd result = run(report, "X", true);
        EXPECT_FALSE(memo.isEmpty());
        EXPECT_FALSE(result.closesMenu);
        EXPECT_TRUE(result.showsMemo);
    }
    EXPECT_TRUE(receiptBytes().isEmpty());
}

TEST_F(CashDayTest, AReceiptPrinterFailureBecomesAnErrorRowAndTheMenuCloses)
{
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(QStringLiteral("no/such/folder/x")));
    const dav::CashReportEnd result = run(CashReport::Impressao_Caixa_MEMO, "X");
    EXPECT_TRUE(result.closesMenu);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 1);
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
