// The hand-off of a DAV to a PDV terminal's database, from the hidden
// "Enviar NFC-e" of the Importar page.
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/handoff/handoff.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using vitrine::Entrega;

class VitrineHandOff : public VitrineTest {
protected:
    VitrineHandOff()
    {
        addTerminal(pdv.path());
        addDav(500, fb::Value(), {{"B", 2, "3", "10"}, {"A", 1, "2", "7.9"}, {"C", 3, "1", "4.5"}});
        abrir(linhaDeComando("recebe", ""));
    }

    struct Item {
        const char *descricao;
        int64_t codp;
        const char *qtde;
        const char *total;
    };

    void addDav(int64_t numero, const fb::Value &codc, const std::vector<Item> &itens)
    {
        exec("INSERT INTO MOV (NUMERO, DATAMOV, CODC, VALORVENDA, STATUS) VALUES (?, ?, ?, ?, 'FECHADO')",
             {numero, QDate(2026, 3, 4), codc, money("22.4")});
        for (const Item &item : itens)
            exec("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORTOTAL) "
                 "VALUES (GEN_ID(MOVPROD_CODLANC_GEN, 1), ?, ?, ?, ?, ?)",
                 {numero, item.codp, item.descricao, money(item.qtde), money(item.total)});
    }

    // "Enviar NFC-e" answered with `dav`, and the run waited for.
    void enviar(const QString &dav)
    {
        dialogs->answerText(dav);
        window->TabSheetRecebe->Button1->click();
        ASSERT_TRUE(esperarExecucao());
    }

    void execPdv(const QString &sql) { execIn(pdv, sql); }
    std::vector<fb::Row> rowsPdv(const QString &sql) { return rowsIn(pdv, sql); }
    int64_t countPdv(const QString &table) { return rowsPdv("SELECT COUNT(*) FROM " + table)[0].value(0).asInt64(); }

    QStringList textosMostrados() const { return dialogs->shownTexts().mid(1); }  // after the prompt

    TempDatabase pdv{TempDatabase::Content::Pdv};
};

TEST_F(VitrineHandOff, TheDavBecomesAnOrcamentoWithItsItemsInTheOrderOfTheirDescriptions)
{
    execPdv("INSERT INTO ORCAMENTO (CODIGO, SEQUENCIA_DAV) VALUES (40, 77)");
    enviar("500");

    EXPECT_EQ(dialogs->shown()[0].title, "Enviar DAV");
    EXPECT_EQ(dialogs->shown()[0].text, "Informe a DAV");
    EXPECT_TRUE(textosMostrados().isEmpty());
    const auto orcamento = rowsPdv("SELECT * FROM ORCAMENTO WHERE SEQUENCIA_DAV = 500");
    ASSERT_EQ(orcamento.size(), 1u);
    const fb::Row &o = orcamento[0];
    EXPECT_EQ(o.value("CODIGO").asInt64(), 41);
    EXPECT_EQ(o.value("COD_EMP").asInt64(), 1);
    EXPECT_EQ(o.value("DATA").asDate(), QDate(2026, 3, 4));
    EXPECT_EQ(o.value("COD_CLI").asInt64(), 1);
    EXPECT_EQ(o.value("COD_TPV").asInt64(), 1);
    EXPECT_EQ(o.value("COD_VEND").asInt64(), 1);
    EXPECT_EQ(o.value("TOTAL").asCurrency(), money("22.4"));
    EXPECT_EQ(o.value("STATUS").asInt64(), 0);
    EXPECT_EQ(o.value("COO").asInt64(), 0);
    EXPECT_EQ(o.value("COO_VENDA").asInt64(), 1);
    EXPECT_EQ(o.value("COD_CAI").asInt64(), 1);
    EXPECT_EQ(o.value("CCF_VENDA").asInt64(), 0);
    EXPECT_EQ(o.value("CHAVE").asString(), "0");

    const auto itens = rowsPdv("SELECT * FROM ITENS_ORCAMENTO ORDER BY ORDEM");
    ASSERT_EQ(itens.size(), 3u);
    const std::vector<std::tuple<int64_t, const char *, const char *>> esperados{
        {1, "2", "3.95"}, {2, "3", "3.3333"}, {3, "1", "4.5"}};
    for (size_t i = 0; i < itens.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &[codPro, quant, valor] = esperados[i];
        EXPECT_EQ(itens[i].value("CODIGO").asInt64(), 41);
        EXPECT_EQ(itens[i].value("ORDEM").asInt64(), static_cast<int64_t>(i + 1));
        EXPECT_EQ(itens[i].value("COD_PRO").asInt64(), codPro);
        EXPECT_EQ(itens[i].value("QUANT").asCurrency(), money(quant));
        EXPECT_EQ(itens[i].value("VALOR").asCurrency(), money(valor));
        EXPECT_EQ(itens[i].value("DESCONTO").asCurrency(), money("0"));
        EXPECT_EQ(itens[i].value("COD_EMP").asInt64(), 1);
        EXPECT_EQ(itens[i].value("PRODUTO_PROMOCAO").asString(), "N");
        EXPECT_EQ(itens[i].value("CANCELADO").asInt64(), 0);
    }
    const auto vendedor = rowsPdv("SELECT COD_VEND, NOME_VEND, ATIVO_VEND FROM VENDEDOR");
    ASSERT_EQ(vendedor.size(), 1u);
    EXPECT_EQ(vendedor[0].value("COD_VEND").asInt64(), 1);
    EXPECT_EQ(vendedor[0].value("NOME_VEND").asString(), "FUNC");
    EXPECT_EQ(vendedor[0].value("ATIVO_VEND").asString(), "S");
}

