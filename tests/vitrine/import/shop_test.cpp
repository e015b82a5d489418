// Web-shop orders through the Recebe page, against private MariaDB shop
// databases: the list over the stores, the order loaded from its own store,
// and the DAV, customer and shop state an import leaves.
#include "platform/fb/query.h"
#include "platform/text/codepage.h"
#include "shared/ui/stringgrid.h"
#include "tests/vitrine/support/storedata.h"
#include "tests/vitrine/support/storesession.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/orders/origens.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/widgets/pagecontrol.h"
#include "vitrine/ui/widgets/tabelamodel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QDateTime kAgora(QDate(2026, 3, 5), QTime(10, 0));
// The shop's states the import reads.
constexpr int kAguardando = 1;
constexpr int kConfirmado = 18;

class VitrineShop : public VitrineTest {
protected:
    VitrineShop() : VitrineTest(kAgora) { addLoja(1, loja1); }

    // Every order in the chosen state, through the hidden "Importar Todos".
    void importarTodos() { clicar(recebe().ButtonImpAll); }

    int estadoNaLoja(const MariaDbDatabase &loja, int pedido)
    {
        return loja.rows("SELECT order_status_id FROM `order` WHERE order_id = ?", {pedido})[0].value(0).toInt();
    }
    int estadoImportado(const MariaDbDatabase &loja)
    {
        const auto rows = loja.rows("SELECT order_status_id FROM order_status WHERE name = 'Importado para o Golm'");
        return rows.empty() ? -1 : rows[0].value(0).toInt();
    }
    MariaDbDatabase loja1{mysqlSchema("shop")};
};

TEST_F(VitrineShop, TheListShowsTheOrdersOfEveryStoreInTheChosenState)
{
    const MariaDbDatabase loja2(mysqlSchema("shop"));
    addLoja(2, loja2);
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "123.456.789-09", .total = "150.5000"});
    addShopOrder(loja1, {.id = 12, .estado = 18});
    addShopOrder(loja2, {.id = 21, .prefixo = "2", .nome = "Bia"});
    abrir(linhaDeComando("recebe", ""));

    clicar(recebe().BTVerificar);
    EXPECT_EQ(linhaDaLista(1), (QStringList{"1", "11", "4", "Ana", "Souza", "ana@example.com", "", "123.456.789-09",
                                            "Teresina", "150,5", "04/03/2026 10:30:00"}));
    EXPECT_EQ(linhaDaLista(2).mid(0, 4), (QStringList{"2", "21", "0", "Bia"}));
    EXPECT_EQ(recebe().StringGrid1->cells().rowCount(), 3);
    // The first row is the chosen one; the last listed is the current row.
    EXPECT_EQ(vitrine::vLojaSel, "1");
    EXPECT_EQ(vitrine::vPedidoSel, "11");
    EXPECT_EQ(recebe().LBPedido->text(), "11");
    EXPECT_EQ(recebe().StringGrid1->currentRow(), 2);
    EXPECT_EQ(recebe().LabelLoja->text(), "Loja:LOJA 2");

    clicarLinha(2);
    EXPECT_EQ(vitrine::vLojaSel, "2");
    EXPECT_EQ(recebe().LBPedido->text(), "21");

    // Another state empties the rows and keeps them.
    recebe().Pgto_Confirmado->click();
    EXPECT_EQ(recebe().StringGrid1->cells().rowCount(), 3);
    EXPECT_EQ(linhaDaLista(1), QStringList(11, QString()));
    clicar(recebe().BTVerificar);
    EXPECT_EQ(recebe().StringGrid1->cells().rowCount(), 2);
    EXPECT_EQ(linhaDaLista(1).mid(0, 2), (QStringList{"1", "12"}));
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_F(VitrineShop, AStoreThatCannotBeReachedEndsTheList)
{
    const MariaDbDatabase loja2(mysqlSchema("shop")), loja3(mysqlSchema("shop"));
    addLoja(2, loja2);
    addLoja(3, loja3);
    exec("UPDATE LOJAS SET SENHA = 'Errada-77' WHERE COD_EMPRESA = 2");
    addShopOrder(loja1, {.id = 11});
    addShopOrder(loja3, {.id = 31, .prefixo = "3"});
    abrir(linhaDeComando("recebe", ""));

    clicar(recebe().BTVerificar);
    ASSERT_EQ(mostrados().size(), 1);
    EXPECT_TRUE(mostrados()[0].startsWith("Erro na conexão com o site, VERIFIQUE! ")) << mostrados()[0].toStdString();
    EXPECT_EQ(recebe().StringGrid1->cells().rowCount(), 2);
    EXPECT_EQ(linhaDaLista(1).mid(0, 2), (QStringList{"1", "11"}));
}

TEST_F(VitrineShop, AnOrderIsLoadedAndImportedFromTheStoreOfItsPrefix)
{
    const MariaDbDatabase loja2(mysqlSchema("shop"));
    addLoja(2, loja2);
    // The same order number in both stores: only store 2's is loaded.
    addShopOrder(loja1, {.id = 21, .total = "9.00"});
    addShopOrder(loja2, {.id = 21, .prefixo = "25-B", .cpf = "2", .total = "80.00", .nome = "Bia"});
    addShopItem(loja2, 21, 7, "Café 500g", 2, "40.00", "80.00");
    abrir(linhaDeComando("recebe", ""));

    clicar(recebe().BTVerificar);
    clicarLinha(2);
    clicar(recebe().BTCarregarPedido);
    EXPECT_EQ(recebe().LabelLoja->text(), "Loja:LOJA 2");
    EXPECT_EQ(recebe().ModeloPedido->tabela().titulos,
              (QStringList{"Loja", "Pedido", "Data", "Código", "Nome", "Sobrenome", "email", "cnpj", "cpf", "Cidade",
                           "Total"}));
    ASSERT_EQ(recebe().ModeloPedido->rowCount(), 1);
    EXPECT_EQ(recebe().ModeloPedido->tabela().linhas[0].mid(0, 5),
              (QStringList{"25-B", "21", "04/03/2026 10:30:00", "0", "Bia"}));
    ASSERT_EQ(recebe().ModeloItens->rowCount(), 1);
    EXPECT_EQ(recebe().ModeloItens->tabela().linhas[0], (QStringList{"7", "Café 500g", "2", "40", "80"}));
    EXPECT_EQ(recebe().LabelPedSelec->text(), "Pedido: 21");
    EXPECT_TRUE(window->tabVisivel(recebe().TSSelecionarPedido));
    EXPECT_FALSE(window->tabVisivel(recebe().TSReceberPed));
    EXPECT_EQ(recebe().PageControlRecebe->currentWidget(), recebe().TSSelecionarPedido);

    clicar(recebe().ButtonImpPed);
    EXPECT_EQ(recebe().LabelPedSelec->text(), "Pedido: 0");
    ASSERT_EQ(count("MOV"), 1) << mostrados().join('|').toStdString();
    EXPECT_EQ(row("SELECT VALORVENDA FROM MOV")->value(0).asCurrency(), money("80"));
    EXPECT_EQ(estadoNaLoja(loja2, 21), estadoImportado(loja2));
    EXPECT_EQ(estadoNaLoja(loja1, 21), 1);
    EXPECT_EQ(conf("ECOMMERCE", "NPedido"), "21");
    EXPECT_EQ(recebe().ProgressBarRecebe->value(), 1);
}

