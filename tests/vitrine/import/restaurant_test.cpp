// Restaurant sales through the Recebe page, against private MariaDB
// restaurant databases: the list over the stores, the sale loaded from its
// own store, and the closed DAV, customer, products, groups, barcodes,
// restaurant mark and PDV hand-off an import leaves.
#include "platform/fb/query.h"
#include "platform/text/codepage.h"
#include "shared/ui/stringgrid.h"
#include "tests/vitrine/support/storedata.h"
#include "tests/vitrine/support/storesession.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/widgets/pagecontrol.h"
#include "vitrine/ui/widgets/tabelamodel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QDateTime kAgora(QDate(2026, 3, 5), QTime(10, 0, 30));

class VitrineRestaurant : public VitrineTest {
protected:
    VitrineRestaurant() : VitrineTest(kAgora)
    {
        setSwitch("T_HAB_REST_WEB", "SIM");
        addLoja(1, loja1);
        addTerminal(pdv.path());
        for (const MariaDbDatabase *loja : {&loja1, &loja2}) addRestaurantCategory(*loja, 3, "Pratos");
        // Product codes differ from the restaurant's ids.
        addRestaurantProduct(loja1, {.id = 5, .code = "123", .name = "Baião de dois", .category = 3, .cfop = "5405"});
        addRestaurantProduct(loja1, {.id = 6, .code = "124", .name = "Suco de cajá", .category = 3, .cfop = "5102"});
        addRestaurantProduct(loja1, {.id = 7, .code = "125", .name = "Marmita", .category = 3, .cfop = "6108"});
    }

    void abrirRecebe() { abrir(linhaDeComando("recebe", "")); }
    // Sale 41 of the suite's customer 77, one item of 10,00, imported from the list.
    void importarVenda41()
    {
        exec("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (77, 'MARIA DO CARMO')");
        addRestaurantSale(loja1, 41, 77, "10.00");
        addRestaurantItem(loja1, 41, 7, "1", "10.00", "10.00");
        abrirRecebe();
        importarDaLista(1);
        ASSERT_EQ(count("MOV"), 1) << mostrados().join('|').toStdString();
    }

    std::vector<fb::Row> rowsPdv(const QString &sql) { return rowsIn(pdv, sql); }
    QVariant nfNumero(const MariaDbDatabase &loja, int venda)
    {
        return loja.rows("SELECT nf_numero FROM tec_sales WHERE id = ?", {venda})[0].value(0);
    }
    MariaDbDatabase loja1{mysqlSchema("restaurant")};
    MariaDbDatabase loja2{mysqlSchema("restaurant")};
    TempDatabase pdv{TempDatabase::Content::Pdv};
};