TEST_F(VitrineHandOff, TheCustomerIsTheDavsOrOneWithoutIt)
{
    addDav(501, int64_t{0}, {{"A", 1, "1", "1"}});
    addDav(502, int64_t{7}, {{"A", 1, "1", "1"}});
    for (const char *dav : {"500", "501", "502"}) enviar(dav);
    const auto rows = rowsPdv("SELECT COD_CLI FROM ORCAMENTO ORDER BY SEQUENCIA_DAV");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value(0).asInt64(), 1);
    EXPECT_EQ(rows[1].value(0).asInt64(), 1);
    EXPECT_EQ(rows[2].value(0).asInt64(), 7);
    // One seller row for all three.
    EXPECT_EQ(countPdv("VENDEDOR"), 1);
}

TEST_F(VitrineHandOff, TheCashRegisterIsThePdvProgramsCaixaOrOne)
{
    struct Caso {
        const char *conf;  // the PDV program's CONF.INI; null: no file
        int64_t codCai;
    };
    int64_t dav = 600;
    for (const Caso &c : {Caso{nullptr, 1}, Caso{"[ConfiguracaoLocal]\r\nCaixa=0\r\n", 1},
                          Caso{"[ConfiguracaoLocal]\r\nCaixa=4\r\n", 4}}) {
        SCOPED_TRACE(c.conf ? c.conf : "no file");
        if (c.conf) root.writeFile("frente/CONF.INI", c.conf);
        addDav(dav, fb::Value(), {{"A", 1, "1", "1"}});
        enviar(QString::number(dav));
        EXPECT_EQ(rowsPdv(QStringLiteral("SELECT COD_CAI FROM ORCAMENTO WHERE SEQUENCIA_DAV = %1").arg(dav))[0]
                      .value(0)
                      .asInt64(),
                  c.codCai);
        ++dav;
    }
}

