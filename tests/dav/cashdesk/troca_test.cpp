// The exchange of goods: its look-ups, its grid, the reading of the payment
// split and the rows it writes.
#include "dav/core/cashdesk/troca.h"
#include "dav/core/cashdesk/trocawrites.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "tests/dav/support/troca_fixture.h"
#include "tests/support/printers.h"

using dav::PaymentRow;
using dav::TextGrid;
using text::Currency;

namespace {

class TrocaTest : public TrocaFixture {
protected:
    // One blue shirt back, one green shirt out.
    static TextGrid oneShirtForAGreenOne()
    {
        TextGrid grid(1, dav::kTrocaColunas);
        dav::inserirParTroca(grid,
                             {QStringLiteral("10"), QStringLiteral("CAMISA AZUL"), money("1"), money("30"), money("30")},
                             {QStringLiteral("20"), QStringLiteral("CAMISA VERDE"), money("1"), money("40"), money("40")});
        return grid;
    }

    dav::TrocaParaGravar exchange(const std::vector<PaymentRow> &rows)
    {
        dav::vFormasPagto.setRows(rows);
        const TextGrid grid = oneShirtForAGreenOne();
        return {500, QStringLiteral("  JOSE DA SILVA  "), grid.rowCount(), dav::movimentosTroca(grid),
                dav::escanearPagamento(dm, dav::vFormasPagto)};
    }
};

PaymentRow pagamento(const char *id, const char *metodo, const char *valor, const char *idCond = "0",
                     const char *condicao = "")
{
    return {id, metodo, valor, idCond, condicao};
}

TEST_F(TrocaTest, PairsAndTheirDifference)
{
    TextGrid grid(1, dav::kTrocaColunas);
    dav::inserirParTroca(grid, {QStringLiteral("10"), QStringLiteral("CAMISA AZUL"), money("1"), money("30"), money("30")},
                         {QStringLiteral("20"), QStringLiteral("CAMISA VERDE"), money("1"), money("37.5"), money("40")});
    dav::inserirParTroca(grid, {QStringLiteral("11"), QStringLiteral("CALCA JEANS"), money("1"), money("33.33"),
                                dav::totalDevolvido(money("1"), money("3"), money("99.99"))},
                         {QString(), QString(), money("1"), Currency(), Currency()});
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.row(0), (QStringList{"10", "E", "CAMISA AZUL", "1,00", "30,00", "30,00", ""}));
    EXPECT_EQ(grid.row(1), (QStringList{"20", "S", "CAMISA VERDE", "1,00", "37,50", "40,00", "10,00"}));
    // A lowered quantity takes its share of the item's total; a product
    // that does not exist gives an "S" row without code.
    EXPECT_EQ(grid.row(2), (QStringList{"11", "E", "CALCA JEANS", "1,00", "33,33", "33,33", ""}));
    EXPECT_EQ(grid.row(3), (QStringList{"", "S", "", "1,00", "0,00", "0,00", "-33,33"}));
    EXPECT_EQ(grid.row(4), QStringList(dav::kTrocaColunas, QString()));
    EXPECT_EQ(dav::BuscaValorTroca(grid), money("-23.33"));

    const auto moves = dav::movimentosTroca(grid);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[2].codigo, 11);
    EXPECT_EQ(moves[2].tipo, QStringLiteral("E"));

    EXPECT_EQ(dav::totalDevolvido(money("2"), money("2"), money("59.99")), money("59.99"));
    EXPECT_EQ(dav::totalDevolvido(money("2"), money("3"), money("100")), money("66.67"));
}

TEST_F(TrocaTest, TheReturnedQuantityMustBeAboveZeroAndAtMostTheSoldOne)
{
    EXPECT_TRUE(dav::recusaQuantidade(money("0"), money("2")));
    EXPECT_TRUE(dav::recusaQuantidade(money("-1"), money("2")));
    EXPECT_EQ(dav::recusaQuantidade(money("2.5"), money("2")),
              QStringLiteral("A quantidade a trocar não pode passar da vendida na DAV (2,00), VERIFIQUE!"));
    EXPECT_FALSE(dav::recusaQuantidade(money("2"), money("2")));
    EXPECT_FALSE(dav::recusaQuantidade(money("0.5"), money("2")));
}

