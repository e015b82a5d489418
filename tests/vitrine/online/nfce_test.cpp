// The online system's cash sales copied into the first terminal's PDV
// database from the page "NFCe / NFe": the rows the terminal and the fiscal
// file read, each sale once, and a failing sale left whole for the next run.
#include "platform/fb/query.h"
#include "platform/text/codepage.h"
#include "tests/vitrine/online/onlinetest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

const QDateTime kRegistro(QDate(2026, 12, 16), QTime(9, 30));
const QDateTime kAtualizada(QDate(2026, 12, 16), QTime(9, 31, 5));

class VitrineNfce : public VitrineOnlineTest {
protected:
    VitrineNfce()
    {
        addLoja(1, online);
        addTerminal(pdv.path());
        setConf("ECOMMERCE", "CPF_Consumidor", "111.222.333-96");
        setConf("ECOMMERCE", "Protocolo_NFCe", "12345678901234567");
        produtoOnline(42, "Água mineral 500 ml", "500", "2201.10.00");
        produtoOnline(43, "Pão de queijo", "102", "1905.90.90");
        execPdv("INSERT INTO PRODUTO (COD_PRO, NOME_PRO) VALUES (43, 'PAO DE QUEIJO')");
        execPdv("INSERT INTO VENDAS (COD_VEN) VALUES (120)");
    }

    void produtoOnline(int id, const char *nome, const char *csosn, const char *ncm)
    {
        online.exec("INSERT INTO produtos (id, nome, cst_csosn, ncm) VALUES (?, ?, ?, ?)",
                    {id, QString::fromUtf8(nome), csosn, ncm});
    }

