// Field orders written as DAVs: the numbers they take, every column of
// their rows in both modes, and the import against the fake field-sales
// service, failures included, on a private suite database.
#include "caravela/core/orders/import.h"
#include "caravela/core/orders/writeorder.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/text/conversionerror.h"
#include "tests/caravela/support/caravelatest.h"

#include <QRegularExpression>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace caravela;
using Failure = FakeFieldSales::Failure;

const QDateTime kAgora(QDate(2024, 5, 10), QTime(14, 22, 5));
const QString kNome60 = QStringLiteral("MERCADO SÃO JOSÉ COMÉRCIO DE ALIMENTOS E BEBIDAS DO BAIRRO LTDA").left(60);

FieldItem item(const char *codigo, const char *qtde = "1", const char *valor = "2.50")
{
    return {.codigo = QString::fromLatin1(codigo),
            .descricao = QStringLiteral("PRODUTO ") + QString::fromLatin1(codigo),
            .qtde = QString::fromLatin1(qtde),
            .valorNominal = QString::fromLatin1(valor),
            .descValor = QStringLiteral("0"),
            .totalLiquido = QString::fromLatin1(valor)};
}

// The item as an answer cut before its closing member gives it.
FieldItem cut(FieldItem i)
{
    i.cut = true;
    return i;
}

FieldOrder order(const char *id, std::vector<FieldItem> itens)
{
    return {.id = QString::fromLatin1(id),
            .codigoUsuario = QStringLiteral("3"),
            .codigoCliente = QStringLiteral("12"),
            .razaoSocial = QStringLiteral("CLIENTE ") + QString::fromLatin1(id),
            .totalPedido = QStringLiteral("10.00"),
            .totalDesconto = QStringLiteral("0"),
            .descForpgto = QStringLiteral("BOLETO"),
            .descParcela = QStringLiteral("30"),
            .datahora = QStringLiteral("2024-05-09 10:00:00"),
            .itens = std::move(itens)};
}

// The row's values as text: dates and times in ISO form, nulls as <null>.
QStringList texts(const fb::Row &row, int columns)
{
    QStringList values;
    for (int c = 0; c < columns; ++c) {
        const fb::Value &v = row.value(c);
        if (v.isNull()) values << QStringLiteral("<null>");
        else if (const QDate *d = std::get_if<QDate>(&v)) values << d->toString(Qt::ISODate);
        else if (const QTime *t = std::get_if<QTime>(&v)) values << t->toString(Qt::ISODate);
        else if (const text::Currency *m = std::get_if<text::Currency>(&v)) values << QString::fromStdString(m->toPlainString());
        else values << v.asString();
    }
    return values;
}

class Import : public CaravelaTest {
protected:
    Import() : CaravelaTest(kAgora)
    {
        BridgeEnvironment::useServer(server);
        vIdEmpresa = FakeFieldSales::kEmpresa;
        vSilencioso = true;
        setAux(QStringLiteral("NUM_VERIF"), {}, 0);
    }

    void fetch() { BuscarPedidos(dm, orders, {true, 2}); }
    void importAll() { Importar_Pedido(dm, orders, {true, 2}, ImportMode::Todos); }
    // NDAV_FVENDA of every DAV, by number.
    QStringList davs()
    {
        QStringList found;
        for (const fb::Row &r : rows(QStringLiteral("SELECT NDAV_FVENDA FROM MOV ORDER BY NUMERO")))
            found << r.value(0).asString();
        return found;
    }
    QStringList posted() const
    {
        QStringList ids;
        for (const RecordedRequest &r : server.requests(QStringLiteral("post_pedido")))
            ids << r.params.at(QStringLiteral("pedido"));
        return ids;
    }
    QString stamp() { return auxRow(QStringLiteral("FV_DTSIC_PEDIDO"))->value("VAL_RETORNO").asString(); }

    FakeFieldSales server;
    FetchedOrders orders;
};

// An order as the grids hold it, written without the network.
class WrittenRows : public Import {
protected:
    WrittenRows() : items(3, 7)
    {
        items.setCell(kItemCodigo, 1, QStringLiteral("12"));
        items.setCell(kItemDescricao, 1, QString(70, u'D'));
        items.setCell(kItemQtde, 1, QStringLiteral("2"));
        items.setCell(kItemValor, 1, QStringLiteral("10.00"));
        items.setCell(kItemDescontoPct, 1, QStringLiteral("5,00"));
        items.setCell(kItemTotalLiquido, 1, QStringLiteral("19.00"));
        items.setCell(kItemCodigo, 2, QStringLiteral("13"));
    }
    OrderToWrite toWrite(ImportMode mode)
    {
        return {{"501", "3", "12", kNome60, "10.5", "BOLETO", "30/60", "1234.5", "2024-05-09 10:15:00", "",
                 "entregar após as 14h"},
                &items,
                2,
                mode,
                false,
                kAgora};
    }