TEST_F(VitrineShop, APrefixThatNamesNoStoreLoadsNoOtherStoresOrder)
{
    const MariaDbDatabase loja2(mysqlSchema("shop"));
    addLoja(2, loja2);
    addShopOrder(loja1, {.id = 21, .cpf = "1"});
    addShopOrder(loja2, {.id = 21, .prefixo = "INV-2026-", .cpf = "2"});
    abrir(linhaDeComando("recebe", ""));

    clicar(recebe().BTVerificar);
    clicarLinha(2);
    ASSERT_EQ(vitrine::vLojaSel, "I");
    clicar(recebe().BTCarregarPedido);
    EXPECT_EQ(recebe().ModeloPedido->rowCount(), 0);
    EXPECT_EQ(recebe().LabelPedSelec->text(), "Pedido: 0");
}

TEST_F(VitrineShop, TheDavTakesTheOrderTheCouponAndTheItems)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "123.456.789-09", .rg = "1234567"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "123.456.789-09", .total = "100.00"});
    addShopItem(loja1, 11, 7, "Café 500g", 2, "40.00", "80.00");
    addShopItem(loja1, 11, 8, "Açúcar mascavo 1kg " + QString(60, u'x'), 1, "30.00", "30.00");
    addShopCoupon(loja1, 11, "BEMVINDO10 " + QString(80, u'y'), "-10.0000");
    addShopOrder(loja1, {.id = 12, .cliente = 4, .cpf = "123.456.789-09", .total = "20.00"});
    addShopItem(loja1, 12, 7, "Café 500g", 1, "20.00", "20.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();
    const auto movs = rows("SELECT * FROM MOV ORDER BY NUMERO");
    ASSERT_EQ(movs.size(), 2u);
    const fb::Row &m = movs[0];
    EXPECT_EQ(m.value("NUMERO").asInt64(), 1);
    EXPECT_EQ(m.value("CODC").asInt64(), 1);
    EXPECT_EQ(m.value("NOMECLI").asString(), "ANA SOUZA");
    EXPECT_EQ(m.value("DATAMOV").asDate(), QDate(2026, 3, 4));
    EXPECT_EQ(m.value("DATACOND").asDate(), QDate(2026, 3, 4));
    EXPECT_TRUE(m.value("DATAVENC").isNull());
    EXPECT_TRUE(m.value("HORA").isNull());
    EXPECT_EQ(m.value("CONDPGTP").asString(), "ROMANEIO");
    EXPECT_EQ(m.value("CODFUNC").asInt64(), 0);
    EXPECT_EQ(m.value("VALORVENDA").asCurrency(), money("100"));
    EXPECT_EQ(m.value("OBS").asString(), "Boleto Bancário");
    EXPECT_EQ(m.value("DESCONTO").asCurrency(), money("10"));
    EXPECT_EQ(m.value("ACRECDESCONT").asString(), "D");
    // Cut to the column: a long coupon title does not stop the order.
    EXPECT_EQ(m.value("OBS1").asString(), ("Comprou com o Cupom: BEMVINDO10 " + QString(80, u'y')).left(80));
    EXPECT_EQ(m.value("STATUS").asString(), "ABERTO");
    EXPECT_EQ(m.value("COD_EMPRESA").asInt64(), 1);
    EXPECT_EQ(movs[1].value("DESCONTO").asCurrency(), money("0"));
    EXPECT_EQ(movs[1].value("OBS1").asString(), "Compra sem Cupom de desconto");
    // Both orders of the customer went to one customer row.
    EXPECT_EQ(movs[1].value("CODC").asInt64(), 1);
    EXPECT_EQ(count("CLIENTES"), 1);

    const auto itens = rows("SELECT * FROM MOVPROD WHERE NUMERO = 1 ORDER BY CODLANC");
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].value("CODP").asInt64(), 7);
    EXPECT_EQ(itens[0].value("QTDEMOV").asCurrency(), money("2"));
    EXPECT_EQ(itens[0].value("VALORUNIT").asCurrency(), money("40"));
    EXPECT_EQ(itens[0].value("VALORTOTAL").asCurrency(), money("80"));
    EXPECT_EQ(itens[0].value("SOMATOTAL").asCurrency(), money("80"));
    EXPECT_EQ(itens[0].value("DESCRICAO").asString(), "Café 500g");
    EXPECT_EQ(itens[0].value("CODCLI").asInt64(), 1);
    EXPECT_EQ(itens[0].value("CODFUNC").asInt64(), 0);
    EXPECT_EQ(itens[0].value("NOMECLI").asString(), "ANA SOUZA");
    EXPECT_TRUE(itens[0].value("DATAMOV").isNull());
    EXPECT_EQ(itens[1].value("DESCRICAO").asString(), ("Açúcar mascavo 1kg " + QString(60, u'x')).left(60));
    EXPECT_GT(itens[1].value("CODLANC").asInt64(), itens[0].value("CODLANC").asInt64());

    // The shop keeps both as imported, in a state it was given for that,
    // above its own.
    const auto estado =
        loja1.rows("SELECT order_status_id, language_id FROM order_status WHERE name = 'Importado para o Golm'");
    ASSERT_EQ(estado.size(), 1u);
    EXPECT_EQ(estado[0].value(0).toInt(), 19);
    EXPECT_EQ(estado[0].value(1).toInt(), 2);
    EXPECT_EQ(estadoNaLoja(loja1, 11), 19);
    EXPECT_EQ(estadoNaLoja(loja1, 12), 19);
    // The suite keeps the store and order each DAV came from.
    const auto origens = rows("SELECT LOJA, PEDIDO, NUMERO FROM ECOMMERCE_DAV ORDER BY NUMERO");
    ASSERT_EQ(origens.size(), 2u);
    for (size_t i = 0; i < origens.size(); ++i) {
        EXPECT_EQ(origens[i].value("LOJA").asInt64(), 1);
        EXPECT_EQ(origens[i].value("PEDIDO").asString(), QString::number(11 + i));
        EXPECT_EQ(origens[i].value("NUMERO").asInt64(), movs[i].value("NUMERO").asInt64());
    }
    EXPECT_EQ(conf("ECOMMERCE", "NPedido"), "12");
    // The counter of MOV's numbers stands past them.
    EXPECT_GE(generator("MOV_NUMERO_GEN"), 2);
}