    // An online sale with its items (product, quantity, unit price); its id.
    int venda(const char *estado, const char *chave, int nfcnumero, const char *total, const QVariant &observacao,
              const std::vector<std::tuple<int, const char *, const char *>> &itens, QDateTime atualizada = kAtualizada)
    {
        online.exec("INSERT INTO venda_caixas (data_registro, valor_total, updated_at, estado, chave, nfcnumero, "
                    "observacao) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {kRegistro, total, atualizada, estado, chave, nfcnumero, observacao});
        const int id = online.rows("SELECT MAX(id) FROM venda_caixas")[0].value(0).toInt();
        for (const auto &[produto, quantidade, valor] : itens)
            online.exec("INSERT INTO item_venda_caixas (venda_caixa_id, produto_id, quantidade, valor) "
                        "VALUES (?, ?, ?, ?)",
                        {id, produto, quantidade, valor});
        return id;
    }
    // The usual three: an authorised sale of two items, a cancelled one and
    // another authorised one on the next day, each never exported so far.
    void tresVendas()
    {
        venda("APROVADO", "K1", 501, "12.5", QVariant(), {{42, "2", "2.5"}, {43, "1", "7.5"}});
        venda("CANCELADA", "K2", 502, "5", "", {{43, "1", "5"}});
        venda("APROVADO", "K3", 503, "3.3", "N", {{43, "1", "3.3"}}, kAtualizada.addDays(1));
    }

    // With `descricao`, the hidden "Mostrar de Descrição" ticked first.
    QStringList importar(bool descricao = false)
    {
        vitrine::NfcePage &page = abrirNoModo("T_HAB_GOLM_WEB");
        page.CheckBox2->setChecked(true);
        if (descricao) page.CBDescao->click();
        return executar();
    }

    QStringList marcas() const
    {
        QStringList resultado;
        for (const QSqlRecord &r : online.rows("SELECT COALESCE(observacao, '-') FROM venda_caixas ORDER BY id"))
            resultado << r.value(0).toString();
        return resultado;
    }

    void execPdv(const QString &sql)
    {
        fb::Database db = pdv.attach();
        fb::Transaction tx(db);
        fb::execute(tx, sql);
        tx.commit();
    }
    std::vector<fb::Row> rowsPdv(const QString &sql, const std::vector<fb::Value> &params = {})
    {
        fb::Database db = pdv.attach();
        fb::Transaction tx(db);
        auto rows = fb::queryAll(tx, sql, params);
        tx.commit();
        return rows;
    }
    int64_t countPdv(const QString &sql) { return rowsPdv(sql)[0].value(0).asInt64(); }

    const MariaDbDatabase online{QStringList{mysqlSchema("onlinecatalog"), mysqlSchema("online")}};
    TempDatabase pdv{TempDatabase::Content::Pdv};
};

TEST_F(VitrineNfce, EachUnexportedSaleBecomesATerminalSaleAfterTheHighest)
{
    tresVendas();
    venda("APROVADO", "K0", 500, "9", "S", {{43, "1", "9"}});
    EXPECT_EQ(importar(true), QStringList{"Concluido!"});
    EXPECT_FALSE(window->TSNFCe_NF->LBDescricao->isHidden());
    EXPECT_EQ(window->TSNFCe_NF->LBDescricao->text(), "VENDA: 503 -ITEM: 43-Pão de queijo");

    EXPECT_EQ(window->TSNFCe_NF->ProgressBar5->maximum(), 3);
    const auto vendas = rowsPdv("SELECT * FROM VENDAS WHERE COD_VEN > 120 ORDER BY COD_VEN");
    ASSERT_EQ(vendas.size(), 3u);
    const fb::Row &v = vendas[0];
    EXPECT_EQ(v.value("COD_VEN").asInt64(), 121);
    EXPECT_EQ(v.value("DATA_VEN").asDate(), QDate(2026, 12, 16));
    EXPECT_EQ(v.value("DATA_HORA_VEN").asDateTime(), QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    EXPECT_EQ(v.value("DATA_HORA_INS").asDateTime(), kAtualizada);
    EXPECT_EQ(v.value("NFCE_DATA_AUT").asDateTime(), kAtualizada);
    EXPECT_EQ(v.value("TOTAL_VEN").asCurrency(), money("12.5"));
    EXPECT_EQ(v.value("CHAVE_NFCE").asString(), "K1");
    EXPECT_EQ(v.value("NFCE_NUM").asInt64(), 501);
    EXPECT_EQ(v.value("R04_CNPJ_CLIENTE").asString(), "111.222.333-96");
    EXPECT_EQ(v.value("R04_NOME_CLIENTE").asString(), "VENDA AO CONSUMIDOR");
    EXPECT_EQ(v.value("COD_CLI").asString(), "1");
    EXPECT_EQ(v.value("CODIFICACAO_FISCAL").asString(), "2D");
    for (const char *coluna : {"COD_EMP", "COD_CAI", "COD_TPV", "COD_USU", "COD_VEND"})
        EXPECT_EQ(v.value(coluna).asInt64(), 1) << coluna;
    for (const char *coluna : {"DESCONTO_VEN", "TOTAL_CUSTO_VEN"}) EXPECT_EQ(v.value(coluna).asCurrency(), money("0"));
    for (const char *coluna : {"CUPOM_FISCAL_VEN", "R04_CCF"}) EXPECT_EQ(v.value(coluna).asInt64(), 0) << coluna;
    for (const char *coluna : {"CER", "STATUS_EXPORTA", "EXPORTA_CANCELADA", "OFFLINE"})
        EXPECT_EQ(v.value(coluna).asString(), "0") << coluna;
    for (const char *coluna : {"CONSIGNADA", "IMPORTADO_NFE"}) EXPECT_EQ(v.value(coluna).asString(), "N") << coluna;
    for (const char *coluna : {"DESC_PESSOA_AUTORIZADA", "COD_NF", "NUMERO_NOTA_FISCAL"}) {
        EXPECT_FALSE(v.value(coluna).isNull()) << coluna;
        EXPECT_EQ(v.value(coluna).asString(), "") << coluna;
    }
    for (const char *coluna : {"CODIGO_PAF", "SERIE_NOTA_FISCAL", "OBS", "AUXILIAR", "POSTO_PLACA",
                               "POSTO_KILOMETRAGEM"})
        EXPECT_TRUE(v.value(coluna).isNull()) << coluna;
    EXPECT_EQ(v.value("NFCE_SERIE").asString(), "1");

    struct Situacao {
        int64_t cancelada;
        const char *protocolo, *nfceCancelada;
        fb::Value status;
    };
    const std::vector<Situacao> situacoes{{0, "12345678901234567", "N", "Autorizada"},
                                          {1, "", "S", {}},
                                          {0, "12345678901234567", "N", "Autorizada"}};
    for (size_t i = 0; i < vendas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vendas[i].value("COD_VEN").asInt64(), static_cast<int64_t>(121 + i));
        EXPECT_EQ(vendas[i].value("CANCELADA_VEN").asInt64(), situacoes[i].cancelada);
        EXPECT_EQ(vendas[i].value("NFCE_PROTOCOLO").asString(), situacoes[i].protocolo);
        EXPECT_FALSE(vendas[i].value("NFCE_PROTOCOLO").isNull());
        EXPECT_EQ(vendas[i].value("NFCE_CANCELADA").asString(), situacoes[i].nfceCancelada);
        EXPECT_EQ(vendas[i].value("NFCE_STATUS"), situacoes[i].status);
    }

    const auto itens = rowsPdv("SELECT * FROM ITENS_VENDA WHERE COD_VEN = 121 ORDER BY ORDEM");
    ASSERT_EQ(itens.size(), 2u);
    struct Item {
        int64_t produto;
        const char *quant, *valor, *nome, *cst, *csosn, *ncm, *cfopDentro, *cfopFora;
    };
    const std::vector<Item> esperados{
        {42, "2", "2.5", "Água mineral 500 ml", "060", "500", "22011000", "5405", "6403"},
        {43, "1", "7.5", "Pão de queijo", "000", "102", "19059090", "5102", "6102"}};
    for (size_t i = 0; i < itens.size(); ++i) {
        SCOPED_TRACE(i);
        const fb::Row &it = itens[i];
        const Item &e = esperados[i];
        EXPECT_EQ(it.value("ORDEM").asInt64(), static_cast<int64_t>(i + 1));
        EXPECT_EQ(it.value("COD_PRO").asInt64(), e.produto);
        EXPECT_EQ(it.value("QUANT").asCurrency(), money(e.quant));
        EXPECT_EQ(it.value("VALOR").asCurrency(), money(e.valor));
        EXPECT_EQ(it.value("NOME_PRO_V").asString(), QString::fromUtf8(e.nome));
        EXPECT_EQ(it.value("CST_CF_EST_V").asString(), e.cst);
        EXPECT_EQ(it.value("CST_CF_FORA_V").asString(), e.cst);
        EXPECT_EQ(it.value("CSOSN_V").asString(), e.csosn);
        EXPECT_EQ(it.value("COD_NCM_V").asString(), e.ncm);
        EXPECT_EQ(it.value("CFOP_VENDAS_CF_EST_V").asString(), e.cfopDentro);
        EXPECT_EQ(it.value("CFOP_VENDAS_CF_FORA_V").asString(), e.cfopFora);
        EXPECT_EQ(it.value("REF_V").asString(), "UN");
        EXPECT_EQ(it.value("ICMS_CF_EST_V").asString(), "1");
        EXPECT_EQ(it.value("ICMS_CF_FORA_V").asString(), "0");
        EXPECT_EQ(it.value("PRODUTO_PROMOCAO").asString(), "N");
        for (const char *coluna : {"DESCONTO", "VALOR_CUSTO"}) EXPECT_EQ(it.value(coluna).asCurrency(), money("0"));
        for (const char *coluna : {"CANCELADO", "VENDA_CANCELADA"}) EXPECT_EQ(it.value(coluna).asInt64(), 0);
        for (const char *coluna : {"COD_EMP", "COD_VEND", "STATUS_EXPORTA"}) EXPECT_EQ(it.value(coluna).asInt64(), 1);
    }

    // The missing product is registered; the one the terminal has stays as it is.
    const auto produtos = rowsPdv("SELECT * FROM PRODUTO ORDER BY COD_PRO");
    ASSERT_EQ(produtos.size(), 2u);
    const fb::Row &p = produtos[0];
    EXPECT_EQ(p.value("COD_PRO").asInt64(), 42);
    EXPECT_EQ(p.value("CODIGO_BARRA_PRO").asString(), "0000000000042");
    EXPECT_EQ(p.value("COD_NCM").asString(), "22011000");
    EXPECT_EQ(p.value("NOME_PRO").asString(), "Água mineral 500 ml");
    EXPECT_EQ(p.value("DESC_CUPOM").asString(), "Água mineral 500 ml");
    for (const char *coluna : {"COD_LAB", "COD_SEC"}) EXPECT_EQ(p.value(coluna).asInt64(), 1);
    EXPECT_EQ(p.value("VALOR_PRO").asCurrency(), money("0"));
    for (const char *coluna : {"CONTROLA_ESTOQUE_PRO", "ATIVO_PRO", "ISENTO_PIS_COFINS_PRO"})
        EXPECT_EQ(p.value(coluna).asString(), "S") << coluna;
    for (const char *coluna : {"PRODUTO_PESADO_PRO", "COMPLEMENTO_PRO"})
        EXPECT_EQ(p.value(coluna).asString(), "N") << coluna;
    for (const char *coluna : {"ST_CONT_EST", "CODIGO_TIPO", "TIPO_PRODUCAO", "CODIGO_UNIDADE_SAIDA",
                               "CODIGO_UNIDADE_ENTRADA", "CODIGO_SETOR_ESTOQUE"})
        EXPECT_EQ(p.value(coluna).asString(), "1") << coluna;
    for (const char *coluna : {"COD_PRODUTO_ESTOQUE", "PRECO_PRAZO_PRO"})
        EXPECT_EQ(p.value(coluna).asString(), "0") << coluna;
    EXPECT_EQ(produtos[1].value("NOME_PRO").asString(), "PAO DE QUEIJO");
    EXPECT_EQ(marcas(), (QStringList{"S", "S", "S", "S"}));

    // A second run finds nothing to do.
    EXPECT_EQ(executar(), QStringList{"Concluido!"});
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS"), 4);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM ITENS_VENDA"), 4);
}

