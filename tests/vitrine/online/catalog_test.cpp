// The catalogue exchange of the page "NFCe / NFe" against MariaDB databases
// of the test's own: the suite's groups, products and stock exported into a
// restaurant system's database (the restaurant mode), the online system's
// products imported into the suite (the online-system mode).
#include "tests/vitrine/online/onlinetest.h"
#include "vitrine/core/online/integrador.h"
#include "vitrine/core/online/onlinedb.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

QStringList memo(const vitrine::NfcePage &page)
{
    return page.Memo2->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

QString vitrineLog(const TempGolmRoot &root)
{
    QFile file(root.path() + QStringLiteral("/Vitrine.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class VitrineExport : public VitrineOnlineTest {
protected:
    VitrineExport()
    {
        addLoja(1, restaurante);
        exec("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (1, 'BEBIDAS')");
        exec("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (2, 'Pães de Açúcar')");
        produto(10, "AGUA 500ML", "7891000100103", "ICMS", "2.50", "", "", "12");
        produto(11, "SUCO UVA/MACA (1L)", "", "SUBTRIBUTARIA", "8.9", "", "", "3.5");
        produto(12, "PAO DE QUEIJO", "789", "ICMS", "1", "5101", "", "0");
        produto(13, "DOCE", "790", "ISENTO", "4", "5405", "6404", "0");
    }

    void produto(int64_t codigo, const char *descricao, const char *barra, const char *sit, const char *pvenda,
                 const char *cfopDentro, const char *cfopFora, const char *estoque)
    {
        exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODIGOBARRA, GRUPO, SITTRIBUTARIA, PVENDA, NBM, CEST, "
             "CFOP_DENTROUF, CFOP_FORAUF, ESTMEDIO) VALUES (?, ?, ?, 1, ?, ?, '22011000', '0300100', ?, ?, ?)",
             {codigo, descricao, barra, sit, money(pvenda), cfopDentro, cfopFora, money(estoque)});
    }

    // The restaurant system's database takes the online system's catalogue.
    const MariaDbDatabase restaurante{QStringList{mysqlSchema("restaurant"), mysqlSchema("onlinecatalog")}};
};

TEST_F(VitrineExport, TheRestaurantModeSendsGroupsProductsAndStock)
{
    vitrine::NfcePage &page = abrirNoModo("T_HAB_REST_WEB", "restaurante");
    ASSERT_TRUE(page.CBExportar->isChecked());
    EXPECT_EQ(executar(), QStringList{"Concluido!"});

    const auto categorias = restaurante.rows("SELECT id, nome, CAST(created_at AS DATE), CAST(updated_at AS DATE) "
                                             "FROM categorias ORDER BY id");
    ASSERT_EQ(categorias.size(), 2u);
    EXPECT_EQ(categorias[1].value(1).toString(), "PAes de ACUcar");
    EXPECT_EQ(categorias[1].value(2).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(categorias[1].value(3).toDate(), QDate(2026, 12, 17));

    const auto produtos = restaurante.rows(
        "SELECT id, nome, codbarras, cst_csosn, CAST(perc_icms AS CHAR), cfop_saida_estadual, "
        "cfop_saida_inter_estadual, CAST(valor_venda AS CHAR), cor, REFERENCIA, imagem, cst_pis, cst_cofins, "
        "cst_ipi, unidade_compra, unidade_venda, conversao_unitaria, categoria_id, ncm, cest, "
        "CAST(created_at AS DATE) FROM produtos ORDER BY id");
    ASSERT_EQ(produtos.size(), 4u);
    struct Esperado {
        const char *nome, *barras, *csosn, *icms, *dentro, *fora, *valor;
    };
    const std::vector<Esperado> esperados{
        {"AGUA 500ML", "7891000100103", "102", "18.0000", "5102", "6102", "2.5000"},
        {"SUCO UVA-MACA  1L ", "SEM GTIN", "500", "0.0000", "5405", "6403", "8.9000"},
        {"PAO DE QUEIJO", "789", "102", "18.0000", "5101", "", "1.0000"},
        {"DOCE", "790", "500", "0.0000", "5405", "6404", "4.0000"},
    };
    for (size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i);
        const QSqlRecord &p = produtos[i];
        const Esperado &e = esperados[i];
        EXPECT_EQ(p.value(1).toString(), e.nome);
        EXPECT_EQ(p.value(2).toString(), e.barras);
        EXPECT_EQ(p.value(3).toString(), e.csosn);
        EXPECT_EQ(p.value(4).toString(), e.icms);
        EXPECT_EQ(p.value(5).toString(), e.dentro);
        EXPECT_EQ(p.value(6).toString(), e.fora);
        EXPECT_EQ(p.value(7).toString(), e.valor);
        for (int blank : {8, 9, 10}) EXPECT_EQ(p.value(blank).toString(), " ");
        EXPECT_EQ(p.value(11).toString(), "49");
        EXPECT_EQ(p.value(12).toString(), "49");
        EXPECT_EQ(p.value(13).toString(), "99");
        EXPECT_EQ(p.value(14).toString(), "UNID");
        EXPECT_EQ(p.value(15).toString(), "UNID");
        EXPECT_EQ(p.value(16).toInt(), 1);
        EXPECT_EQ(p.value(17).toInt(), 1);
        EXPECT_EQ(p.value(18).toString(), "22011000");
        EXPECT_EQ(p.value(19).toString(), "0300100");
        EXPECT_EQ(p.value(20).toDate(), QDate(2026, 12, 17));
    }

    const auto estoques =
        restaurante.rows("SELECT produto_id, CAST(quantidade AS CHAR), CAST(valor_compra AS CHAR) FROM estoques "
                         "ORDER BY produto_id");
    ASSERT_EQ(estoques.size(), 4u);
    EXPECT_EQ(estoques[0].value(1).toString(), "12.0000");
    EXPECT_EQ(estoques[1].value(1).toString(), "3.5000");
    EXPECT_EQ(estoques[1].value(2).toString(), "0.0000");
    EXPECT_TRUE(memo(page).isEmpty());
    EXPECT_TRUE(page.Label34->isHidden());
}

TEST_F(VitrineExport, ASecondRunUpdatesTheRowsItSentBefore)
{
    abrirNoModo("T_HAB_REST_WEB", "restaurante");
    executar();
    exec("UPDATE PRODUTO SET DESCRICAO = 'AGUA 1L', PVENDA = 3, ESTMEDIO = 7 WHERE CODIGO = 10");
    exec("UPDATE GRUPO SET DESCRICAO = 'BEBIDAS FRIAS' WHERE CODIGO = 1");
    EXPECT_EQ(executar(), QStringList{"Concluido!"});

    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM produtos")[0].value(0).toInt(), 4);
    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM estoques")[0].value(0).toInt(), 4);
    EXPECT_EQ(restaurante.rows("SELECT nome, CAST(valor_venda AS CHAR) FROM produtos WHERE id = 10")[0].value(1),
              "3.0000");
    EXPECT_EQ(restaurante.rows("SELECT nome FROM produtos WHERE id = 10")[0].value(0), "AGUA 1L");
    EXPECT_EQ(restaurante.rows("SELECT CAST(quantidade AS CHAR) FROM estoques WHERE produto_id = 10")[0].value(0),
              "7.0000");
    EXPECT_EQ(restaurante.rows("SELECT nome FROM categorias WHERE id = 1")[0].value(0), "BEBIDAS FRIAS");
}

TEST_F(VitrineExport, AProductTheOnlineSystemRefusesIsToldInTheMemoAndTheLog)
{
    // The online system's names are shorter than this one.
    restaurante.exec("ALTER TABLE produtos MODIFY nome VARCHAR(12) NOT NULL");
    vitrine::NfcePage &page = abrirNoModo("T_HAB_REST_WEB", "restaurante");
    const QStringList boxes = executar();

    EXPECT_EQ(boxes, QStringList{"Concluido!\r2 registro(s) com erro, veja Vitrine.log"});
    const QStringList linhas = memo(page);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], "11-SUCO UVA-MACA  1L ");
    EXPECT_TRUE(linhas[1].contains("nome")) << linhas[1].toStdString();
    EXPECT_EQ(linhas[2], "12-PAO DE QUEIJO");
    EXPECT_TRUE(vitrineLog(root).contains("Loja 1, produto 11: ")) << vitrineLog(root).toStdString();
    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM produtos")[0].value(0).toInt(), 2);
    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM estoques")[0].value(0).toInt(), 4);
}