TEST_F(VitrineShop, TheCustomerIsWrittenAsTheShopKeepsIt)
{
    for (const auto &[cidade, codigo, nome] :
         {std::tuple{"2211001", "TERESINA", "PI"}, {"3304557", "RIO DE JANEIRO", "RJ"}, {"3304201", "RIO BONITO", "RJ"}})
        exec("INSERT INTO CIDADES (IBGE_CODIGO_CIDADE, NOMECIDADE, UF) VALUES (?, ?, ?)",
             {QString::fromUtf8(cidade), QString::fromUtf8(codigo), QString::fromUtf8(nome)});
    addShopCustomer(loja1, {.id = 1, .cpf = "111.111.111-11", .rg = "11"});
    addShopCustomer(loja1, {.id = 2, .cpf = "222.222.222-22", .rg = "22", .city = "Rio"});
    addShopCustomer(loja1, {.id = 3, .cpf = "333.333.333-33", .rg = "33", .city = "Gotham"});
    addShopCustomer(loja1, {.id = 4, .firstname = "Mercearia", .lastname = "Boa Vista Ltda",
                            .cnpj = "12.345.678/0001-90", .razaoSocial = "Mercearia Boa Vista Ltda",
                            .inscricaoEstadual = "19.456.789-0"});
    for (int id = 1; id <= 3; ++id)
        addShopOrder(loja1, {.id = 10 + id, .cliente = id, .cpf = QStringLiteral("%1%1%1.%1%1%1.%1%1%1-%1%1").arg(id)});
    addShopOrder(loja1, {.id = 14, .cliente = 4, .cnpj = "12.345.678/0001-90"});
    for (int id = 11; id <= 14; ++id) addShopItem(loja1, id, 7, "Café 500g", 1, "50.00", "50.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    const auto clientes = rows("SELECT * FROM CLIENTES ORDER BY CODIGO");
    ASSERT_EQ(clientes.size(), 4u);
    const fb::Row &c = clientes[0];
    EXPECT_EQ(c.value("NOME").asString(), "ANA SOUZA");
    EXPECT_EQ(c.value("ENDERECO").asString(), "RUA DAS FLORES");
    EXPECT_EQ(c.value("BAIRRO").asString(), "CENTRO");
    EXPECT_EQ(c.value("CIDADE").asString(), "TERESINA");
    EXPECT_EQ(c.value("ESTADO").asString(), "PI");
    EXPECT_EQ(c.value("CEP").asString(), "64000-100");
    EXPECT_EQ(c.value("TELEFONE").asString(), "(86) 3221-0000");
    EXPECT_EQ(c.value("CPF").asString(), "111.111.111-11");
    EXPECT_EQ(c.value("RG").asString(), "11");
    EXPECT_TRUE(c.value("OBS").isNull());
    EXPECT_EQ(c.value("APELIDO").asString(), "CASA");
    EXPECT_EQ(c.value("DATANAS").asDate(), QDate(1990, 7, 15));
    EXPECT_EQ(c.value("CODLOCAL").asInt64(), 1);
    EXPECT_EQ(c.value("BLOQUEAR").asString(), "NORMAL");
    EXPECT_EQ(c.value("DATACADASTRO").asDate(), QDate(2025, 11, 20));
    EXPECT_EQ(c.value("REFCOMERCIAL1").asString(), "Apto 3");
    EXPECT_EQ(c.value("REFCOMERCIAL2").asString(), "CIDADE: Teresina");
    EXPECT_EQ(c.value("EMAIL").asString(), "ana@example.com");
    EXPECT_EQ(c.value("NUM_END").asString(), "120");
    EXPECT_EQ(c.value("CLONE").asString(), "1");
    // One city of that name, two, none.
    EXPECT_EQ(clientes[0].value("CODCIDADE").asString(), "2211001");
    EXPECT_EQ(clientes[1].value("CODCIDADE").asString(), "");
    EXPECT_EQ(clientes[2].value("CODCIDADE").asString(), "");
    // A company: its CNPJ, state registration and company name.
    EXPECT_EQ(clientes[3].value("CPF").asString(), "12.345.678/0001-90");
    EXPECT_EQ(clientes[3].value("RG").asString(), "19.456.789-0");
    EXPECT_EQ(clientes[3].value("OBS").asString(), "MERCEARIA BOA VISTA LTDA");
    EXPECT_EQ(rows("SELECT CODC FROM MOV ORDER BY NUMERO").back().value(0).asInt64(), 4);
    EXPECT_GE(generator("CLIENTES_CODIGO_GEN"), 4);
}

// The imported state is created above the shop's states and above both
// states the import reads, so that a marked order is never listed again.
TEST_F(VitrineShop, TheImportedStateIsCreatedAboveTheStatesTheImportReads)
{
    struct Caso {
        const char *caso;
        QStringList estados;  // run on the shop before the import
        int importado;
    };
    exec("INSERT INTO CLIENTES (CODIGO, NOME, CPF) VALUES (1, 'ANA', '1')");
    abrir(linhaDeComando("recebe", ""));
    // A shop's next automatic id of a state: 1 in an empty table, 18 after state 17.
    for (const Caso &c :
         {Caso{"loja sem estados", {"TRUNCATE TABLE order_status"}, 19},
          Caso{"estados até 17",
               {"TRUNCATE TABLE order_status", "INSERT INTO order_status VALUES (17, 2, 'Enviado')"},
               19},
          Caso{"estados da loja", {}, 19},
          Caso{"estado da loja acima", {"INSERT INTO order_status VALUES (25, 2, 'Devolvido')"}, 26},
          Caso{"estado já criado", {"INSERT INTO order_status VALUES (30, 2, 'Importado para o Golm')"}, 30}}) {
        SCOPED_TRACE(c.caso);
        const MariaDbDatabase loja(mysqlSchema("shop"));
        for (const char *tabela : {"LOJAS", "MOVPROD", "MOV", "ECOMMERCE_DAV"})
            exec(QStringLiteral("DELETE FROM %1").arg(tabela));
        addLoja(1, loja);
        for (const QString &sql : c.estados) loja.exec(sql);
        addShopOrder(loja, {.id = 11, .cpf = "1"});
        addShopItem(loja, 11, 7, "Café 500g", 1, "5.00", "5.00");
        importarTodos();
        importarTodos();

        EXPECT_EQ(count("MOV"), 1);
        EXPECT_EQ(estadoNaLoja(loja, 11), c.importado);
        EXPECT_EQ(estadoImportado(loja), c.importado);
    }
    // Each second import finds the order imported.
    EXPECT_EQ(mostrados(), QStringList(5, "Nenhum Pedido para importar!"));
}

// A shop whose imported state is one the import reads stops the import
// before anything is written.
TEST_F(VitrineShop, AnImportedStateThatTheImportReadsStopsTheImport)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Café 500g", 1, "5.00", "5.00");
    abrir(linhaDeComando("recebe", ""));
    for (const int estado : {kAguardando, kConfirmado}) {
        SCOPED_TRACE(estado);
        loja1.exec("DELETE FROM order_status WHERE name = 'Importado para o Golm'");
        loja1.exec("INSERT INTO order_status VALUES (?, 3, 'Importado para o Golm')", {estado});
        importarTodos();

        ASSERT_FALSE(mostrados().isEmpty());
        EXPECT_EQ(mostrados().back(),
                  QStringLiteral("O estado \"Importado para o Golm\" da loja tem o código %1, o de pedidos a "
                                 "importar: nenhum pedido importado, VERIFIQUE!")
                      .arg(estado));
        for (const char *tabela : {"MOV", "CLIENTES"}) EXPECT_EQ(count(tabela), 0) << tabela;
        EXPECT_EQ(estadoNaLoja(loja1, 11), kAguardando);
    }
}

// The shop did not keep the mark of an order whose DAV the suite did keep
// (its commit failed after the suite's): the next import only marks it,
// also after the counter program finished that DAV at the cash desk.
TEST_F(VitrineShop, AnOrderWhoseMarkTheShopLostIsMarkedAndNotWrittenAgain)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Café 500g", 1, "25.00", "25.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();
    ASSERT_EQ(count("MOV"), 1);
    loja1.exec("UPDATE `order` SET order_status_id = ?", {kAguardando});
    // The counter program saves a DAV it took over by writing its header
    // and items anew under the same number, with the columns it knows.
    const int64_t numero = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    exec("DELETE FROM MOVPROD WHERE NUMERO = ?", {numero});
    exec("DELETE FROM MOV WHERE NUMERO = ?", {numero});
    exec("INSERT INTO MOV (NUMERO, CODC, CONDPGTP, STATUS) VALUES (?, 1, 'ROMANEIO', 'FECHADO')", {numero});
    exec("INSERT INTO MOVPROD (NUMERO, CODP, QTDEMOV, VALORUNIT, VALORTOTAL) VALUES (?, 7, 1, 25, 25)", {numero});
    const int64_t numDav = auxRow("NUM_DAV")->value("SEQUENCIA").asInt64();
    importarDaLista(1);

    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();
    for (const char *tabela : {"MOV", "MOVPROD", "CLIENTES"}) EXPECT_EQ(count(tabela), 1) << tabela;
    EXPECT_EQ(auxRow("NUM_DAV")->value("SEQUENCIA").asInt64(), numDav);
    EXPECT_EQ(estadoNaLoja(loja1, 11), estadoImportado(loja1));

    // The same number in another store is another order.
    const MariaDbDatabase loja2(mysqlSchema("shop"));
    addLoja(2, loja2);
    addShopOrder(loja2, {.id = 11, .prefixo = "2", .cliente = 4, .cpf = "1"});
    addShopItem(loja2, 11, 7, "Café 500g", 1, "25.00", "25.00");
    importarDaLista(1);
    EXPECT_EQ(count("MOV"), 2);
    EXPECT_EQ(row("SELECT LOJA FROM ECOMMERCE_DAV WHERE NUMERO = (SELECT MAX(NUMERO) FROM MOV)")->value(0).asInt64(),
              2);
}