TEST_F(VitrineNfce, RegisterSixtyOnesDayQuerySumsExactlyTheApprovedSales)
{
    tresVendas();
    // One the terminal took itself, still in the fiscal file.
    execPdv("INSERT INTO VENDAS (COD_VEN, NFCE_STATUS, CHAVE_NFCE, OFFLINE, CANCELADA_VEN, NFCE_CANCELADA, "
            "NFCE_DATA_AUT, NFCE_PROTOCOLO, TOTAL_VEN) VALUES (119, 'Autorizada', 'T1', '0', 0, 'N', "
            "'2026-12-16 18:00:00', '1', 1.25)");
    importar();

    const auto dias = rowsPdv(
        "SELECT cast(NFCE_DATA_AUT as date)data, SUM(TOTAL_VEN)TOTAL_VEN FROM vendas c where "
        "c.nfce_status= 'Autorizada' and c.chave_nfce is not null and offline=0 and cancelada_ven = 0 and "
        "nfce_cancelada= 'N'  and cast(NFCE_DATA_AUT as date) >= ? and  cast(NFCE_DATA_AUT as date)  <= ?  "
        "and NFCE_PROTOCOLO is not null group by 1",
        {QDate(2026, 12, 1), QDate(2026, 12, 31)});
    ASSERT_EQ(dias.size(), 2u);
    EXPECT_EQ(dias[0].value("DATA").asDate(), QDate(2026, 12, 16));
    EXPECT_EQ(dias[0].value("TOTAL_VEN").asCurrency(), money("13.75"));
    EXPECT_EQ(dias[1].value("DATA").asDate(), QDate(2026, 12, 17));
    EXPECT_EQ(dias[1].value("TOTAL_VEN").asCurrency(), money("3.3"));
}