TEST_F(TrocaTest, ReadingThePaymentSplit)
{
    struct Case {
        const char *name;
        std::vector<PaymentRow> rows;
        const char *receber;
        const char *caixa;
        const char *forma;
    };
    const Case cases[] = {
        {"on account", {pagamento("3", "Prazo", "15,00")}, "15", "0", ""},
        {"cash", {pagamento("1", "Dinheiro", "15,00", "1", "DINHEIRO")}, "0", "15", "DINHEIRO"},
        {"cash and account", {pagamento("1", "Dinheiro", "5,00", "1", "DINHEIRO"), pagamento("3", "Prazo", "10,00")},
         "10", "5", "DINHEIRO"},
        // Only a method named "Prazo" is on account, not a condition of that name.
        {"condition named Prazo", {pagamento("1", "Dinheiro", "7,00", "9", "Prazo"), pagamento("4", "Cartao", "8,00")},
         "0", "15", ""},
        // The last entry naming a cash-book payment, wherever it stands.
        {"last payment name",
         {pagamento("1", "Dinheiro", "5,00", "1", "DINHEIRO"), pagamento("5", "PIX", "5,00", "10", "PIX")}, "0", "10",
         "PIX"},
        {"owed to the customer", {pagamento("1", "Dinheiro", "-12,50", "1", "DINHEIRO")}, "0", "-12.5", "DINHEIRO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dav::vFormasPagto.setRows(c.rows);
        const dav::PagamentoTroca p = dav::escanearPagamento(dm, dav::vFormasPagto);
        EXPECT_EQ(p.receber, money(c.receber));
        EXPECT_EQ(p.caixa, money(c.caixa));
        EXPECT_EQ(p.forma, QString::fromUtf8(c.forma));
    }

    // A "Prazo" method sending nowhere is paid through the cash book; an
    // empty flag does not send it there.
    dav::vFormasPagto.setRows({pagamento("3", "Prazo", "15,00")});
    exec(QStringLiteral("UPDATE CONTROLE SET IR_CONTREC = 'NAO', IR_CONTCHEQUE = 'NAO'"));
    EXPECT_EQ(dav::escanearPagamento(dm, dav::vFormasPagto).caixa, money("15"));
    exec(QStringLiteral("UPDATE CONTROLE SET IR_CONTREC = NULL"));
    EXPECT_EQ(dav::escanearPagamento(dm, dav::vFormasPagto).receber, money("15"));
}

TEST_F(TrocaTest, MoneyRowsOfEachPayment)
{
    struct Case {
        const char *name;
        std::vector<PaymentRow> rows;
        const char *contrec;   // VALOR of the one CONTREC row, nullptr: none
        const char *lancfunc;  // VALOR of the one LANCFUNC row, nullptr: none
        const char *origem;
    };
    const Case cases[] = {
        {"on account", {pagamento("3", "Prazo", "7,50")}, "7.5", nullptr, nullptr},
        {"cash", {pagamento("1", "Dinheiro", "7,50", "1", "DINHEIRO")}, nullptr, "7.5", "ENTRADA"},
        {"nothing to pay", {pagamento("1", "Dinheiro", "0,00", "1", "DINHEIRO")}, nullptr, "0", "SAIDA"},
        {"cash and account", {pagamento("1", "Dinheiro", "2,50", "1", "DINHEIRO"), pagamento("3", "Prazo", "5,00")},
         "5", "2.5", "ENTRADA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM CONTREC"));
        exec(QStringLiteral("DELETE FROM LANCFUNC"));
        dav::gravarTroca(dm, exchange(c.rows));
        const auto contrec = rows(QStringLiteral("SELECT VALOR FROM CONTREC"));
        ASSERT_EQ(contrec.size(), c.contrec ? 1u : 0u);
        if (c.contrec) EXPECT_EQ(contrec[0]["VALOR"].asCurrency(), money(c.contrec));
        const auto lancfunc = rows(QStringLiteral("SELECT VALOR, ORIGEM FROM LANCFUNC"));
        ASSERT_EQ(lancfunc.size(), c.lancfunc ? 1u : 0u);
        if (c.lancfunc) {
            EXPECT_EQ(lancfunc[0]["VALOR"].asCurrency(), money(c.lancfunc));
            EXPECT_EQ(lancfunc[0]["ORIGEM"].asString(), QString::fromUtf8(c.origem));
        }
    }
}