    shared::TextGrid items;
};

TEST_F(WrittenRows, NumbersFollowTheCounterNeverAtOrBelowTheHighestDav)
{
    const struct {
        int numDav;
        int expected;
    } rows[] = {{500, 501}, {480, 481}, {479, 481}};
    for (const auto &row : rows) {
        exec(QStringLiteral("DELETE FROM MOVPROD"));
        exec(QStringLiteral("DELETE FROM MOV"));
        exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (480)"));
        setAux(QStringLiteral("NUM_DAV"), QString::number(row.numDav), row.numDav);
        items.setCell(kItemValor, 2, QStringLiteral("1"));
        items.setCell(kItemDescontoPct, 2, QStringLiteral("0,00"));

        const WrittenOrder written = writeOrder(dm, toWrite(ImportMode::Todos));
        EXPECT_TRUE(written.written) << row.numDav;
        EXPECT_EQ(written.numero, row.expected) << row.numDav;
        EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("SEQUENCIA").asInt64(), row.expected) << row.numDav;
        EXPECT_EQ(auxRow(QStringLiteral("NUM_VERIF"))->value("SEQUENCIA").asInt64(), row.expected - 2) << row.numDav;
    }
}

TEST_F(WrittenRows, ANumberAnotherProgramTookMeanwhileIsDrawnAgain)
{
    setAux(QStringLiteral("NUM_DAV"), {}, 500);
    items.setCell(kItemValor, 2, QStringLiteral("1"));
    items.setCell(kItemDescontoPct, 2, QStringLiteral("0,00"));
    // A DAV numbered 501 by another program, not yet committed when the
    // order's number is drawn.
    fb::Database suite = database.attach();
    fb::Transaction other(suite, fb::TxOptions::readCommitted());
    fb::execute(other, QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (501)"));
    std::jthread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.commit();
    });

    const WrittenOrder written = writeOrder(dm, toWrite(ImportMode::Todos));

    EXPECT_EQ(written.numero, 502);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("SEQUENCIA").asInt64(), 502);
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 2);
}

TEST_F(WrittenRows, EveryColumnOfTheDavAsEachModeWritesIt)
{
    setAux(QStringLiteral("NUM_DAV"), {}, 40);
    setAux(QStringLiteral("NUM_MOVPROD"), {}, 700);
    const QString movSql = QStringLiteral(
        "SELECT NUMERO, FV_PEDIDO, NDAV_FVENDA, CODFUNC, CODC, NOMECLI, CONDPGTP, STATUS, DATACOND, DATAMOV, DATAVENC, "
        "HORA, VALORVENDA, VR_DAV_LIQ, ACRECDESCONT, DESCONTO, OBS, OBS1, OBS_PED, COD_EMPRESA, LOTE, PERC_COMISSAO, "
        "QTDEPGTO, CODUSU_LIBE, NOMEOUSU_LIBE, COD_CAIXA, CONTABANC, DIAS, COMISSAO, DEUPOCONTA, PESO, PORC_DESC, "
        "VRTOTALDESCMAX, VR_PAGO, VR_TROCO, ENTREGAR, FORMAPGTO, ENV_CONTREC, VERSAO_DAV, IP_MAQUINA, NOME_MAQUINA "
        "FROM MOV WHERE NUMERO = ?");
    const QString itemSql = QStringLiteral(
        "SELECT CODLANC, NUMERO, CFOPPRODUTO, CODCLI, CODFUNC, CODP, DESCRICAO, NOMECLI, QTDEMOV, VALORUNIT, "
        "VALORTOTAL, DESCMAX, CONDPGTO, DATAMOV, CODLOCAL, CODSETOR, COMISSAO, VAL_COMISSAO, PER_DESC, VAL_DESC, "
        "PCUSTO, PCUSTO_CONTAB, SOMADESCONTO, SOMATOTAL, CONFCAIXA, NOMEFUNC, PROD_LB, NSERIE_PROD, IP_MAQUINA, "
        "NOME_MAQUINA, CONFIRMA FROM MOVPROD WHERE NUMERO = ? ORDER BY CODLANC");
    const QStringList zeros(7, QStringLiteral("0.0000"));
    auto movExpected = [&](const char *numero, const char *desconto) {
        return QStringList{numero, "501", "501", "3", "12", kNome60.left(45), "ROMANEIO", "ABERTO", "2024-05-10",
                           "2024-05-10", "2024-05-10", "14:22:05", "1234.5000", "1234.5000", "D", desconto,
                           "FormaPGTO: BOLETO", "Parcelas: 30/60", "entregar após as 14h", "0", "0", "0.0000", "0",
                           "0", "0", "0", "0", "0"} +
               zeros + QStringList(6, QString());
    };

    // Every listed order: an item without price, quantity or total takes 0 and no discount's percentage.
    ASSERT_EQ(writeOrder(dm, toWrite(ImportMode::Todos)).numero, 41);
    const auto mov = row(movSql, {int64_t{41}});
    ASSERT_TRUE(mov);
    EXPECT_EQ(texts(*mov, 41), movExpected("41", "10.5000"));
    const auto itens = rows(itemSql, {int64_t{41}});
    ASSERT_EQ(itens.size(), 2u);
    const QStringList itemTail = QStringList{"ROMANEIO", "2024-05-10", "0", "0"} + QStringList(8, "0.0000") +
                                 QStringList(6, QString()) + QStringList{"<null>"};
    EXPECT_EQ(texts(itens[0], 31), QStringList({"701", "41", "5102", "12", "3", "12", QString(60, u'D'),
                                                kNome60.left(40), "2.0000", "10.0000", "19.0000", "5.0000"}) +
                                       itemTail);
    EXPECT_EQ(texts(itens[1], 31), QStringList({"702", "41", "5102", "12", "3", "13", "", kNome60.left(40), "0.0000",
                                                "0.0000", "0.0000", "<null>"}) +
                                       itemTail);

    // The selected order: no discount on the header, an item's unset percentage is 0.
    items.setCell(kItemValor, 2, QStringLiteral("3.5"));
    items.setCell(kItemDescontoPct, 2, QStringLiteral("0,00"));
    OrderToWrite again = toWrite(ImportMode::Selecionado);
    again.again = true;
    ASSERT_EQ(writeOrder(dm, again).numero, 42);
    EXPECT_EQ(texts(*row(movSql, {int64_t{42}}), 41), movExpected("42", "0.0000"));
    EXPECT_EQ(rows(itemSql, {int64_t{42}})[1].value("VALORUNIT").asCurrency(), money("3.5"));
    EXPECT_EQ(rows(itemSql, {int64_t{42}})[1].value("DESCMAX").asCurrency(), money("0"));

    items.setCell(kItemValor, 2, QString());
    EXPECT_THROW(writeOrder(dm, again), text::ConversionError) << "the selected order wants every price";
    EXPECT_EQ(count(QStringLiteral("MOV")), 2);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("SEQUENCIA").asInt64(), 42) << "no number drawn for it";
}