// A store whose database was replaced brings an order under a number that
// was imported before: told apart by its date, it becomes a DAV of its own,
// with its items; a re-run of it after its mark was lost only marks it.
TEST_F(VitrineShop, AnotherOrderUnderANumberSeenBeforeIsImportedAsADavOfItsOwn)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 301, .cliente = 4, .cpf = "1", .total = "20.00"});
    addShopItem(loja1, 301, 7, "Café 500g", 1, "20.00", "20.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();
    ASSERT_EQ(count("MOV"), 1) << mostrados().join('|').toStdString();
    const int64_t primeira = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    const auto origem = row("SELECT DATA, TOTAL FROM ECOMMERCE_DAV");
    EXPECT_EQ(origem->value("DATA").asDateTime(), QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    EXPECT_EQ(origem->value("TOTAL").asCurrency(), money("20"));

    struct Caso {
        const char *caso, *data, *total;
    };
    int esperadas = 1;
    for (const Caso &c : {Caso{"another day", "2026-05-02 09:00:00", "50.00"},
                          Caso{"the same total, another second", "2026-03-04 10:30:01", "20.00"}}) {
        SCOPED_TRACE(c.caso);
        const MariaDbDatabase nova(mysqlSchema("shop"));
        exec("DELETE FROM LOJAS");
        addLoja(1, nova);
        addShopCustomer(nova, {.id = 4, .cpf = "1", .rg = "1"});
        addShopOrder(nova, {.id = 301, .cliente = 4, .cpf = "1", .total = QString::fromLatin1(c.total),
                            .data = QString::fromLatin1(c.data)});
        for (int produto = 1; produto <= 5; ++produto)
            addShopItem(nova, 301, produto, QStringLiteral("Item %1").arg(produto), 1, "10.00", "10.00");
        importarTodos();

        EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();
        ASSERT_EQ(count("MOV"), ++esperadas);
        const int64_t numero = row("SELECT MAX(NUMERO) FROM MOV")->value(0).asInt64();
        EXPECT_NE(numero, primeira);
        EXPECT_EQ(row("SELECT VALORVENDA FROM MOV WHERE NUMERO = ?", {numero})->value(0).asCurrency(),
                  money(c.total));
        EXPECT_EQ(row("SELECT COUNT(*) FROM MOVPROD WHERE NUMERO = ?", {numero})->value(0).asInt64(), 5);
        EXPECT_EQ(row("SELECT COUNT(*) FROM MOVPROD WHERE NUMERO = ?", {primeira})->value(0).asInt64(), 1);
        EXPECT_EQ(row("SELECT COUNT(*) FROM ECOMMERCE_DAV WHERE LOJA = 1 AND PEDIDO = '301'")->value(0).asInt64(),
                  esperadas);
        EXPECT_EQ(estadoNaLoja(nova, 301), estadoImportado(nova));

        // Its mark lost: the next import finds its own DAV and only marks it.
        nova.exec("UPDATE `order` SET order_status_id = ?", {kAguardando});
        importarTodos();
        EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();
        EXPECT_EQ(count("MOV"), esperadas);
        EXPECT_EQ(estadoNaLoja(nova, 301), estadoImportado(nova));
    }
}

// An order the shop changed after its import (the same number and moment,
// another total, or the same total with other items), and set back to a
// state the import reads, is the same order: refused with a box that names
// its DAV, nothing written, left pending in the shop, however often it is
// tried. Set back to the total and items it was imported with, it is only
// marked.
TEST_F(VitrineShop, AnOrderChangedInTheShopAfterItsImportIsRefusedAndLeftPending)
{
    struct Item {
        int produto, quantidade;
        const char *preco, *total;
    };
    struct Caso {
        int pedido, estado;
        const char *importado, *alterado;  // its totals
        std::vector<Item> itens, alterados;
        const char *caixa;
    };
    const auto porItens = [this](int pedido, const std::vector<Item> &itens) {
        loja1.exec("DELETE FROM order_product WHERE order_id = ?", {pedido});
        for (const Item &i : itens)
            addShopItem(loja1, pedido, i.produto, "Camiseta", i.quantidade, QString::fromLatin1(i.preco),
                        QString::fromLatin1(i.total));
    };
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    abrir(linhaDeComando("recebe", ""));
    for (const Caso &c :
         {Caso{5, kAguardando, "105.00", "125.00", {{7, 1, "105.00", "105.00"}}, {{7, 1, "125.00", "125.00"}},
               "esse número já foi importado como DAV %1 com total 105,00, e na loja o total agora é 125,00 "
               "(alterado depois da importação)"},
          // The shop keeps four decimals: a change below a cent reads as one.
          Caso{7, kAguardando, "23.5882", "23.5883", {{7, 1, "23.5882", "23.5882"}}, {{7, 1, "23.5883", "23.5883"}},
               "esse número já foi importado como DAV %1 com total 23,5882, e na loja o total agora é 23,5883 "
               "(alterado depois da importação)"},
          Caso{6, kConfirmado, "1050.00", "1250.50", {{7, 1, "1050.00", "1050.00"}}, {{7, 1, "1250.50", "1250.50"}},
               "esse número já foi importado como DAV %1 com total 1.050,00, e na loja o total agora é 1.250,50 "
               "(alterado depois da importação)"},
          // A size swapped for others at the same price.
          Caso{4, kConfirmado, "310.90", "310.90", {{1105, 2, "155.45", "310.90"}},
               {{1104, 2, "103.64", "207.28"}, {1102, 1, "103.62", "103.62"}},
               "esse número já foi importado como DAV %1 com total 310,90, e na loja os itens agora são outros "
               "(produto, quantidade ou valor alterados depois da importação)"},
          // One of two lines of a free gift taken out: the same total.
          Caso{8, kConfirmado, "25.00", "25.00",
               {{7, 1, "25.00", "25.00"}, {9, 1, "0.00", "0.00"}, {9, 1, "0.00", "0.00"}},
               {{7, 1, "25.00", "25.00"}, {9, 1, "0.00", "0.00"}},
               "esse número já foi importado como DAV %1 com total 25,00, e na loja os itens agora são outros "
               "(produto, quantidade ou valor alterados depois da importação)"}}) {
        SCOPED_TRACE(c.pedido);
        if (c.estado == kConfirmado) recebe().Pgto_Confirmado->click();
        addShopOrder(loja1, {.id = c.pedido, .estado = c.estado, .cliente = 4, .cpf = "1",
                             .total = QString::fromLatin1(c.importado)});
        porItens(c.pedido, c.itens);
        importarTodos();
        ASSERT_EQ(estadoNaLoja(loja1, c.pedido), estadoImportado(loja1)) << mostrados().join('|').toStdString();
        const int64_t numero = row("SELECT MAX(NUMERO) FROM MOV")->value(0).asInt64();
        const int64_t movs = count("MOV"), itens = count("MOVPROD");
        const int64_t numDav = auxRow("NUM_DAV")->value("SEQUENCIA").asInt64();

        // The shop changes it and puts it back among the orders to import.
        loja1.exec("UPDATE `order` SET total = ?, order_status_id = ? WHERE order_id = ?",
                   {QString::fromLatin1(c.alterado), c.estado, c.pedido});
        porItens(c.pedido, c.alterados);
        const QString caixa = QStringLiteral("Pedido %1 da loja 1: ").arg(c.pedido) +
                              QString::fromUtf8(c.caixa).arg(numero) + QStringLiteral("; nada gravado, VERIFIQUE!");
        // Listed and refused again on the next try.
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            const qsizetype antes = mostrados().size();
            importarDaLista(1);
            EXPECT_EQ(mostrados().mid(antes), QStringList{caixa});
            EXPECT_EQ(count("MOV"), movs);
            EXPECT_EQ(count("MOVPROD"), itens);
            EXPECT_EQ(count("ECOMMERCE_DAV"), movs);
            EXPECT_EQ(count("CLIENTES"), 1);
            EXPECT_EQ(auxRow("NUM_DAV")->value("SEQUENCIA").asInt64(), numDav);
            EXPECT_EQ(row("SELECT VALORVENDA FROM MOV WHERE NUMERO = ?", {numero})->value(0).asCurrency(),
                      money(c.importado));
            EXPECT_EQ(row("SELECT COUNT(*) FROM MOVPROD WHERE NUMERO = ?", {numero})->value(0).asInt64(),
                      static_cast<int64_t>(c.itens.size()));
            EXPECT_EQ(estadoNaLoja(loja1, c.pedido), c.estado);
        }

        // Set back, its lines in another order: the order its DAV holds, only marked.
        loja1.exec("UPDATE `order` SET total = ? WHERE order_id = ?", {QString::fromLatin1(c.importado), c.pedido});
        porItens(c.pedido, {c.itens.rbegin(), c.itens.rend()});
        const qsizetype antes = mostrados().size();
        importarTodos();
        EXPECT_EQ(mostrados().mid(antes), QStringList());
        EXPECT_EQ(count("MOV"), movs);
        EXPECT_EQ(count("MOVPROD"), itens);
        EXPECT_EQ(estadoNaLoja(loja1, c.pedido), estadoImportado(loja1));
    }
}