TEST_F(VitrineHandOff, ACashRegisterThatIsNoNumberStopsTheHandOffBeforeAnyWrite)
{
    root.writeFile("frente/CONF.INI", "[ConfiguracaoLocal]\r\nCaixa=x\r\n");
    enviar("500");
    EXPECT_EQ(textosMostrados(), QStringList{"Erro: 'x' is not a valid integer value"});
    EXPECT_EQ(dialogs->shown()[1].icon, dialogs::Icon::Error);
    for (const char *table : {"VENDEDOR", "ORCAMENTO", "ITENS_ORCAMENTO"}) EXPECT_EQ(countPdv(table), 0) << table;
}

TEST_F(VitrineHandOff, ASecondHandOffOfTheSameDavIsRefused)
{
    enviar("500");
    enviar("500");
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Informe a DAV", "Informe a DAV", "Dav já enviada, VERIFIQUE!"}));
    EXPECT_EQ(dialogs->shown()[1].value, "500");  // the prompt offers the last answer
    EXPECT_EQ(dialogs->shown().back().icon, dialogs::Icon::Warning);
    EXPECT_EQ(countPdv("ORCAMENTO"), 1);
    EXPECT_EQ(countPdv("ITENS_ORCAMENTO"), 3);

    // The terminal has it: its cash register number does not matter.
    root.writeFile("frente/CONF.INI", "[ConfiguracaoLocal]\r\nCaixa=x\r\n");
    enviar("500");
    EXPECT_EQ(dialogs->shownTexts().back(), "Dav já enviada, VERIFIQUE!");
}

TEST_F(VitrineHandOff, AFailingItemLeavesNothingAndACleanRetrySendsTheWholeDav)
{
    execPdv("CREATE EXCEPTION E_ITEM_RECUSADO 'item recusado pelo terminal'");
    execPdv("CREATE TRIGGER TESTE_RECUSA FOR ITENS_ORCAMENTO BEFORE INSERT AS BEGIN "
            "IF (NEW.ORDEM = 2) THEN EXCEPTION E_ITEM_RECUSADO; END");
    enviar("500");
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_TRUE(dialogs->shown()[1].text.startsWith("Erro Código: 2\n")) << dialogs->shown()[1].text.toStdString();
    EXPECT_TRUE(dialogs->shown()[1].text.contains("item recusado pelo terminal"));
    for (const char *table : {"VENDEDOR", "ORCAMENTO", "ITENS_ORCAMENTO"}) EXPECT_EQ(countPdv(table), 0) << table;

    execPdv("DROP TRIGGER TESTE_RECUSA");
    enviar("500");
    EXPECT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(countPdv("ORCAMENTO"), 1);
    EXPECT_EQ(countPdv("ITENS_ORCAMENTO"), 3);
}

// The terminal's database drops the connection while the items go (its
// server ends the attachment): that is said with the terminal, not as a
// fault of the item, and nothing stays there.
TEST_F(VitrineHandOff, AConnectionLostDuringTheHandOffIsSaidAsSuch)
{
    execPdv(QStringLiteral("CREATE TRIGGER TESTE_QUEDA FOR ITENS_ORCAMENTO BEFORE INSERT AS BEGIN "
                           "IF (NEW.ORDEM = 2) THEN EXECUTE STATEMENT "
                           "('DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ' || CURRENT_CONNECTION) "
                           "WITH AUTONOMOUS TRANSACTION ON EXTERNAL '%1' AS USER 'SYSDBA' PASSWORD 'x'; END")
                .arg(pdv.path()));
    enviar("500");
    EXPECT_EQ(textosMostrados(), QStringList{"Erro conexão, VERIFIQUE A REDE!\n" + pdv.path()});
    for (const char *table : {"VENDEDOR", "ORCAMENTO", "ITENS_ORCAMENTO"}) EXPECT_EQ(countPdv(table), 0) << table;
}