TEST_F(VitrineExport, AFirstStoreWithoutHostStopsTheRun)
{
    exec("UPDATE LOJAS SET HOST = '' WHERE COD_EMPRESA = 1");
    abrirNoModo("T_HAB_REST_WEB", "restaurante");
    EXPECT_EQ(executar(), QStringList{"Empresa 1 não tem HOST configurado, VERIFIQUE!"});
    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM produtos")[0].value(0).toInt(), 0);
}

class VitrineProductImport : public VitrineOnlineTest {
protected:
    VitrineProductImport()
    {
        addLoja(1, online);
        // 101 has two stock rows; 104 is a product the suite has already.
        produto(101, "Açaí na tigela com granola, banana e mel de engenho Ω porção grande", "102", "2106.90.90",
                "5102", "6102", "0300100");
        produto(102, "Refrigerante lata", "500", "22021000", "5405", "6403", "0300700");
        produto(103, "Serviço", "103", "", "", "", "");
        produto(104, "Bolo", "102", "19059090", "5102", "6102", "");
        online.exec("UPDATE produtos SET cest = NULL WHERE id IN (103, 104)");
        online.exec("INSERT INTO estoques (produto_id, quantidade) VALUES (101, 5), (101, 6), (102, 24.5), "
                    "(103, 0), (104, 1)");
        exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (104, 'BOLO DA CASA')");
    }