// The shop edits an order while Vitrine imports it: it has not committed
// when Vitrine reads the order, and commits while Vitrine waits for the
// lock of the order's row (or items). The DAV written from the read is not
// kept, the order not marked, and a box says what changed; the next import
// writes it as the shop has it now.
TEST_F(VitrineShop, AnOrderTheShopChangesBetweenItsReadAndItsLockIsNeitherWrittenNorMarked)
{
    struct Caso {
        const char *caso, *edicao, *mudanca, *total;
        int produto;  // of the item, as the DAV written after has it
    };
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    abrir(linhaDeComando("recebe", ""));
    int pedido = 10;
    for (const Caso &c : {Caso{"total", "UPDATE `order` SET total = '87.50' WHERE order_id = ?",
                               "o total era 37,50 e agora é 87,50", "87.50", 1105},
                          Caso{"items", "UPDATE order_product SET product_id = 1104 WHERE order_id = ?",
                               "os itens mudaram, com o mesmo total 37,50", "37.50", 1104}}) {
        SCOPED_TRACE(c.caso);
        ++pedido;
        addShopOrder(loja1, {.id = pedido, .cliente = 4, .cpf = "1", .total = "37.50"});
        addShopItem(loja1, pedido, 1105, "Camiseta M", 1, "37.50", "37.50");
        const int64_t movs = count("MOV");
        const qsizetype antes = mostrados().size();
        {
            const SessaoLoja loja(loja1);
            loja.exec("START TRANSACTION");
            loja.exec(QString::fromLatin1(c.edicao), {pedido});
            recebe().ButtonImpAll->click();
            ASSERT_TRUE(esperarConexaoEmEspera(loja1, Espera::Linha)) << "no lock of the order waited for";
            loja.exec("COMMIT");
        }
        ASSERT_TRUE(esperarExecucao());

        EXPECT_EQ(mostrados().mid(antes),
                  QStringList{QStringLiteral("Pedido %1 da loja 1 mudou na loja durante a importação (%2); nada "
                                             "gravado nem marcado, importe de novo, VERIFIQUE!")
                                  .arg(pedido)
                                  .arg(QString::fromUtf8(c.mudanca))});
        EXPECT_EQ(count("MOV"), movs);
        EXPECT_EQ(count("MOVPROD"), movs);
        EXPECT_EQ(count("ECOMMERCE_DAV"), movs);
        EXPECT_EQ(estadoNaLoja(loja1, pedido), kAguardando);

        importarTodos();
        EXPECT_EQ(mostrados().size(), antes + 1);
        ASSERT_EQ(count("MOV"), movs + 1);
        const int64_t numero = row("SELECT MAX(NUMERO) FROM MOV")->value(0).asInt64();
        EXPECT_EQ(row("SELECT VALORVENDA FROM MOV WHERE NUMERO = ?", {numero})->value(0).asCurrency(), money(c.total));
        EXPECT_EQ(row("SELECT CODP FROM MOVPROD WHERE NUMERO = ?", {numero})->value(0).asInt64(), c.produto);
        EXPECT_EQ(estadoNaLoja(loja1, pedido), estadoImportado(loja1));
    }
}

// "Importar Todos" goes past the orders it refuses, imports the others, and
// names each refused one in a box at its end.
TEST_F(VitrineShop, ImportingEveryOrderGoesPastTheRefusedOnesAndNamesThemAtTheEnd)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 5, .cliente = 4, .cpf = "1", .total = "20.00"});
    addShopItem(loja1, 5, 7, "Café 500g", 1, "20.00", "20.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();
    ASSERT_EQ(count("MOV"), 1) << mostrados().join('|').toStdString();
    const int64_t primeira = row("SELECT NUMERO FROM MOV")->value(0).asInt64();

    // Order 5 changed after its import, 6 without items, 7 new.
    loja1.exec("UPDATE `order` SET total = '30.00', order_status_id = 1 WHERE order_id = 5");
    loja1.exec("UPDATE order_product SET price = '30.00', total = '30.00' WHERE order_id = 5");
    addShopOrder(loja1, {.id = 6, .cliente = 4, .cpf = "1"});
    addShopOrder(loja1, {.id = 7, .cliente = 4, .cpf = "1", .total = "15.00"});
    addShopItem(loja1, 7, 8, "Pão", 3, "5.00", "15.00");
    importarTodos();

    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Pedido 5 da loja 1: esse número já foi importado como DAV %1 com total "
                                         "20,00, e na loja o total agora é 30,00 (alterado depois da importação); "
                                         "nada gravado, VERIFIQUE!\nPedido 6 sem itens, VERIFIQUE!")
                              .arg(primeira)});
    ASSERT_EQ(count("MOV"), 2);
    EXPECT_EQ(row("SELECT VALORVENDA FROM MOV WHERE NUMERO <> ?", {primeira})->value(0).asCurrency(), money("15"));
    EXPECT_EQ(estadoNaLoja(loja1, 7), estadoImportado(loja1));
    for (int pedido : {5, 6}) EXPECT_EQ(estadoNaLoja(loja1, pedido), kAguardando) << pedido;
    EXPECT_EQ(conf("ECOMMERCE", "NPedido"), "7");

    // A step that fails still ends the run: the order after it waits, and
    // the refused ones before it are named all the same.
    exec("CREATE EXCEPTION E_TESTE 'falha de teste'");
    exec("CREATE TRIGGER ITEM_FALHA FOR MOVPROD BEFORE INSERT AS BEGIN IF (NEW.CODP = 9) THEN EXCEPTION E_TESTE; END");
    addShopOrder(loja1, {.id = 8, .cliente = 4, .cpf = "1", .total = "9.00"});
    addShopItem(loja1, 8, 9, "Sal", 1, "9.00", "9.00");
    addShopOrder(loja1, {.id = 9, .cliente = 4, .cpf = "1", .total = "4.00"});
    addShopItem(loja1, 9, 7, "Café 500g", 1, "4.00", "4.00");
    const QString recusadas = mostrados().value(0);
    importarTodos();

    EXPECT_EQ(mostrados().mid(1),
              (QStringList{"Impossível continuar...Aconteceu um erro Na hora Inserir um do(s) Produto(s) da DAV!",
                           recusadas}));
    EXPECT_EQ(count("MOV"), 2);
    for (int pedido : {8, 9}) EXPECT_EQ(estadoNaLoja(loja1, pedido), kAguardando) << pedido;
}