TEST_F(Import, EveryListedOrderNotYetWrittenBecomesADavAndTheOrdersAreFetchedAgain)
{
    setAux(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("2024-05-09 08:00:00"));
    server.addOrder(order("501", {item("12"), item("13")}));
    FieldOrder segundo = order("502", {item("20")});
    segundo.importado = QStringLiteral("1");
    server.addOrder(segundo);
    server.addOrder(order("503", {item("30")}));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (7, 502)"));
    fetch();
    clock().setNow(kAgora.addSecs(60));

    importAll();

    EXPECT_EQ(davs(), (QStringList{"502", "501", "503"}));
    EXPECT_EQ(posted(), (QStringList{"501", "503"}));
    EXPECT_EQ(server.requests(QStringLiteral("get_pedido")).size(), 2u) << "fetched again at the end";
    EXPECT_EQ(stamp(), QStringLiteral("2024-05-10 14:22:05")) << "the listing's start";
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 3);
    const QStringList shown = bridge.tracedTexts();
    EXPECT_TRUE(shown.contains(QStringLiteral(" - Importando pedido: 501")));
    EXPECT_TRUE(shown.contains(QStringLiteral("DAV: 8 Pedido: 501")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Item codigo: 13")));
    EXPECT_FALSE(shown.contains(QStringLiteral(" - Importando pedido: 502")));
    const QStringList log = BridgeEnvironment::logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("10/05/2024 14:23:05 : - DAV: 9 Pedido: 503"))) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("10/05/2024 14:23:05 : Item codigo:  30")));
    EXPECT_EQ(orders.orderGrid.cell(kColImportado, 1), QStringLiteral("SIM")) << "the closing fetch shows it written";
}

TEST_F(Import, AnEmptyListingWritesNothingAndFetchesNothing)
{
    importAll();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(count(QStringLiteral("MOV")), 0);
}

TEST_F(Import, AnOrderListedTwiceIsWrittenOnce)
{
    server.addOrder(order("501", {item("12")}));
    server.addOrder(order("501", {}));
    fetch();
    ASSERT_EQ(orders.orderGrid.rowCount(), 3);
    importAll();
    EXPECT_EQ(davs(), QStringList{QStringLiteral("501")});
    EXPECT_EQ(posted(), QStringList{QStringLiteral("501")});
}