TEST_F(TrocaTest, AnExchangeOnAccount)
{
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 0);
    exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC, CODCLI, VALOR) VALUES (40, 1, 10)"));
    dav::gravarTroca(dm, exchange({pagamento("3", "Prazo", "7,50")}));

    EXPECT_EQ(stock(10), money("6"));
    EXPECT_EQ(stock(20), money("7"));
    const auto product = row(QStringLiteral("SELECT EXP_FVENDA, EXPORTAR, DATAULTIMAVENDA FROM PRODUTO WHERE CODIGO = 20"));
    EXPECT_EQ((*product)["EXP_FVENDA"].asDate(), kHoje);
    EXPECT_EQ((*product)["EXPORTAR"].asInt64(), 1);
    EXPECT_EQ((*product)["DATAULTIMAVENDA"].asString(), QStringLiteral("13/03/2026"));

    const auto es = rows(QStringLiteral("SELECT * FROM ES ORDER BY CONTREG"));
    ASSERT_EQ(es.size(), 2u);
    const struct {
        int64_t codigo;
        const char *tipo, *antes, *depois, *descricao, *pcusto, *pvenda;
    } expected[] = {{10, "E", "5", "6", "CAMISA AZUL", "15", "30"}, {20, "S", "8", "7", "CAMISA VERDE", "20", "40"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const fb::Row &r = es[std::size_t(i)];
        EXPECT_EQ(r["CODES"].asInt64(), expected[i].codigo);
        EXPECT_EQ(r["DATAES"].asDate(), kHoje);
        EXPECT_EQ(r["TIPO"].asString(), QString::fromUtf8(expected[i].tipo));
        EXPECT_EQ(r["ESTATUAL_MEDIO"].asString(), QStringLiteral("M"));
        EXPECT_EQ(r["ESTANTERIOR"].asCurrency(), money(expected[i].antes));
        EXPECT_EQ(r["ESTOQUE"].asCurrency(), money(expected[i].depois));
        EXPECT_EQ(r["QTDEES"].asCurrency(), money("1"));
        EXPECT_EQ(r["ORIGEM"].asString(), QStringLiteral("TROCA"));
        EXPECT_EQ(r["DESCRICAO"].asString(), QString::fromUtf8(expected[i].descricao));
        EXPECT_EQ(r["HISTORICO"].asString(), QStringLiteral("TROCA: 500, F: 42"));
        EXPECT_EQ(r["CODFUNC"].asInt64(), 7);
        EXPECT_EQ(r["CODIGO"].asInt64(), 42);
        EXPECT_EQ(r["NNOTA"].asInt64(), 500);
        EXPECT_EQ(r["PCUSTO"].asCurrency(), money(expected[i].pcusto));
        EXPECT_EQ(r["PVENDA"].asCurrency(), money(expected[i].pvenda));
    }

    const auto contrec = rows(QStringLiteral("SELECT * FROM CONTREC WHERE CONTLANC <> 40"));
    ASSERT_EQ(contrec.size(), 1u);
    const fb::Row &c = contrec[0];
    // Keyed above the receivable already there: the generator was resynchronised.
    EXPECT_GT(c["CONTLANC"].asInt64(), 40);
    EXPECT_EQ(c["CODCLI"].asInt64(), 42);
    EXPECT_EQ(c["CODFUNC"].asInt64(), 7);
    EXPECT_EQ(c["DATALANC"].asDate(), kHoje);
    EXPECT_EQ(c["DATAVENC"].asDate(), QDate(2026, 4, 12));
    EXPECT_EQ(c["HISTORICO"].asString(), QStringLiteral("TROCA DAV 500"));
    EXPECT_EQ(c["HORA"].asTime(), QTime(10, 15, 0));
    EXPECT_EQ(c["NNOTA"].asString(), QStringLiteral("500"));
    EXPECT_EQ(c["NDAV"].asInt64(), 500);
    EXPECT_EQ(c["NOME"].asString(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(c["NOMEFUNC"].asString(), QStringLiteral("MARIA APARECIDA DOS SANTOS FERREIRA"));
    EXPECT_EQ(c["NTITULO"].asString(), QStringLiteral("500/3"));
    EXPECT_EQ(c["OPERACAO"].asString(), QStringLiteral("Prazo"));
    EXPECT_EQ(c["VALOR"].asCurrency(), money("7.5"));
    EXPECT_EQ(c["VALORINICIAL"].asCurrency(), money("7.5"));
    EXPECT_EQ(c["ORIGEM"].asString(), QStringLiteral("TROCA"));
    for (const char *zero : {"ABATER", "CIMENTO", "COMISSAO", "DESCONTO", "JUROS", "VALOR_JUROS", "COD_EMPRESA"})
        EXPECT_EQ(c[zero].asCurrency(), Currency()) << zero;
    EXPECT_TRUE(c["CONTREC_QUIT"].isNull());
    EXPECT_EQ(count(QStringLiteral("LANCFUNC")), 0);
    EXPECT_EQ(dav::vNumDAV, 500);
}

TEST_F(TrocaTest, AnExchangePaidInCash)
{
    dav::gravarTroca(dm, exchange({pagamento("1", "Dinheiro", "7,50", "1", "DINHEIRO")}));
    const auto lancfunc = rows(QStringLiteral("SELECT * FROM LANCFUNC"));
    ASSERT_EQ(lancfunc.size(), 1u);
    const fb::Row &l = lancfunc[0];
    EXPECT_EQ(l["CODCLI"].asInt64(), 42);
    EXPECT_EQ(l["NOMECLI"].asString(), QStringLiteral("  JOSE DA SILVA  "));
    EXPECT_EQ(l["DATALANC"].asDate(), kHoje);
    EXPECT_EQ(l["DATAVENC"].asDate(), kHoje);
    EXPECT_EQ(l["ORIGEM"].asString(), QStringLiteral("ENTRADA"));
    EXPECT_EQ(l["NTITULO"].asString(), QString());
    EXPECT_EQ(l["CPLANOCONTA"].asString(), QString());
    EXPECT_EQ(l["CODFUNC"].asInt64(), 7);
    EXPECT_EQ(l["NOMEFUNC"].asString(), QStringLiteral("MARIA APARECIDA DOS SANTOS FERREIRA"));
    EXPECT_EQ(l["VALORNOTA"].asCurrency(), money("7.5"));
    EXPECT_EQ(l["VALOR"].asCurrency(), money("7.5"));
    EXPECT_EQ(l["NNOTA"].asString(), QStringLiteral("500"));
    EXPECT_EQ(l["DESCONTO"].asCurrency(), Currency());
    EXPECT_EQ(l["ACRESCIMO"].asCurrency(), Currency());
    EXPECT_EQ(l["HISTORICO"].asString(), QStringLiteral("TROCA DINHEIRO CONF. O DAV N. 500"));
    EXPECT_EQ(l["FORMAPGTO"].asString(), QStringLiteral("DINHEIRO"));
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 0);
}

TEST_F(TrocaTest, AFailingStepUndoesTheWholeExchange)
{
    exec(QStringLiteral("CREATE EXCEPTION E_CAIXA_FECHADO 'livro caixa fechado'"));
    exec(QStringLiteral("CREATE TRIGGER LANCFUNC_FECHADO FOR LANCFUNC BEFORE INSERT AS BEGIN "
                        "EXCEPTION E_CAIXA_FECHADO; END"));
    EXPECT_THROW(dav::gravarTroca(dm, exchange({pagamento("1", "Dinheiro", "2,50", "1", "DINHEIRO"),
                                                pagamento("3", "Prazo", "5,00")})),
                 fb::Error);
    EXPECT_EQ(dav::vPosicao, QStringLiteral("TROCA_LancFunc"));
    EXPECT_EQ(stock(10), money("5"));
    EXPECT_EQ(stock(20), money("8"));
    EXPECT_EQ(count(QStringLiteral("ES")), 0);
    EXPECT_EQ(count(QStringLiteral("CONTREC")), 0);
}

TEST_F(TrocaTest, AProductGoneFailsTheExchange)
{
    exec(QStringLiteral("DELETE FROM PRODUTO WHERE CODIGO = 20"));
    EXPECT_THROW(dav::gravarTroca(dm, exchange({pagamento("1", "Dinheiro", "7,50", "1", "DINHEIRO")})),
                 std::runtime_error);
    EXPECT_EQ(stock(10), money("5"));
    EXPECT_EQ(count(QStringLiteral("ES")), 0);
    EXPECT_EQ(count(QStringLiteral("LANCFUNC")), 0);
}

TEST_F(TrocaTest, FindingTheDav)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NOMECLI, DATAMOV) VALUES (501, 'MARIA JOSE', ?)"), {QDate(2026, 3, 10)});
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NOMECLI, DATAMOV) VALUES (502, 'ANA', ?)"), {QDate(2026, 3, 12)});
    auto numbers = [&](const dav::BuscaDav &busca) {
        std::vector<int> found;
        for (const dav::DavTroca &d : dav::buscarDavs(dm, busca)) found.push_back(d.numero);
        return found;
    };
    EXPECT_EQ(numbers({}), (std::vector<int>{502, 501, 500}));
    EXPECT_EQ(numbers({.texto = QStringLiteral(" 501 ")}), (std::vector<int>{501}));
    EXPECT_EQ(numbers({.texto = QStringLiteral("5x")}), (std::vector<int>{}));
    EXPECT_EQ(numbers({.texto = QStringLiteral("JOSE")}), (std::vector<int>{501, 500}));
    // A name as long as the column, with the pattern around it, still searches.
    EXPECT_EQ(numbers({.texto = QString(40, QLatin1Char('X'))}), (std::vector<int>{}));
    // A period ignores the search text.
    EXPECT_EQ(numbers({true, QStringLiteral("ANA"), QDate(2026, 3, 2), QDate(2026, 3, 10)}),
              (std::vector<int>{501, 500}));

    const auto items = dav::itensDav(dm, 500);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].codp, 11);
    EXPECT_EQ(items[1].qtdeMov, money("3"));
    EXPECT_EQ(items[1].valorTotal, money("99.99"));
}