// The shop's server loses the run's connection in the middle of "Importar
// Todos", while it reads an order (not while it marks one): a box says the
// run failed and which orders it imported before; the log keeps the cause.
// The next run imports the rest.
TEST_F(VitrineShop, ARunWhoseStoreIsLostMidRunSaysSoAndWhatItImportedBefore)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    for (int pedido : {11, 12}) {
        addShopOrder(loja1, {.id = pedido, .cliente = 4, .cpf = "1"});
        addShopItem(loja1, pedido, 7, "Café 500g", 1, "50.00", "50.00");
    }
    abrir(linhaDeComando("recebe", ""));
    {
        // Held at the lock of order 11 while the shop locks a table it reads
        // each order from; let go, it marks 11 and waits for that table
        // while it reads 12, when its connection is lost.
        const SessaoLoja pedido11(loja1), tabela(loja1);
        pedido11.exec("START TRANSACTION");
        pedido11.exec("SELECT order_id FROM `order` WHERE order_id = 11 FOR UPDATE");
        recebe().ButtonImpAll->click();
        ASSERT_TRUE(esperarConexaoEmEspera(loja1, Espera::Linha)) << "no lock of order 11 waited for";
        tabela.exec("LOCK TABLES order_total WRITE");
        pedido11.exec("ROLLBACK");
        const std::optional<int> vitrine = esperarConexaoEmEspera(loja1, Espera::Tabela);
        ASSERT_TRUE(vitrine) << "order 12 not read";
        derrubarConexao(*vitrine);
        tabela.exec("UNLOCK TABLES");
    }
    ASSERT_TRUE(esperarExecucao());

    ASSERT_EQ(count("MOV"), 1);
    const int64_t numero = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    ASSERT_EQ(mostrados().size(), 1) << mostrados().join('|').toStdString();
    const QString caixa = mostrados()[0];
    const QString inicio = QStringLiteral("A importação parou por uma falha, VERIFIQUE! ");
    const QString fim = QStringLiteral("\nImportados antes da falha: Pedido 11 (DAV %1).").arg(numero);
    ASSERT_TRUE(caixa.startsWith(inicio) && caixa.endsWith(fim)) << caixa.toStdString();
    const QString causa = caixa.mid(inicio.size(), caixa.size() - inicio.size() - fim.size());
    EXPECT_FALSE(causa.isEmpty());
    const QString log = text::fromWin1252(root.readFile("Vitrine.log"));
    EXPECT_TRUE(log.contains("Erro: " + causa)) << log.toStdString();
    EXPECT_EQ(estadoNaLoja(loja1, 11), estadoImportado(loja1));
    EXPECT_EQ(estadoNaLoja(loja1, 12), kAguardando);

    importarTodos();
    EXPECT_EQ(mostrados().size(), 1);
    EXPECT_EQ(count("MOV"), 2);
    EXPECT_EQ(estadoNaLoja(loja1, 12), estadoImportado(loja1));
}

// A link kept before the links had the order's date and total cannot tell
// the order under its number apart: the import refuses it with a box that
// names it, writes nothing and leaves it pending, never marked without a
// DAV of its own.
TEST_F(VitrineShop, AnOrderThatCannotBeToldApartIsRefusedAndLeftPending)
{
    exec("INSERT INTO ECOMMERCE_DAV (LOJA, PEDIDO, NUMERO) VALUES (1, '301', 7)");
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 301, .cliente = 4, .cpf = "1", .total = "50.00"});
    addShopItem(loja1, 301, 7, "Café 500g", 5, "10.00", "50.00");
    addShopOrder(loja1, {.id = 302, .cliente = 4, .cpf = "1", .total = "10.00"});
    addShopItem(loja1, 302, 7, "Café 500g", 1, "10.00", "10.00");
    abrir(linhaDeComando("recebe", ""));
    importarDaLista(1);

    EXPECT_EQ(mostrados(),
              QStringList{"Pedido 301 da loja 1: esse número já foi importado como DAV 7, num registro sem data "
                          "nem total para saber se é o mesmo; nada gravado, VERIFIQUE!"});
    for (const char *tabela : {"MOV", "MOVPROD", "CLIENTES"}) EXPECT_EQ(count(tabela), 0) << tabela;
    EXPECT_EQ(count("ECOMMERCE_DAV"), 1);
    EXPECT_EQ(estadoNaLoja(loja1, 301), kAguardando);
    EXPECT_NE(conf("ECOMMERCE", "NPedido"), "301");

    // Another order goes on as ever.
    importarDaLista(2);
    EXPECT_EQ(mostrados().size(), 1);
    EXPECT_EQ(count("MOV"), 1);
    EXPECT_EQ(estadoNaLoja(loja1, 302), estadoImportado(loja1));
}

// A database installed with the links' table as it was first made (store,
// order and DAV), or without it, gets the table's columns and keys when
// Vitrine starts; its links stay, without date and total.
TEST_F(VitrineShop, TheLinksTableIsBroughtToItsShapeAtStart)
{
    const QString fresco = row("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ECOMMERCE_DAV'")
                               ->value(0)
                               .asString();
    for (const bool antiga : {true, false}) {
        SCOPED_TRACE(antiga ? "the table of before" : "no table");
        window.reset();
        local.desconectar();
        exec("DROP TABLE ECOMMERCE_DAV");
        if (antiga) {
            exec("CREATE TABLE ECOMMERCE_DAV (LOJA INTEGER NOT NULL, PEDIDO VARCHAR(20) NOT NULL, "
                 "NUMERO INTEGER NOT NULL, CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO))");
            exec("INSERT INTO ECOMMERCE_DAV (LOJA, PEDIDO, NUMERO) VALUES (1, '301', 7)");
        }
        abrir(linhaDeComando("recebe", ""));

        EXPECT_EQ(vitrine::faltaEmEcommerceDav(local.IBDatabase()), QString());
        EXPECT_EQ(row("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ECOMMERCE_DAV'")
                      ->value(0)
                      .asString(),
                  fresco);
        const auto links = rows("SELECT LOJA, PEDIDO, NUMERO, DATA, TOTAL FROM ECOMMERCE_DAV");
        ASSERT_EQ(links.size(), antiga ? 1u : 0u);
        if (antiga) {
            EXPECT_EQ(links[0].value("NUMERO").asInt64(), 7);
            EXPECT_TRUE(links[0].value("DATA").isNull());
            EXPECT_TRUE(links[0].value("TOTAL").isNull());
        }
    }
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();
    EXPECT_TRUE(root.readFile("Vitrine.log").isEmpty());
}