TEST_F(VitrineNfce, ASaleWhoseItemFailsLeavesNothingAndIsImportedOnceNextRun)
{
    tresVendas();
    execPdv("CREATE EXCEPTION E_ITEM_TESTE 'item recusado'");
    execPdv("CREATE TRIGGER T_ITEM_TESTE FOR ITENS_VENDA BEFORE INSERT AS BEGIN "
            "IF (NEW.ORDEM = 2) THEN EXCEPTION E_ITEM_TESTE; END");

    EXPECT_EQ(importar(), QStringList{"Concluido!\r1 registro(s) com erro, veja Vitrine.log"});
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS WHERE CHAVE_NFCE = 'K1'"), 0);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM PRODUTO WHERE COD_PRO = 42"), 0);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM ITENS_VENDA"), 2);
    EXPECT_EQ(marcas(), (QStringList{"-", "S", "S"}));
    EXPECT_TRUE(window->TSNFCe_NF->Memo2->toPlainText().contains("item recusado"));

    execPdv("DROP TRIGGER T_ITEM_TESTE");
    EXPECT_EQ(executar(), QStringList{"Concluido!"});
    const auto k1 = rowsPdv("SELECT COD_VEN FROM VENDAS WHERE CHAVE_NFCE = 'K1'");
    ASSERT_EQ(k1.size(), 1u);
    EXPECT_EQ(k1[0].value(0).asInt64(), 123);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM ITENS_VENDA WHERE COD_VEN = 123"), 2);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS"), 4);
    EXPECT_EQ(marcas(), (QStringList{"S", "S", "S"}));
}