TEST_F(TrocaTest, FindingTheProductTakenOut)
{
    struct KindCase {
        const char *texto;
        const char *kind;
    };
    for (const KindCase &c : {KindCase{"7", "Codigo"}, KindCase{"12", "Codigo"}, KindCase{"1A", "Descricao"},
                              KindCase{"A1", "Descricao"}, KindCase{"", "Descricao"}})
        EXPECT_EQ(dav::DefinirCampoBusca(QString::fromUtf8(c.texto)), QString::fromUtf8(c.kind)) << c.texto;

    insertProduct({.codigo = 22, .descricao = QStringLiteral("BERMUDA CAMISA")});
    exec(QStringLiteral("UPDATE PRODUTO SET DESATIVA = 'SIM' WHERE CODIGO = 11"));
    exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('0007891234567', 20)"));
    auto codes = [&](const char *texto) {
        std::vector<int> found;
        for (const dav::ProdutoPesquisa &p : dav::BuscaPeloCampo(dm, QString::fromUtf8(texto))) found.push_back(p.codigo);
        return found;
    };
    EXPECT_EQ(codes("20"), (std::vector<int>{20}));
    EXPECT_EQ(codes("11"), (std::vector<int>{}));
    EXPECT_EQ(codes("7891234567"), (std::vector<int>{20}));
    EXPECT_EQ(codes("camisa"), (std::vector<int>{10, 20}));
    EXPECT_EQ(codes("%camisa"), (std::vector<int>{22, 10, 20}));
    EXPECT_EQ(codes("12Z"), (std::vector<int>{}));
    EXPECT_EQ(codes(QByteArray(60, 'X').constData()), (std::vector<int>{}));
    setSwitch(QStringLiteral("DAV_BUSCA_POS"), QStringLiteral("SIM"));
    EXPECT_EQ(codes("CAMISA"), (std::vector<int>{22, 10, 20}));

    ASSERT_TRUE(dav::produtoTroca(dm, QStringLiteral("20")));
    EXPECT_EQ(dav::produtoTroca(dm, QStringLiteral("20"))->pvenda, money("40"));
    EXPECT_FALSE(dav::produtoTroca(dm, QStringLiteral("99")));
}

}  // namespace