TEST_F(VitrineRestaurant, ASaleBecomesAClosedDavWithItsProductsAndGoesToTheTerminal)
{
    exec("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (77, 'MARIA DO CARMO')");
    addRestaurantSale(loja1, 41, 77, "45.00");
    addRestaurantItem(loja1, 41, 5, "2", "10.00", "20.00");
    addRestaurantItem(loja1, 41, 6, "1", "15.00", "15.00");
    addRestaurantItem(loja1, 41, 7, "1", "10.00", "10.00");
    abrirRecebe();

    clicar(recebe().BTVerificar);
    EXPECT_EQ(linhaDaLista(1), (QStringList{"1", "41", "04/03/2026 12:15:00", "77", "Cliente", "45", "paid"}));
    clicar(recebe().BTCarregarPedido);
    EXPECT_EQ(recebe().ModeloPedidoRest->tabela().linhas,
              (std::vector<QStringList>{{"41", "04/03/2026 12:15:00", "77", "Cliente", "45", "paid"}}));
    EXPECT_EQ(recebe().ModeloItens->tabela().titulos,
              (QStringList{"Pedido", "codigo", "Descricao", "Qtde", "Valor", "total"}));
    EXPECT_EQ(recebe().ModeloItens->tabela().linhas[0], (QStringList{"41", "123", "Baião de dois", "2", "10", "20"}));
    EXPECT_EQ(recebe().LabelPedSelec->text(), "Pedido: 41");
    EXPECT_FALSE(recebe().DBGridItemPedido->isHidden());
    clicar(recebe().ButtonImpPed);
    ASSERT_TRUE(esperarExecucao());

    EXPECT_EQ(mostrados().back(), "Concluído");
    const auto movs = rows("SELECT * FROM MOV");
    ASSERT_EQ(movs.size(), 1u) << mostrados().join('|').toStdString();
    const fb::Row &m = movs[0];
    const int64_t numero = m.value("NUMERO").asInt64();
    EXPECT_EQ(m.value("CODC").asInt64(), 77);
    EXPECT_EQ(m.value("NOMECLI").asString(), "MARIA DO CARMO");
    EXPECT_EQ(m.value("DATAMOV").asDate(), QDate(2026, 3, 4));
    EXPECT_EQ(m.value("DATACOND").asDate(), QDate(2026, 3, 4));
    EXPECT_EQ(m.value("CONDPGTP").asString(), "VENDA");
    EXPECT_EQ(m.value("STATUS").asString(), "FECHADO");
    EXPECT_EQ(m.value("VALORVENDA").asCurrency(), money("45"));
    EXPECT_EQ(m.value("DESCONTO").asCurrency(), money("0"));
    EXPECT_EQ(m.value("OBS1").asString(), "Compra sem Cupom de desconto");
    EXPECT_EQ(count("CLIENTES"), 1);

    const auto itens = rows("SELECT * FROM MOVPROD ORDER BY CODLANC");
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].value("NUMERO").asInt64(), numero);
    EXPECT_EQ(itens[0].value("CODP").asInt64(), 123);
    EXPECT_EQ(itens[0].value("QTDEMOV").asCurrency(), money("2"));
    EXPECT_EQ(itens[0].value("VALORUNIT").asCurrency(), money("10"));
    EXPECT_EQ(itens[0].value("SOMATOTAL").asCurrency(), money("20"));
    EXPECT_EQ(itens[0].value("DESCRICAO").asString(), "Baião de dois");
    EXPECT_EQ(itens[0].value("DATAMOV").asDate(), QDate(2026, 3, 4));
    EXPECT_EQ(itens[0].value("CODCLI").asInt64(), 77);

    // The products by their CFOP, each with its 13-digit barcode.
    struct Produto {
        int64_t codigo;
        const char *sittributaria, *cst, *aliq, *aliqEcf, *csosn, *sequencia;
    };
    const auto produtos = rows("SELECT * FROM PRODUTO ORDER BY CODIGO");
    ASSERT_EQ(produtos.size(), 3u);
    const Produto esperados[] = {{123, "SUBTRIBUTARIA", "060", "0", "0", "500", nullptr},
                                 {124, "ICMS", "000", "18", "18", "102", "01"},
                                 {125, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    for (size_t i = 0; i < produtos.size(); ++i) {
        const fb::Row &p = produtos[i];
        const Produto &e = esperados[i];
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(p.value("CODIGO").asInt64(), e.codigo);
        EXPECT_EQ(p.value("CODIGOBARRA").asString(), QStringLiteral("0000000000%1").arg(e.codigo));
        auto texto = [&p](const char *coluna) {
            return p.value(coluna).isNull() ? std::optional<QString>() : p.value(coluna).asString();
        };
        auto esperado = [](const char *v) { return v ? std::optional<QString>(QString::fromUtf8(v)) : std::nullopt; };
        EXPECT_EQ(texto("SITTRIBUTARIA"), esperado(e.sittributaria));
        EXPECT_EQ(texto("CST"), esperado(e.cst));
        EXPECT_EQ(texto("ALIQ_ECF"), esperado(e.aliqEcf));
        EXPECT_EQ(texto("CSOSN"), esperado(e.csosn));
        EXPECT_EQ(texto("SEQUENCIA"), esperado(e.sequencia));
        if (e.aliq)
            EXPECT_EQ(p.value("ALIQ").asCurrency(), money(e.aliq));
        else
            EXPECT_TRUE(p.value("ALIQ").isNull());
    }
    const fb::Row &p = produtos[0];
    EXPECT_EQ(p.value("NUMERO").asInt64(), 1);
    EXPECT_EQ(produtos[2].value("NUMERO").asInt64(), 3);
    EXPECT_EQ(p.value("DESCRICAO").asString(), "Baião de dois");
    EXPECT_EQ(p.value("GRUPO").asInt64(), 3);
    EXPECT_EQ(p.value("PVENDA").asCurrency(), money("10"));
    EXPECT_EQ(p.value("PCUSTO").asCurrency(), money("4.5"));
    EXPECT_EQ(p.value("EST1").asCurrency(), money("30"));
    EXPECT_EQ(p.value("DESC_COMPLEM").asString(), "Prato da casa");
    EXPECT_EQ(p.value("REF").asString(), "UN");
    EXPECT_EQ(p.value("NBM").asString(), "21069090");
    EXPECT_EQ(p.value("CEST").asString(), "1705300");
    EXPECT_EQ(p.value("CFOP_DENTROUF").asString(), "5405");
    EXPECT_EQ(p.value("CFOP_FORAUF").asString(), "6102");
    EXPECT_EQ(p.value("DESATIVA").asString(), "NAO");
    EXPECT_EQ(p.value("CODFOR").asInt64(), 1);
    EXPECT_EQ(p.value("SUBGRUPO").asInt64(), 1);
    EXPECT_EQ(p.value("DATACADASTRO").asDate(), kAgora.date());
    EXPECT_EQ(p.value("DATAATUALIZACAO").asDateTime(), kAgora);
    EXPECT_EQ(p.value("CLONE").asString(), "1");

    const auto barras = rows("SELECT NREG, GRUPO, CODPRO, CODBARRA FROM BARRA ORDER BY NREG");
    ASSERT_EQ(barras.size(), 3u);
    EXPECT_EQ(barras[0].value("NREG").asInt64(), 1);
    EXPECT_EQ(barras[0].value("GRUPO").asInt64(), 1);
    EXPECT_EQ(barras[0].value("CODPRO").asInt64(), 123);
    EXPECT_EQ(barras[0].value("CODBARRA").asString(), "0000000000123");
    const auto grupos = rows("SELECT CODIGO, DESCRICAO FROM GRUPO");
    ASSERT_EQ(grupos.size(), 1u);
    EXPECT_EQ(grupos[0].value("DESCRICAO").asString(), "Pratos");

    // The progress ran to the one sale imported.
    EXPECT_EQ(recebe().ProgressBarRecebe->maximum(), 1);
    EXPECT_EQ(recebe().ProgressBarRecebe->value(), 1);
    // Marked in the restaurant by its own number, and gone from the list.
    EXPECT_EQ(nfNumero(loja1, 41).toInt(), 41);
    EXPECT_EQ(conf("ECOMMERCE", "NPedido"), "41");
    EXPECT_EQ(recebe().PageControlRecebe->currentWidget(), recebe().TSReceberPed);
    EXPECT_EQ(linhaDaLista(1), QStringList(7, QString()));

    // The terminal got the DAV under the header's own number.
    const auto orcamentos = rowsPdv("SELECT SEQUENCIA_DAV FROM ORCAMENTO");
    ASSERT_EQ(orcamentos.size(), 1u);
    EXPECT_EQ(orcamentos[0].value(0).asInt64(), numero);
    EXPECT_EQ(rowsPdv("SELECT COUNT(*) FROM ITENS_ORCAMENTO")[0].value(0).asInt64(), 3);
}

TEST_F(VitrineRestaurant, ACustomerTheSuiteLacksIsCreatedOnceUnderItsOwnId)
{
    addRestaurantCustomer(loja1, 88, "João Ninguém", "123.456.789-09");
    for (int venda : {41, 42}) {
        addRestaurantSale(loja1, venda, 88, "10.00");
        addRestaurantItem(loja1, venda, 7, "1", "10.00", "10.00");
    }
    abrirRecebe();
    importarDaLista(1);
    importarDaLista(1);

    EXPECT_EQ(count("MOV"), 2);
    const auto clientes = rows("SELECT * FROM CLIENTES");
    ASSERT_EQ(clientes.size(), 1u);
    const fb::Row &c = clientes[0];
    EXPECT_EQ(c.value("CODIGO").asInt64(), 88);
    EXPECT_EQ(c.value("NOME").asString(), "JOÃO NINGUÉM");
    EXPECT_EQ(c.value("ENDERECO").asString(), "AV. FREI SERAFIM");
    EXPECT_EQ(c.value("BAIRRO").asString(), "CENTRO");
    EXPECT_EQ(c.value("CIDADE").asString(), "TERESINA");
    EXPECT_EQ(c.value("CODCIDADE").asString(), "2211001");
    EXPECT_EQ(c.value("CPF").asString(), "123.456.789-09");
    EXPECT_EQ(c.value("NUM_END").asString(), "500");
    EXPECT_EQ(c.value("DATACADASTRO").asDate(), kAgora.date());
    EXPECT_EQ(c.value("CLONE").asString(), "1");
    EXPECT_GE(generator("CLIENTES_CODIGO_GEN"), 88);
    // The product, its group and barcode came with the first sale only.
    EXPECT_EQ(count("PRODUTO"), 1);
    EXPECT_EQ(count("BARRA"), 1);
    EXPECT_EQ(count("GRUPO"), 1);
}

TEST_F(VitrineRestaurant, ASaleIsImportedFromItsOwnStore)
{
    addLoja(2, loja2);
    addRestaurantProduct(loja2, {.id = 5, .code = "300", .name = "Tapioca", .category = 3});
    addRestaurantSale(loja1, 41, 1, "10.00");
    addRestaurantItem(loja1, 41, 5, "1", "10.00", "10.00");
    addRestaurantSale(loja2, 41, 1, "12.00");
    addRestaurantItem(loja2, 41, 5, "1", "12.00", "12.00");
    abrirRecebe();

    clicar(recebe().BTVerificar);
    EXPECT_EQ(linhaDaLista(2).mid(0, 2), (QStringList{"2", "41"}));
    importarDaLista(2);

    EXPECT_EQ(row("SELECT VALORVENDA FROM MOV")->value(0).asCurrency(), money("12"));
    EXPECT_EQ(row("SELECT CODP FROM MOVPROD")->value(0).asInt64(), 300);
    EXPECT_FALSE(nfNumero(loja2, 41).isNull());
    EXPECT_TRUE(nfNumero(loja1, 41).isNull());
    EXPECT_EQ(linhaDaLista(1).mid(0, 2), (QStringList{"1", "41"}));
}

// A step that fails leaves nothing in the suite and the sale still to
// import; the next try, clean, writes one DAV.
TEST_F(VitrineRestaurant, AFailingStepLeavesNothingAndACleanRetryWritesOneDav)
{
    struct Caso {
        const char *caso;
        std::function<void()> falhar, consertar;
        QString mensagem;  // the box's start
    };
    addRestaurantCustomer(loja1, 88, "Rita", "1");
    addRestaurantSale(loja1, 41, 88, "30.00");
    addRestaurantItem(loja1, 41, 5, "1", "10.00", "10.00");
    addRestaurantItem(loja1, 41, 6, "2", "10.00", "20.00");
    exec("CREATE EXCEPTION E_TESTE 'falha de teste'");
    abrirRecebe();
    const auto gatilho = [this](const QString &tabela, const QString &condicao) {
        return [=, this] {
            exec(QStringLiteral("CREATE TRIGGER FALHA_TESTE FOR %1 BEFORE INSERT AS BEGIN "
                                "IF (%2) THEN EXCEPTION E_TESTE; END")
                     .arg(tabela, condicao));
        };
    };
    const auto semGatilho = [this] { exec("DROP TRIGGER FALHA_TESTE"); };
    const Caso casos[] = {
        {"cabeçalho", gatilho("MOV", "1 = 1"), semGatilho, "Erro no CADASTRO DAV! "},
        {"segundo item", gatilho("MOVPROD", "NEW.CODP = 124"), semGatilho, "Erro inserir produto na DAV!"},
        {"produto", gatilho("PRODUTO", "NEW.CODIGO = 124"), semGatilho, "Erro no CADASTRO do PRODUTO! "},
        {"marca",
         [this] {
             loja1.exec("CREATE TRIGGER marca_falha BEFORE UPDATE ON tec_sales FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sem direito'");
         },
         [this] { loja1.exec("DROP TRIGGER marca_falha"); }, "Erro commit nos itens das DAV´s...Rolback!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        c.falhar();
        const qsizetype antes = mostrados().size();
        importarDaLista(1);

        ASSERT_GT(mostrados().size(), antes);
        EXPECT_TRUE(mostrados()[antes].startsWith(c.mensagem)) << mostrados()[antes].toStdString();
        for (const char *tabela : {"MOV", "MOVPROD", "CLIENTES", "PRODUTO", "BARRA", "GRUPO"})
            EXPECT_EQ(count(tabela), 0) << tabela;
        EXPECT_TRUE(nfNumero(loja1, 41).isNull());
        EXPECT_TRUE(rowsPdv("SELECT * FROM ORCAMENTO").empty());
        c.consertar();
    }
    importarDaLista(1);
    EXPECT_EQ(count("MOV"), 1);
    EXPECT_EQ(count("MOVPROD"), 2);
    EXPECT_EQ(nfNumero(loja1, 41).toInt(), 41);
    EXPECT_EQ(rowsPdv("SELECT * FROM ORCAMENTO").size(), 1u);
}

// A sale without items or without its date is refused with a box naming
// it: no DAV, nothing handed to the terminal, the sale still listed.
TEST_F(VitrineRestaurant, ASaleWithoutItemsOrDateIsRefusedAndLeftPending)
{
    loja1.exec("ALTER TABLE tec_sales MODIFY date DATETIME NULL");
    addRestaurantSale(loja1, 41, 1, "10.00");
    addRestaurantSale(loja1, 42, 1, "10.00");
    addRestaurantItem(loja1, 42, 7, "1", "10.00", "10.00");
    loja1.exec("UPDATE tec_sales SET date = NULL WHERE id = 42");
    abrirRecebe();
    importarDaLista(1);
    importarDaLista(2);

    EXPECT_EQ(mostrados(), (QStringList{"Venda 41 sem itens, VERIFIQUE!", "Venda 42 sem data, VERIFIQUE!"}));
    for (const char *tabela : {"MOV", "CLIENTES", "PRODUTO"}) EXPECT_EQ(count(tabela), 0) << tabela;
    for (int venda : {41, 42}) EXPECT_TRUE(nfNumero(loja1, venda).isNull()) << venda;
    EXPECT_TRUE(rowsPdv("SELECT * FROM ORCAMENTO").empty());
}

// The restaurant did not keep the mark of a sale whose DAV the suite did
// keep: the next import marks it and hands that DAV to the terminal,
// writing no other.
TEST_F(VitrineRestaurant, ASaleWhoseMarkWasLostIsMarkedAndItsDavHandedOff)
{
    ASSERT_NO_FATAL_FAILURE(importarVenda41());
    const int64_t numero = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    loja1.exec("UPDATE tec_sales SET nf_numero = NULL");
    for (const char *tabela : {"ITENS_ORCAMENTO", "ORCAMENTO"})
        execIn(pdv, QStringLiteral("DELETE FROM %1").arg(tabela));
    importarDaLista(1);

    EXPECT_EQ(mostrados(), (QStringList{"Concluído", "Concluído"}));
    EXPECT_EQ(count("MOV"), 1);
    EXPECT_EQ(count("MOVPROD"), 1);
    EXPECT_EQ(nfNumero(loja1, 41).toInt(), 41);
    const auto orcamentos = rowsPdv("SELECT SEQUENCIA_DAV FROM ORCAMENTO");
    ASSERT_EQ(orcamentos.size(), 1u);
    EXPECT_EQ(orcamentos[0].value(0).asInt64(), numero);
}

// A sale under a number imported before is told apart by its date and
// total: another sale becomes a DAV of its own and goes to the terminal;
// one whose number a link without them names is refused, nothing written.
TEST_F(VitrineRestaurant, ASaleUnderANumberSeenBeforeIsToldApartByItsDateAndTotal)
{
    ASSERT_NO_FATAL_FAILURE(importarVenda41());

    // The restaurant's database made anew: its sale 41 is another one.
    loja1.exec("DELETE FROM tec_sale_items");
    loja1.exec("DELETE FROM tec_sales");
    addRestaurantSale(loja1, 41, 77, "20.00", "2026-04-01 19:40:00");
    addRestaurantItem(loja1, 41, 7, "2", "10.00", "20.00");
    importarDaLista(1);
    EXPECT_EQ(mostrados(), (QStringList{"Concluído", "Concluído"}));
    ASSERT_EQ(count("MOV"), 2);
    const int64_t numero = row("SELECT MAX(NUMERO) FROM MOV")->value(0).asInt64();
    EXPECT_EQ(row("SELECT VALORVENDA FROM MOV WHERE NUMERO = ?", {numero})->value(0).asCurrency(), money("20"));
    EXPECT_EQ(nfNumero(loja1, 41).toInt(), 41);
    EXPECT_EQ(rowsPdv("SELECT MAX(SEQUENCIA_DAV) FROM ORCAMENTO")[0].value(0).asInt64(), numero);

    exec("INSERT INTO ECOMMERCE_DAV (LOJA, PEDIDO, NUMERO) VALUES (1, '42', 9)");
    addRestaurantSale(loja1, 42, 77, "10.00");
    addRestaurantItem(loja1, 42, 7, "1", "10.00", "10.00");
    importarDaLista(1);
    EXPECT_EQ(mostrados().mid(2),
              QStringList{"Venda 42 da loja 1: esse número já foi importado como DAV 9, num registro sem data nem "
                          "total para saber se é o mesmo; nada gravado, VERIFIQUE!"});
    EXPECT_EQ(count("MOV"), 2);
    EXPECT_TRUE(nfNumero(loja1, 42).isNull());
}

// A sale the restaurant changed after its import (the same number and
// moment, another total, or the same total with other items), its mark
// cleared, is refused with a box that names its DAV: nothing written,
// nothing handed to the terminal, the sale left pending. Set back to the
// total and items it was imported with, it is only marked, as a sale whose
// mark was lost, and its DAV is offered to the terminal again, which has it.
TEST_F(VitrineRestaurant, ASaleChangedAfterItsImportIsRefusedAndLeftPending)
{
    ASSERT_NO_FATAL_FAILURE(importarVenda41());
    const int64_t numero = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    struct Caso {
        const char *caso;
        QStringList mudancas;  // run on the restaurant, its mark cleared
        QString caixa;
    };
    const QString inicio =
        QStringLiteral("Venda 41 da loja 1: esse número já foi importado como DAV %1 com total ").arg(numero);
    const Caso casos[] = {
        {"another total",
         {"UPDATE tec_sales SET total = '12.50'", "UPDATE tec_sale_items SET quantity = 1.25, subtotal = '12.50'"},
         inicio + "10,00, e na loja o total agora é 12,50 (alterado depois da importação); nada gravado, VERIFIQUE!"},
        {"the total set back, not the quantity",
         {"UPDATE tec_sales SET total = '10.00'"},
         inicio + "10,00, e na loja os itens agora são outros (produto, quantidade ou valor alterados depois da "
                  "importação); nada gravado, VERIFIQUE!"},
        {"a dish swapped for another at the same price",
         {"UPDATE tec_sale_items SET product_id = 5, quantity = 1, subtotal = '10.00'"},
         inicio + "10,00, e na loja os itens agora são outros (produto, quantidade ou valor alterados depois da "
                  "importação); nada gravado, VERIFIQUE!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString &mudanca : c.mudancas) loja1.exec(mudanca);
        loja1.exec("UPDATE tec_sales SET nf_numero = NULL");
        const qsizetype antes = mostrados().size();
        importarDaLista(1);
        EXPECT_EQ(mostrados().mid(antes), QStringList{c.caixa});
        EXPECT_EQ(count("MOV"), 1);
        EXPECT_EQ(count("MOVPROD"), 1);
        EXPECT_EQ(count("ECOMMERCE_DAV"), 1);
        EXPECT_TRUE(nfNumero(loja1, 41).isNull());
        EXPECT_EQ(rowsPdv("SELECT COUNT(*) FROM ORCAMENTO")[0].value(0).asInt64(), 1);
    }

    loja1.exec("UPDATE tec_sale_items SET product_id = 7");
    const qsizetype antes = mostrados().size();
    importarDaLista(1);
    EXPECT_EQ(mostrados().mid(antes), (QStringList{"Dav já enviada, VERIFIQUE!", "Concluído"}));
    EXPECT_EQ(count("MOV"), 1);
    EXPECT_EQ(nfNumero(loja1, 41).toInt(), 41);
}

// The restaurant changes a sale while Vitrine imports it: it has not
// committed when Vitrine reads the sale, and commits while Vitrine waits
// for the lock of the sale's row (or items). The DAV written from the read
// is not kept, the sale not marked nor handed to the terminal, and a box
// says what changed; the next import writes it as the restaurant has it.
TEST_F(VitrineRestaurant, ASaleTheRestaurantChangesBetweenItsReadAndItsLockIsNeitherWrittenNorMarked)
{
    exec("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (77, 'MARIA DO CARMO')");
    abrirRecebe();
    struct Caso {
        const char *caso, *edicao, *mudanca, *total;
        int64_t codigo;  // of the item, as the DAV written after has it
    };
    int venda = 40;
    for (const Caso &c : {Caso{"total", "UPDATE tec_sales SET total = '87.50' WHERE id = ?",
                               "o total era 10,00 e agora é 87,50", "87.50", 125},
                          Caso{"items", "UPDATE tec_sale_items SET product_id = 5 WHERE sale_id = ?",
                               "os itens mudaram, com o mesmo total 10,00", "10.00", 123}}) {
        SCOPED_TRACE(c.caso);
        ++venda;
        addRestaurantSale(loja1, venda, 77, "10.00");
        addRestaurantItem(loja1, venda, 7, "1", "10.00", "10.00");
        const int64_t movs = count("MOV");
        clicar(recebe().BTVerificar);
        clicar(recebe().BTCarregarPedido);
        const qsizetype antes = mostrados().size();
        {
            const SessaoLoja restaurante(loja1);
            restaurante.exec("START TRANSACTION");
            restaurante.exec(QString::fromLatin1(c.edicao), {venda});
            recebe().ButtonImpPed->click();
            ASSERT_TRUE(esperarConexaoEmEspera(loja1, Espera::Linha)) << "no lock of the sale waited for";
            restaurante.exec("COMMIT");
        }
        ASSERT_TRUE(esperarExecucao());

        EXPECT_EQ(mostrados().mid(antes),
                  QStringList{QStringLiteral("Venda %1 da loja 1 mudou na loja durante a importação (%2); nada "
                                             "gravado nem marcado, importe de novo, VERIFIQUE!")
                                  .arg(venda)
                                  .arg(QString::fromUtf8(c.mudanca))});
        EXPECT_EQ(count("MOV"), movs);
        EXPECT_EQ(count("ECOMMERCE_DAV"), movs);
        EXPECT_TRUE(nfNumero(loja1, venda).isNull());
        EXPECT_EQ(rowsPdv("SELECT COUNT(*) FROM ORCAMENTO")[0].value(0).asInt64(), movs);

        importarDaLista(1);
        EXPECT_EQ(mostrados().mid(antes + 1), QStringList{"Concluído"});
        ASSERT_EQ(count("MOV"), movs + 1);
        const int64_t numero = row("SELECT MAX(NUMERO) FROM MOV")->value(0).asInt64();
        EXPECT_EQ(row("SELECT VALORVENDA FROM MOV WHERE NUMERO = ?", {numero})->value(0).asCurrency(), money(c.total));
        EXPECT_EQ(row("SELECT CODP FROM MOVPROD WHERE NUMERO = ?", {numero})->value(0).asInt64(), c.codigo);
        EXPECT_EQ(nfNumero(loja1, venda).toInt(), venda);
    }
}

// The restaurant's server did not keep the mark of a sale whose DAV the
// suite kept (the connection lost between the suite's commit and the
// restaurant's): a box names the sale and its DAV, and nothing goes to the
// terminal; the next import only marks it and hands that DAV off.
TEST_F(VitrineRestaurant, ASaleWhoseMarkTheRestaurantDidNotKeepIsNamedAndMarkedNextTime)
{
    exec("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (77, 'MARIA DO CARMO')");
    addRestaurantSale(loja1, 41, 77, "10.00");
    addRestaurantItem(loja1, 41, 7, "1", "10.00", "10.00");
    // The commit of the transaction that links a DAV to its sale says it has
    // come and waits for the test's word.
    exec("CREATE TABLE PAUSA (FASE INTEGER)");
    exec("CREATE TRIGGER PAUSA_NO_COMMIT ON TRANSACTION COMMIT AS DECLARE SEGUIR INTEGER = 0; BEGIN "
         "IF (EXISTS (SELECT 1 FROM ECOMMERCE_DAV WHERE RDB$RECORD_VERSION = CURRENT_TRANSACTION)) THEN BEGIN "
         "IN AUTONOMOUS TRANSACTION DO INSERT INTO PAUSA VALUES (1); "
         "WHILE (SEGUIR = 0) DO IN AUTONOMOUS TRANSACTION DO SELECT COUNT(*) FROM PAUSA WHERE FASE = 2 INTO :SEGUIR; "
         "END END");
    abrirRecebe();
    clicar(recebe().BTVerificar);
    clicar(recebe().BTCarregarPedido);
    recebe().ButtonImpPed->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return count("PAUSA") > 0; }, 30000)) << "the DAV's commit did not come";
    EXPECT_EQ(derrubarConexoes(loja1), 1);
    exec("INSERT INTO PAUSA VALUES (2)");
    ASSERT_TRUE(esperarExecucao());

    ASSERT_EQ(count("MOV"), 1);
    const int64_t numero = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Venda 41 gravada na DAV %1, mas não marcada no site, VERIFIQUE!")
                                           .arg(numero)});
    EXPECT_TRUE(nfNumero(loja1, 41).isNull());
    EXPECT_TRUE(rowsPdv("SELECT * FROM ORCAMENTO").empty());

    exec("DROP TRIGGER PAUSA_NO_COMMIT");
    importarDaLista(1);
    EXPECT_EQ(mostrados().mid(1), QStringList{"Concluído"});
    EXPECT_EQ(count("MOV"), 1);
    EXPECT_EQ(nfNumero(loja1, 41).toInt(), 41);
    const auto orcamentos = rowsPdv("SELECT SEQUENCIA_DAV FROM ORCAMENTO");
    ASSERT_EQ(orcamentos.size(), 1u);
    EXPECT_EQ(orcamentos[0].value(0).asInt64(), numero);
}