// What the links' table still lacks of that shape is read from the table as
// it is, not assumed.
TEST_F(VitrineShop, WhatTheLinksTableLacksIsReadFromTheTable)
{
    const QString colunas = QStringLiteral(
        "CREATE TABLE ECOMMERCE_DAV (LOJA INTEGER NOT NULL, PEDIDO VARCHAR(20) NOT NULL, NUMERO INTEGER NOT NULL");
    const QString primaria = QStringLiteral(", CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO, NUMERO))");
    const QString tabela = QStringLiteral("a tabela ECOMMERCE_DAV do banco ainda não tem ");
    const struct {
        const char *caso;
        QString criar;  // empty: no table
        QString falta;
    } casos[] = {
        {"as first made", colunas + ", CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO))",
         tabela + "as colunas DATA e TOTAL, a chave primária (LOJA, PEDIDO, NUMERO) e a chave única (LOJA, PEDIDO, "
                  "DATA, TOTAL)"},
        {"one column", colunas + ", DATA TIMESTAMP" + primaria,
         tabela + "a coluna TOTAL e a chave única (LOJA, PEDIDO, DATA, TOTAL)"},
        {"the unique key", colunas + ", DATA TIMESTAMP, TOTAL NUMERIC(18,4)" + primaria,
         tabela + "a chave única (LOJA, PEDIDO, DATA, TOTAL)"},
        {"the primary key",
         colunas + ", DATA TIMESTAMP, TOTAL NUMERIC(18,4), CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO), "
                   "CONSTRAINT UQ_ECOMMERCE_DAV_PEDIDO UNIQUE (LOJA, PEDIDO, DATA, TOTAL))",
         tabela + "a chave primária (LOJA, PEDIDO, NUMERO)"},
        {"its shape",
         colunas + ", DATA TIMESTAMP, TOTAL NUMERIC(18,4), CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO, "
                   "NUMERO), CONSTRAINT UQ_ECOMMERCE_DAV_PEDIDO UNIQUE (LOJA, PEDIDO, DATA, TOTAL))",
         {}},
        {"its keys under other names, over their columns in another order",
         colunas + ", DATA TIMESTAMP, TOTAL NUMERIC(18,4), CONSTRAINT PK_LIGACOES PRIMARY KEY (NUMERO, PEDIDO, LOJA), "
                   "CONSTRAINT UQ_LIGACOES UNIQUE (TOTAL, DATA, PEDIDO, LOJA))",
         {}},
        {"no table", {}, "o banco não tem a tabela ECOMMERCE_DAV"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        exec("DROP TABLE ECOMMERCE_DAV");
        if (!c.criar.isEmpty()) exec(c.criar);
        EXPECT_EQ(vitrine::faltaEmEcommerceDav(db()), c.falta);
    }
}

// A table that cannot be brought to that shape stops the import before
// anything is written, and says why.
TEST_F(VitrineShop, ALinksTableThatCannotTakeItsShapeStopsTheImport)
{
    exec("DROP TABLE ECOMMERCE_DAV");
    exec("CREATE VIEW ECOMMERCE_DAV (LOJA, PEDIDO, NUMERO) AS SELECT 1, '1', 1 FROM RDB$DATABASE");
    addShopOrder(loja1, {.id = 11, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Café 500g", 1, "5.00", "5.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    const QString falta = QStringLiteral(
        "a tabela ECOMMERCE_DAV do banco ainda não tem as colunas DATA e TOTAL, a chave primária (LOJA, PEDIDO, "
        "NUMERO) e a chave única (LOJA, PEDIDO, DATA, TOTAL) de suitedb/suite/74-vitrine-orders.sql (se o Vitrine "
        "estiver aberto em outra estação, feche-o e tente de novo)");
    EXPECT_EQ(mostrados(), QStringList{"Nenhum pedido importado: " + falta + ", VERIFIQUE!"});
    EXPECT_EQ(count("MOV"), 0);
    EXPECT_EQ(estadoNaLoja(loja1, 11), kAguardando);
    // The start said it in the log.
    const QString log = text::fromWin1252(root.readFile("Vitrine.log"));
    EXPECT_TRUE(log.split(QRegularExpression("\r?\n")).contains("Erro: " + falta)) << log.toStdString();
}

// An order with nothing to write, or an amount that is no number, is
// refused with a box naming it: nothing is written, the order waits.
TEST_F(VitrineShop, AnOrderTheImportRefusesIsNamedAndLeftPending)
{
    loja1.exec("ALTER TABLE `order` MODIFY date_added DATETIME NULL");
    loja1.exec("ALTER TABLE order_product MODIFY price VARCHAR(20)");
    for (int id : {11, 12, 13}) addShopOrder(loja1, {.id = id, .cpf = "1"});
    addShopItem(loja1, 12, 7, "Café 500g", 1, "25.00", "25.00");
    loja1.exec("UPDATE `order` SET date_added = NULL WHERE order_id = 12");
    addShopItem(loja1, 13, 7, "Café 500g", 1, "abc", "25.00");
    abrir(linhaDeComando("recebe", ""));
    for (int linha = 1; linha <= 3; ++linha) importarDaLista(linha);

    EXPECT_EQ(mostrados(), (QStringList{"Pedido 11 sem itens, VERIFIQUE!", "Pedido 12 sem data, VERIFIQUE!",
                                        "Pedido 13 com valor inválido: \"abc\", VERIFIQUE!"}));
    for (const char *tabela : {"MOV", "CLIENTES"}) EXPECT_EQ(count(tabela), 0) << tabela;
    for (int id : {11, 12, 13}) EXPECT_EQ(estadoNaLoja(loja1, id), kAguardando) << id;
    EXPECT_TRUE(root.readFile("Vitrine.log").contains("abc"));
}

TEST_F(VitrineShop, AnOrderWithoutDocumentsIsRefusedAndOneWhoseCustomerTheShopLacksGoesOn)
{
    addShopOrder(loja1, {.id = 11, .cliente = 9, .cpf = "999.999.999-99"});
    addShopOrder(loja1, {.id = 12});
    for (int id : {11, 12}) addShopItem(loja1, id, 7, "Café 500g", 1, "50.00", "50.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    EXPECT_EQ(mostrados(), (QStringList{"ERRO. Cliente do Pedido não cadastrado no Site!",
                                        "Pedido 12 sem CPF/CNPJ, VERIFIQUE!"}));
    ASSERT_EQ(count("MOV"), 1);
    // Found by the order's document at its next order.
    EXPECT_EQ(row("SELECT CPF FROM CLIENTES")->value(0).asString(), "999.999.999-99");
    EXPECT_EQ(estadoNaLoja(loja1, 12), 1);
}

TEST_F(VitrineShop, AFailingItemLeavesNothingAndTheOrderOpen)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Café 500g", 1, "25.00", "25.00");
    addShopItem(loja1, 11, 8, "Pão", 1, "25.00", "25.00");
    exec("CREATE EXCEPTION E_TESTE 'falha de teste'");
    exec("CREATE TRIGGER ITEM_FALHA FOR MOVPROD BEFORE INSERT AS BEGIN IF (NEW.CODP = 8) THEN EXCEPTION E_TESTE; END");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    EXPECT_EQ(mostrados(),
              QStringList{"Impossível continuar...Aconteceu um erro Na hora Inserir um do(s) Produto(s) da DAV!"});
    for (const char *tabela : {"MOV", "MOVPROD", "CLIENTES"}) EXPECT_EQ(count(tabela), 0) << tabela;
    EXPECT_EQ(estadoNaLoja(loja1, 11), 1);

    exec("DROP TRIGGER ITEM_FALHA");
    importarTodos();
    EXPECT_EQ(count("MOV"), 1);
    EXPECT_EQ(count("MOVPROD"), 2);
    EXPECT_EQ(estadoNaLoja(loja1, 11), estadoImportado(loja1));
}