TEST_F(Import, AnOrderThatFailsIsLeftWholeUnwrittenAndHoldsTheStamp)
{
    exec(QStringLiteral("CREATE EXCEPTION E_ITEM_RECUSADO 'item recusado'"));
    exec(QStringLiteral("CREATE TRIGGER MOVPROD_RECUSA FOR MOVPROD ACTIVE BEFORE INSERT POSITION 9 AS BEGIN "
                        "IF (NEW.CODP = 666) THEN EXCEPTION E_ITEM_RECUSADO; END"));
    const struct {
        const char *what;
        std::function<void(FakeFieldSales &)> plan;
        std::vector<FieldItem> itens;
    } rows[] = {
        {"an item refused", {}, {item("12"), item("666")}},
        {"items answered 500", [](FakeFieldSales &s) { s.failNext(QStringLiteral("get_ped_item"), Failure::Status500); },
         {item("12")}},
        {"items answered as HTML", [](FakeFieldSales &s) { s.failNext(QStringLiteral("get_ped_item"), Failure::Html); },
         {item("12")}},
        {"no items", {}, {}},
        {"the last item cut before its Total_liquido", {}, {item("12"), cut(item("13"))}},
        {"the first item cut before its Total_liquido", {}, {cut(item("12")), item("13")}},
    };
    int failures = 0;
    for (const auto &row : rows) {
        FakeFieldSales service;
        BridgeEnvironment::useServer(service);
        setAux(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("2024-05-09 08:00:00"));
        exec(QStringLiteral("DELETE FROM MOVPROD"));
        exec(QStringLiteral("DELETE FROM MOV"));
        service.addOrder(order("601", row.itens));
        service.addOrder(order("602", {item("14")}));
        BuscarPedidos(dm, orders, {true, 2});
        if (row.plan) row.plan(service);
        vProcessando = 1;

        importAll();

        EXPECT_EQ(davs(), QStringList{QStringLiteral("602")}) << row.what;
        EXPECT_EQ(count(QStringLiteral("MOVPROD")), 1) << row.what << ": no item without its DAV";
        EXPECT_EQ(stamp(), QStringLiteral("2024-05-09 08:00:00")) << row.what;
        QStringList posted;
        for (const RecordedRequest &r : service.requests(QStringLiteral("post_pedido")))
            posted << r.params.at(QStringLiteral("pedido"));
        EXPECT_EQ(posted, QStringList{QStringLiteral("602")}) << row.what;
        EXPECT_EQ(vProcessando, 0) << row.what;
        EXPECT_TRUE(bridge.tracedTexts().contains(QStringLiteral(" - Importando pedido: 601"))) << row.what;
        EXPECT_EQ(bridge.tracedTexts().filter(QRegularExpression(QStringLiteral("^Except: "))).size(), ++failures) << row.what;
    }
}

TEST_F(Import, AnOrderWhoseAnswerWasLostIsToldAgainNotWrittenAgain)
{
    server.addOrder(order("501", {item("12")}));
    fetch();
    server.failNext(QStringLiteral("post_pedido"), Failure::Reset);
    importAll();
    ASSERT_EQ(davs(), QStringList{QStringLiteral("501")});
    EXPECT_EQ(server.order(QStringLiteral("501"))->importado, QStringLiteral("0"));
    EXPECT_EQ(orders.orderGrid.cell(kColImportado, 1), QStringLiteral("SIM"));

    importAll();  // the next tick
    EXPECT_EQ(davs(), QStringList{QStringLiteral("501")});
    EXPECT_EQ(posted(), (QStringList{"501", "501"}));
    EXPECT_EQ(bridge.tracedTexts().count(QStringLiteral(" - Importando pedido: 501")), 1) << "only told again";
    EXPECT_EQ(server.order(QStringLiteral("501"))->importado, QStringLiteral("1"));
}

TEST_F(Import, TheSelectedOrderIsWrittenOnceUnlessAskedToBeWrittenAgain)
{
    server.addOrder(order("501", {item("12")}));
    server.addOrder(order("502", {item("20")}));
    fetch();
    Importar_Pedido(dm, orders, {true, 2}, ImportMode::Selecionado, QStringLiteral("502"));
    EXPECT_EQ(davs(), QStringList{QStringLiteral("502")});
    EXPECT_EQ(stamp(), QString()) << "501 is still to be written: the stamp stays";

    Importar_Pedido(dm, orders, {true, 2}, ImportMode::Selecionado, QStringLiteral("502"));
    EXPECT_EQ(davs(), QStringList{QStringLiteral("502")}) << "written already, and not asked for again";
    Importar_Pedido(dm, orders, {true, 2}, ImportMode::Selecionado, QStringLiteral("502"), true);
    EXPECT_EQ(davs(), (QStringList{"502", "502"}));
    Importar_Pedido(dm, orders, {true, 2}, ImportMode::Selecionado, QStringLiteral("501"));
    EXPECT_EQ(stamp(), QStringLiteral("2024-05-10 14:22:05")) << "now every listed order is written";
}

}  // namespace