    void produto(int id, const char *nome, const char *csosn, const char *ncm, const char *dentro, const char *fora,
                 const char *cest)
    {
        online.exec("INSERT INTO produtos (id, nome, cst_csosn, ncm, cfop_saida_estadual, cfop_saida_inter_estadual, "
                    "cest) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {id, QString::fromUtf8(nome), csosn, ncm, dentro, fora, cest});
    }

    const MariaDbDatabase online{QStringList{mysqlSchema("onlinecatalog"), mysqlSchema("online")}};
};

TEST_F(VitrineProductImport, EachProductAndStockRowBecomesASuiteProduct)
{
    vitrine::NfcePage &page = abrirNoModo("T_HAB_GOLM_WEB");
    page.CBImpProduto->setChecked(true);
    // The second stock row of 101 and the suite's own 104 fail as existing; neither is a fault.
    EXPECT_EQ(executar(), QStringList{"Concluido!"});

    const auto produtos = rows("SELECT * FROM PRODUTO WHERE CODIGO > 100 ORDER BY CODIGO");
    ASSERT_EQ(produtos.size(), 4u);
    const fb::Row &acai = produtos[0];
    EXPECT_EQ(acai.value("NUMERO").asInt64(), 101);
    // Accents mapped, cut to 60, and "?" for what the suite's code page lacks.
    EXPECT_EQ(acai.value("DESCRICAO").asString(), "ACaI na tigela com granola, banana e mel de engenho ? porCAo");
    EXPECT_EQ(acai.value("REF").asString(), "UND");
    EXPECT_EQ(acai.value("PCUSTO").asCurrency(), money("0"));
    EXPECT_EQ(acai.value("PVENDA").asCurrency(), money("0"));
    EXPECT_EQ(acai.value("CODFOR").asInt64(), 1);
    EXPECT_EQ(acai.value("CODIGOBARRA").asString(), "0000000000101");
    EXPECT_EQ(acai.value("ESTMEDIO").asCurrency(), money("5"));
    EXPECT_EQ(acai.value("NBM").asString(), "2106.90.90");
    EXPECT_EQ(acai.value("CEST").asString(), "0300100");
    EXPECT_EQ(acai.value("CFOP_DENTROUF").asString(), "5102");
    EXPECT_EQ(acai.value("CFOP_FORAUF").asString(), "6102");
    EXPECT_TRUE(acai.value("SUBGRUPO").isNull());

    struct Fiscal {
        int64_t codigo;
        const char *csosn;
        fb::Value sit, cst, aliq, aliqEcf, sequencia;
    };
    const std::vector<Fiscal> fiscais{
        {101, "102", "ICMS", "000", money("18"), "18", "01"},
        {102, "500", "SUBTRIBUTARIA", "060", money("0"), "0", {}},
        {103, "103", {}, {}, {}, {}, {}},
    };
    for (size_t i = 0; i < fiscais.size(); ++i) {
        const Fiscal &f = fiscais[i];
        SCOPED_TRACE(f.codigo);
        const fb::Row &p = produtos[i];
        EXPECT_EQ(p.value("CODIGO").asInt64(), f.codigo);
        EXPECT_EQ(p.value("CSOSN").asString(), f.csosn);
        EXPECT_EQ(p.value("SITTRIBUTARIA"), f.sit);
        EXPECT_EQ(p.value("CST"), f.cst);
        EXPECT_EQ(p.value("ALIQ"), f.aliq);
        EXPECT_EQ(p.value("ALIQ_ECF"), f.aliqEcf);
        EXPECT_EQ(p.value("SEQUENCIA"), f.sequencia);
    }
    EXPECT_TRUE(produtos[2].value("CEST").isNull());
    EXPECT_EQ(produtos[3].value("DESCRICAO").asString(), "BOLO DA CASA");

    const QStringList existentes = memo(page).filter("violation of PRIMARY or UNIQUE KEY");
    EXPECT_EQ(existentes.size(), 2);
    EXPECT_EQ(page.ProgressBar8->maximum(), 4);
    EXPECT_EQ(page.ProgressBar8->value(), 4);
    EXPECT_TRUE(vitrineLog(root).isEmpty());

    // A second import finds every product there already.
    EXPECT_EQ(executar(), QStringList{"Concluido!"});
    EXPECT_EQ(count("PRODUTO"), 4);
    EXPECT_EQ(memo(page).filter("violation of PRIMARY or UNIQUE KEY").size(), 2 + 5);
}

TEST(VerificarRegGolmOnline, OnlyTheRunsOwnTablesAndColumnsReachTheStatement)
{
    vitrine::OnlineDb nenhum{QSqlDatabase()};
    EXPECT_THROW(vitrine::VerificarReg_GOLMONLINE(nenhum, "produtos; DROP TABLE produtos", "id", 1),
                 std::invalid_argument);
    EXPECT_THROW(vitrine::VerificarReg_GOLMONLINE(nenhum, "estoques", "produto_id", 1), std::invalid_argument);
}

}  // namespace