// Another writer commits an item under one of the keys drawn for this DAV
// while its header is written: the order draws its item keys again.
TEST_F(VitrineShop, AnItemKeyAnotherWriterTookIsDrawnAgain)
{
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Café 500g", 1, "25.00", "25.00");
    addShopItem(loja1, 11, 8, "Pão", 1, "25.00", "25.00");
    exec("CREATE TRIGGER TOMA_CODLANC FOR MOV BEFORE INSERT AS DECLARE C INTEGER; BEGIN "
         "SELECT SEQUENCIA FROM TAB_AUXILIAR WHERE TITULO = 'NUM_MOVPROD' INTO :C; "
         "IN AUTONOMOUS TRANSACTION DO "
         "IF (NOT EXISTS (SELECT 1 FROM MOVPROD WHERE NUMERO = -1)) THEN "
         "INSERT INTO MOVPROD (CODLANC, NUMERO) VALUES (:C, -1); END");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();
    ASSERT_EQ(count("MOV"), 1);
    const int64_t numero = row("SELECT NUMERO FROM MOV")->value(0).asInt64();
    EXPECT_EQ(row("SELECT COUNT(*) FROM MOVPROD WHERE NUMERO = ?", {numero})->value(0).asInt64(), 2);
    EXPECT_EQ(estadoNaLoja(loja1, 11), estadoImportado(loja1));
}

TEST_F(VitrineShop, TheButtonsSayWhatIsMissing)
{
    addShopOrder(loja1, {.id = 11, .cpf = "1"});
    abrir(linhaDeComando("recebe", ""));
    clicar(recebe().BTCarregarPedido);
    clicar(recebe().ButtonImpPed);
    EXPECT_EQ(mostrados(),
              (QStringList{"Favor selecionar um pedido!", "Selecione um Pedido abaixo para importar para DAV"}));
    EXPECT_EQ(dialogs->shown()[0].buttons, dialogs::Buttons(dialogs::Button::Yes));

    // Loaded, then moved on in the shop before the import.
    clicar(recebe().BTVerificar);
    clicar(recebe().BTCarregarPedido);
    loja1.exec("UPDATE `order` SET order_status_id = 5");
    clicar(recebe().ButtonImpPed);
    EXPECT_EQ(mostrados().back(), "Nenhum Pedido para importar!");
    EXPECT_EQ(count("MOV"), 0);

    // Moved on before loading: the empty order grid names no order, not every one.
    loja1.exec("UPDATE `order` SET order_status_id = 1");
    addShopOrder(loja1, {.id = 12, .cpf = "2"});
    clicar(recebe().BTVerificar);
    loja1.exec("UPDATE `order` SET order_status_id = 5 WHERE order_id = 11");
    clicar(recebe().BTCarregarPedido);
    ASSERT_EQ(recebe().ModeloPedido->rowCount(), 0);
    clicar(recebe().ButtonImpPed);
    EXPECT_EQ(mostrados().back(), "Nenhum Pedido para importar!");
    EXPECT_EQ(recebe().LabelPedSelec->text(), "Pedido: 0");
    EXPECT_EQ(count("MOV"), 0);
    EXPECT_EQ(estadoNaLoja(loja1, 12), 1);
}

TEST_F(VitrineShop, ShopTextsReachTheSuiteInItsCodePage)
{
    addShopCustomer(loja1, {.id = 4, .firstname = "José 😀", .lastname = "Conceição", .cpf = "1", .rg = "1",
                            .address2 = "Jardim Boa Vista 😀 Sul"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Pão de queijo 😀 " + QString(60, u'z'), 1, "5.00", "5.00");
    abrir(linhaDeComando("recebe", ""));
    importarTodos();

    EXPECT_EQ(row("SELECT NOME FROM CLIENTES")->value(0).asString(), "JOSÉ ? CONCEIÇÃO");
    EXPECT_EQ(row("SELECT BAIRRO FROM CLIENTES")->value(0).asString(), "JARDIM BOA VISTA ? S");
    // The emoji counts as the one character the suite keeps.
    EXPECT_EQ(row("SELECT DESCRICAO FROM MOVPROD")->value(0).asString(),
              ("Pão de queijo ? " + QString(60, u'z')).left(60));
}

// NUM_DAV gives the DAV's number, never at or below a DAV written; NUM_VERIF
// is read and created when missing, and never moves the number.
TEST_F(VitrineShop, TheDavNumberComesFromTheSharedCounter)
{
    struct Caso {
        const char *caso;
        std::optional<int> numVerif;
        int numDav;
        int maiorMov;  // 0: no DAV
        int esperado;
    };
    addShopCustomer(loja1, {.id = 4, .cpf = "1", .rg = "1"});
    addShopOrder(loja1, {.id = 11, .cliente = 4, .cpf = "1"});
    addShopItem(loja1, 11, 7, "Café 500g", 1, "50.00", "50.00");
    abrir(linhaDeComando("recebe", ""));
    for (const Caso &c : {Caso{"NUM_VERIF abaixo", 99, 100, 0, 101}, Caso{"NUM_VERIF acima", 150, 100, 130, 131},
                          Caso{"NUM_VERIF acima sem voltar", 150, 100, 90, 101},
                          Caso{"sem NUM_VERIF", std::nullopt, 100, 0, 101},
                          Caso{"contador atrás de MOV", 99, 100, 200, 201}}) {
        SCOPED_TRACE(c.caso);
        for (const char *table : {"MOVPROD", "MOV", "ECOMMERCE_DAV", "CLIENTES", "TAB_AUXILIAR"})
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        loja1.exec("UPDATE `order` SET order_status_id = 1");
        exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (1, 'NUM_DAV', ?)", {int64_t{c.numDav}});
        if (c.numVerif)
            exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (2, 'NUM_VERIF', ?)",
                 {int64_t{*c.numVerif}});
        if (c.maiorMov) exec("INSERT INTO MOV (NUMERO, STATUS) VALUES (?, 'FECHADO')", {int64_t{c.maiorMov}});
        importarTodos();

        EXPECT_EQ(row("SELECT MAX(NUMERO) FROM MOV")->value(0).asInt64(), c.esperado);
        EXPECT_EQ(auxRow("NUM_DAV")->value("SEQUENCIA").asInt64(), c.esperado);
        ASSERT_TRUE(auxRow("NUM_VERIF"));
        EXPECT_EQ(auxRow("NUM_VERIF")->value("SEQUENCIA").asInt64(), c.numVerif.value_or(1));
    }
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join('|').toStdString();

    // A counter that gives no number fails the order before anything is written.
    for (const char *table : {"MOVPROD", "MOV", "ECOMMERCE_DAV", "CLIENTES"})
        exec(QStringLiteral("DELETE FROM %1").arg(table));
    loja1.exec("UPDATE `order` SET order_status_id = 1");
    exec("CREATE TRIGGER NUM_DAV_ZERO FOR TAB_AUXILIAR BEFORE UPDATE AS BEGIN "
         "IF (NEW.TITULO = 'NUM_DAV') THEN NEW.SEQUENCIA = 0; END");
    importarTodos();
    EXPECT_EQ(mostrados(), QStringList{"Erro ao criar a DAV! O contador NUM_DAV não deu número"});
    for (const char *table : {"MOV", "CLIENTES"}) EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(estadoNaLoja(loja1, 11), 1);
}

}  // namespace