TEST_F(VitrineHandOff, AnItemOfQuantityZeroFailsTheHandOffWithoutADivision)
{
    addDav(501, fb::Value(), {{"A", 1, "1", "1"}, {"B", 9, "0", "5"}});
    enviar("501");
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_TRUE(dialogs->shown()[1].text.startsWith("Erro Código: 9\n"));
    EXPECT_EQ(countPdv("ORCAMENTO"), 0);
    EXPECT_EQ(countPdv("ITENS_ORCAMENTO"), 0);
}

TEST_F(VitrineHandOff, CancellingOrAnUnknownDavHandsNothingOff)
{
    dialogs->answerCancel();
    window->TabSheetRecebe->Button1->click();
    EXPECT_FALSE(window->executando());
    EXPECT_EQ(dialogs->shown().size(), 1u);

    for (const char *dav : {"999", "abc", ""}) {
        SCOPED_TRACE(dav);
        enviar(dav);
        EXPECT_EQ(dialogs->shownTexts().back(), "DAV não encontrada, VERIFIQUE!");
        EXPECT_EQ(dialogs->shown().back().icon, dialogs::Icon::Warning);
    }
    EXPECT_EQ(countPdv("ORCAMENTO"), 0);
}

TEST_F(VitrineHandOff, ATerminalThatCannotBeOpenedIsSaidWithItsAddress)
{
    exec("UPDATE TERMINAL SET ENDERECO = '/nao/existe/PDV.FDB'");
    enviar("500");
    EXPECT_EQ(textosMostrados(), QStringList{"Erro conexão, VERIFIQUE A REDE!\n/nao/existe/PDV.FDB"});
}

TEST_F(VitrineHandOff, ASuiteDatabaseThatCannotBeReachedGoesToTheExceptionLogOnly)
{
    vitrine::vCaminhoBanco = root.filePath("nao-existe.fdb");
    enviar("500");
    EXPECT_TRUE(textosMostrados().isEmpty());
    const QList<QByteArray> log = root.readFile("Vitrine.log").split('\n');
    ASSERT_GE(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith("Data: "));
    EXPECT_EQ(log[1], "Caption Form: " + window->windowTitle().toLatin1());
    EXPECT_TRUE(log[2].startsWith("Erro: ")) << log[2].toStdString();
    EXPECT_TRUE(log[2].contains("nao-existe.fdb")) << log[2].toStdString();
    EXPECT_EQ(countPdv("ORCAMENTO"), 0);
}

TEST_F(VitrineHandOff, TheRunButtonsWaitForTheHandOff)
{
    dialogs->answerText("500");
    window->TabSheetRecebe->Button1->click();
    ASSERT_TRUE(window->executando());
    EXPECT_FALSE(window->TabSheetRecebe->Button1->isEnabled());
    EXPECT_FALSE(window->TabSheetRecebe->ButtonImpPed->isEnabled());
    ASSERT_TRUE(esperarExecucao());
    EXPECT_TRUE(window->TabSheetRecebe->Button1->isEnabled());
    EXPECT_EQ(countPdv("ORCAMENTO"), 1);
}

TEST(BuscaIni, TheNumberOfTheKeyOrOneWithoutFileOrForZero)
{
    const TempGolmRoot root;
    const QString path = root.writeFile("CONF.INI", "[ConfiguracaoLocal]\r\nCaixa=3\r\nZero=0\r\nTexto=x\r\n");
    EXPECT_EQ(vitrine::buscaINI(path, "ConfiguracaoLocal", "Caixa"), 3);
    EXPECT_EQ(vitrine::buscaINI(path, "ConfiguracaoLocal", "Zero"), 1);
    EXPECT_EQ(vitrine::buscaINI(root.filePath("FALTA.INI"), "ConfiguracaoLocal", "Caixa"), 1);
    EXPECT_THROW(vitrine::buscaINI(path, "ConfiguracaoLocal", "Texto"), text::ConversionError);
    EXPECT_THROW(vitrine::buscaINI(path, "ConfiguracaoLocal", "Falta"), text::ConversionError);
}

}  // namespace