TEST_F(VitrineNfce, AProductTheTerminalRefusesIsSaidInABoxAndItsSaleWaits)
{
    venda("APROVADO", "K1", 501, "5", QVariant(), {{42, "2", "2.5"}});
    execPdv("CREATE EXCEPTION E_PRODUTO_TESTE 'produto recusado'");
    execPdv("CREATE TRIGGER T_PRODUTO_TESTE FOR PRODUTO BEFORE INSERT AS BEGIN EXCEPTION E_PRODUTO_TESTE; END");

    const QStringList boxes = importar();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith("Erro ")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("produto recusado")) << boxes[0].toStdString();
    EXPECT_EQ(boxes[1], "Concluido!\r1 registro(s) com erro, veja Vitrine.log");
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS"), 1);
    EXPECT_EQ(marcas(), QStringList{"-"});
}

TEST_F(VitrineNfce, ASaleTheTerminalHasAlreadyIsOnlyMarked)
{
    tresVendas();
    execPdv("INSERT INTO VENDAS (COD_VEN, CHAVE_NFCE) VALUES (200, 'K1')");
    EXPECT_EQ(importar(), QStringList{"Concluido!"});
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS WHERE CHAVE_NFCE = 'K1'"), 1);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM ITENS_VENDA WHERE COD_VEN = 200"), 0);
    EXPECT_EQ(countPdv("SELECT MIN(COD_VEN) FROM VENDAS WHERE CHAVE_NFCE IN ('K2', 'K3')"), 201);
    EXPECT_EQ(marcas(), (QStringList{"S", "S", "S"}));
}

TEST_F(VitrineNfce, SalesWithAnEmptyKeyAreEachWritten)
{
    // A sale of the terminal's own without a key does not stand for them either.
    execPdv("INSERT INTO VENDAS (COD_VEN, CHAVE_NFCE) VALUES (119, '')");
    venda("REJEITADA", "", 601, "5", QVariant(), {{43, "1", "5"}});
    venda("REJEITADA", " ", 602, "6", QVariant(), {{43, "1", "6"}});
    EXPECT_EQ(importar(), QStringList{"Concluido!"});
    const auto vendas = rowsPdv("SELECT COD_VEN, NFCE_NUM FROM VENDAS WHERE COD_VEN > 120 ORDER BY COD_VEN");
    ASSERT_EQ(vendas.size(), 2u);
    EXPECT_EQ(vendas[0].value("NFCE_NUM").asInt64(), 601);
    EXPECT_EQ(vendas[1].value("NFCE_NUM").asInt64(), 602);
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM ITENS_VENDA"), 2);
    EXPECT_EQ(marcas(), (QStringList{"S", "S"}));
}