// The restaurant's server loses the run's connection while it reads the
// sale: a box says the run failed, before it imported anything; the log
// keeps the cause, and the sale waits.
TEST_F(VitrineRestaurant, ARunWhoseStoreIsLostSaysSo)
{
    exec("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (77, 'MARIA DO CARMO')");
    addRestaurantSale(loja1, 41, 77, "10.00");
    addRestaurantItem(loja1, 41, 7, "1", "10.00", "10.00");
    abrirRecebe();
    clicar(recebe().BTVerificar);
    clicar(recebe().BTCarregarPedido);
    {
        const SessaoLoja restaurante(loja1);
        restaurante.exec("LOCK TABLES tec_customers WRITE");
        recebe().ButtonImpPed->click();
        const std::optional<int> vitrine = esperarConexaoEmEspera(loja1, Espera::Tabela);
        ASSERT_TRUE(vitrine) << "the sale's customer not read";
        derrubarConexao(*vitrine);
        restaurante.exec("UNLOCK TABLES");
    }
    ASSERT_TRUE(esperarExecucao());

    ASSERT_EQ(mostrados().size(), 1) << mostrados().join('|').toStdString();
    const QString inicio = QStringLiteral("A importação parou por uma falha, VERIFIQUE! ");
    const QString fim = QStringLiteral("\nNada foi importado antes da falha.");
    const QString caixa = mostrados()[0];
    ASSERT_TRUE(caixa.startsWith(inicio) && caixa.endsWith(fim)) << caixa.toStdString();
    const QString causa = caixa.mid(inicio.size(), caixa.size() - inicio.size() - fim.size());
    EXPECT_FALSE(causa.isEmpty());
    EXPECT_TRUE(text::fromWin1252(root.readFile("Vitrine.log")).contains("Erro: " + causa));
    EXPECT_EQ(count("MOV"), 0);
    EXPECT_TRUE(nfNumero(loja1, 41).isNull());
    EXPECT_TRUE(rowsPdv("SELECT * FROM ORCAMENTO").empty());
}

// A store out of reach says so in its box and in the log's "Erro:" line.
TEST_F(VitrineRestaurant, AStoreOutOfReachIsNamedInTheLog)
{
    exec("UPDATE LOJAS SET SENHA = 'Errada-77'");
    abrirRecebe();
    clicar(recebe().BTVerificar);

    ASSERT_EQ(mostrados().size(), 1);
    ASSERT_TRUE(mostrados()[0].startsWith("Erro na conexão com o site, VERIFIQUE! ")) << mostrados()[0].toStdString();
    const QString causa = mostrados()[0].mid(QStringLiteral("Erro na conexão com o site, VERIFIQUE! ").size());
    ASSERT_FALSE(causa.isEmpty());
    const QString log = text::fromWin1252(root.readFile("Vitrine.log"));
    EXPECT_TRUE(log.contains("Erro: Erro na conexão com o site, VERIFIQUE! " + causa)) << log.toStdString();
}

}  // namespace