TEST_F(VitrineNfce, AProductNameLongerThanTheTerminalsIsCutToSixty)
{
    const QString nome = QStringLiteral("Kit ") + QString(70, u'x');
    online.exec("INSERT INTO produtos (id, nome, cst_csosn, ncm) VALUES (44, ?, '102', '1905')", {nome});
    venda("APROVADO", "K1", 501, "5", QVariant(), {{44, "1", "5"}});
    EXPECT_EQ(importar(), QStringList{"Concluido!"});
    const auto produto = rowsPdv("SELECT NOME_PRO, DESC_CUPOM FROM PRODUTO WHERE COD_PRO = 44");
    ASSERT_EQ(produto.size(), 1u);
    EXPECT_EQ(produto[0].value("NOME_PRO").asString(), nome.left(60));
    EXPECT_EQ(produto[0].value("DESC_CUPOM").asString(), nome.left(60));
    const auto itens = rowsPdv("SELECT NOME_PRO_V FROM ITENS_VENDA");
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].value("NOME_PRO_V").asString(), nome.left(60));
    EXPECT_EQ(marcas(), QStringList{"S"});
}

TEST_F(VitrineNfce, ASaleWhoseMarkIsRefusedIsNotLeftInTheTerminal)
{
    // Without a key nothing in the terminal tells that the sale is there.
    const int id = venda("REJEITADA", "", 601, "5", QVariant(), {{43, "1", "5"}});
    online.exec("UPDATE venda_caixas SET chave = NULL WHERE id = ?", {id});
    online.exec("CREATE TRIGGER t_marca_teste BEFORE UPDATE ON venda_caixas FOR EACH ROW "
                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'marca recusada'");
    EXPECT_EQ(importar(), QStringList{"Concluido!\r1 registro(s) com erro, veja Vitrine.log"});
    EXPECT_TRUE(window->TSNFCe_NF->Memo2->toPlainText().contains("marca recusada"));
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS WHERE COD_VEN > 120"), 0);
    EXPECT_EQ(marcas(), QStringList{"-"});

    online.exec("DROP TRIGGER t_marca_teste");
    EXPECT_EQ(executar(), QStringList{"Concluido!"});
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS WHERE COD_VEN > 120"), 1);
    EXPECT_EQ(marcas(), QStringList{"S"});
}

// A sale without the date the terminal's rows take is named with the
// column in the log, written nowhere and left for the next run.
TEST_F(VitrineNfce, ASaleWithoutADateIsNamedWithItsColumnAndWaits)
{
    for (const char *coluna : {"data_registro", "updated_at"})
        online.exec(QStringLiteral("ALTER TABLE venda_caixas MODIFY %1 DATETIME NULL").arg(coluna));
    const int semRegistro = venda("APROVADO", "K1", 501, "5", QVariant(), {{43, "1", "5"}});
    const int semAtualizacao = venda("APROVADO", "K2", 502, "5", QVariant(), {{43, "1", "5"}});
    online.exec("UPDATE venda_caixas SET data_registro = NULL WHERE id = ?", {semRegistro});
    online.exec("UPDATE venda_caixas SET updated_at = NULL WHERE id = ?", {semAtualizacao});

    EXPECT_EQ(importar(), QStringList{"Concluido!\r2 registro(s) com erro, veja Vitrine.log"});
    const QString log = text::fromWin1252(root.readFile("Vitrine.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("Venda %1 sem data na coluna data_registro").arg(semRegistro)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Venda %1 sem data na coluna updated_at").arg(semAtualizacao)));
    EXPECT_EQ(countPdv("SELECT COUNT(*) FROM VENDAS WHERE COD_VEN > 120"), 0);
    EXPECT_EQ(marcas(), (QStringList{"-", "-"}));
}

TEST_F(VitrineNfce, ATerminalOutOfReachIsSaidAndNothingIsMarked)
{
    tresVendas();
    const QString endereco = pdv.path() + QStringLiteral(".ausente");
    exec("UPDATE TERMINAL SET ENDERECO = ?", {endereco});
    EXPECT_EQ(importar(), (QStringList{"Erro conexão, VERIFIQUE A REDE!\r" + endereco, "Concluido!"}));
    EXPECT_EQ(marcas(), (QStringList{"-", "", "N"}));
}

}  // namespace
