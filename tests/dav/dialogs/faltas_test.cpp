#include "dav/ui/dialogs/faltas.h"

#include "tests/dav/support/davtest.h"
#include "platform/text/numberparse.h"
#include "tests/support/gridtexts.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using dav::TFRFaltas;
using dialogs::Button;

namespace {

const QString kNome50 = QStringLiteral("PARAFUSO SEXTAVADO ZINCADO 3/8 X 2 POLEGADAS CX100");
// Longer than any name or description it is compared with.
const QString kTextoLongo = kNome50 + QStringLiteral(" COM ARRUELA E PORCA INOX");

class FaltasTest : public DavTest {
protected:
    FaltasTest()
    {
        setCompany({{QStringLiteral("NOME"), QStringLiteral("MERCADO BOM PRECO")}});
        exec(QStringLiteral("INSERT INTO FORNEC (CODIGO, NOME) VALUES (3, 'TORREFACAO PAULISTA')"));
        addProduct(7, QStringLiteral("CAFE PILAO 500G"), 3);
        addProduct(12, QStringLiteral("CAFE MELITTA 500G"), 0);
        addProduct(20, QStringLiteral("ARROZ TIO JOAO 5KG"), 0);
        addProduct(30, QStringLiteral("FEIJAO CARIOCA CAMIL 1KG"), 3);
        addProduct(41, QStringLiteral("OLEO DE SOJA LIZA 900ML"), 0);
        // Product 30 is on open order 55; product 20 only on a closed one.
        exec(QStringLiteral("INSERT INTO COMPRAS1 (NLANC, DATAFECHAMENTO) VALUES (40, '2026-01-10')"));
        exec(QStringLiteral("INSERT INTO COMPRAS1 (NLANC) VALUES (55)"));
        exec(QStringLiteral("INSERT INTO COMPRAS2 (NLANC, CODP) VALUES (40, 20)"));
        exec(QStringLiteral("INSERT INTO COMPRAS2 (NLANC, CODP) VALUES (55, 30)"));
        addFalta(1, 7, QStringLiteral("CAFE PILAO 500G"), QStringLiteral("<"));
        addFalta(2, 20, QStringLiteral("ARROZ TIO JOAO 5KG"), QStringLiteral("<"));
        addFalta(3, 12, QStringLiteral("CAFE MELITTA 500G"), QStringLiteral("X"));
        setGenerator(QStringLiteral("FALTAS_NREG_GEN"), 3);
    }

    void addProduct(int codigo, const QString &descricao, int codFor)
    {
        exec(
            QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NFABRICA, FABRICANTE, CODFOR, EST1, ESTMEDIO) "
                           "VALUES (?, ?, 'REF-A', ?, 'INDUSTRIA ALIMENTICIA REUNIDAS', ?, 8, 3)"),
            {int64_t{codigo}, descricao, QStringLiteral("NF%1").arg(codigo), int64_t{codFor}});
    }

    void addFalta(int nreg, int codProd, const QString &nome, const QString &marq)
    {
        exec(QStringLiteral(
                 "INSERT INTO FALTAS (NREG, CODPROD, NOMEPRODUTO, QTDESUGESTIVA, MARQ) VALUES (?, ?, ?, 2, ?)"),
             {int64_t{nreg}, int64_t{codProd}, nome, marq});
    }

    std::unique_ptr<TFRFaltas> open()
    {
        auto dialog = std::make_unique<TFRFaltas>(dm);
        showActive(dialog.get());
        return dialog;
    }

    // The codes in the register grid, top to bottom.
    static QStringList codes(const TFRFaltas &d)
    {
        QStringList list;
        for (int row = 0; row < d.registerGrid->rowCount(); ++row) list << d.registerGrid->item(row, 0)->text();
        return list;
    }

    QString marq(int nreg)
    {
        return row(QStringLiteral("SELECT MARQ FROM FALTAS WHERE NREG = ?"), {int64_t{nreg}})->value(0).asString();
    }

    // "&Lançar", the product search typed and Enter.
    static void lancar(TFRFaltas &d, const QString &busca)
    {
        d.BTIncluir->click();
        QTest::keyClicks(d.Edit10, busca);
        QTest::keyClick(d.Edit10, Qt::Key_Return);
    }
};

TEST_F(FaltasTest, OpeningClearsTheMarksAndTheSearchFindsByCodeOrByName)
{
    auto d = open();
    EXPECT_EQ(d->views->currentWidget(), d->searchView);
    EXPECT_EQ(cutTitles(*d), QStringList());
    EXPECT_EQ(d->focusWidget(), d->MaskEdit1);
    EXPECT_EQ(marq(1), QString());
    EXPECT_EQ(marq(2), QString());
    EXPECT_EQ(marq(3), QStringLiteral("X")) << "only the selection mark is cleared";

    struct Case {
        QString busca;
        QStringList codes;
    };
    for (const Case &c : {Case{QStringLiteral("7"), {QStringLiteral("7")}},
                          Case{QStringLiteral("CAF"), {QStringLiteral("12"), QStringLiteral("7")}},
                          Case{QString(), {QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("7")}},
                          Case{kTextoLongo, {}}}) {
        d->MaskEdit1->setText(c.busca);
        d->BTBuscar->click();
        EXPECT_EQ(codes(*d), c.codes) << c.busca.toStdString();
        EXPECT_TRUE(dialogs->shown().empty()) << c.busca.toStdString();
        EXPECT_EQ(d->focusWidget(), d->registerGrid);
    }
    // Back in the search field: the whole register again, the text cleared.
    d->MaskEdit1->setText(QStringLiteral("7"));
    d->BTBuscar->click();
    d->MaskEdit1->setFocus();
    EXPECT_EQ(codes(*d).size(), 3);
    EXPECT_TRUE(d->MaskEdit1->text().isEmpty());
}

TEST_F(FaltasTest, EnterOrRightTogglesTheMarkAndMovesToTheNextRow)
{
    auto d = open();
    d->registerGrid->setFocus();
    QTest::keyClick(d->registerGrid, Qt::Key_Return);  // ARROZ, unmarked
    EXPECT_EQ(marq(2), QStringLiteral("<"));
    EXPECT_EQ(d->registerGrid->item(0, 4)->text(), QStringLiteral("<"));
    EXPECT_EQ(d->registerGrid->currentRow(), 1);

    QTest::keyClick(d->registerGrid, Qt::Key_Right);  // CAFE MELITTA, another mark
    EXPECT_EQ(marq(3), QStringLiteral("X"));
    EXPECT_EQ(d->registerGrid->currentRow(), 1) << "a foreign mark is left alone and the cursor stays";

    d->registerGrid->setCurrentCell(0, 0);
    QTest::keyClick(d->registerGrid, Qt::Key_Right);
    EXPECT_EQ(marq(2), QString());
    EXPECT_EQ(d->registerGrid->currentRow(), 1);
}

TEST_F(FaltasTest, AProductOnAnOpenOrderIsWarnedAndStillEntered)
{
    auto d = open();
    d->BTRetornar->click();
    EXPECT_EQ(d->views->currentWidget(), d->entryView);
    lancar(*d, QStringLiteral("30"));
    EXPECT_EQ(d->focusWidget(), d->productList);
    QTest::keyClick(d->productList, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->quantityField);
    EXPECT_FALSE(d->alreadyListed->isVisible());
    EXPECT_EQ(d->factoryCodeValue->text(), QStringLiteral("NF30"));
    EXPECT_EQ(d->supplierCodeValue->text(), QStringLiteral("3"));
    QTest::keyClicks(d->quantityField, QStringLiteral("4,5"));
    QTest::keyClick(d->quantityField, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->BTOK);
    dialogs->answer(Button::No);
    d->BTOK->click();

    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("Produto já foi pedido n. lançamento:[ 55 ].VERIFIQUE!"),
                           QStringLiteral("Fazer outro lançamento?")}));
    EXPECT_EQ(d->views->currentWidget(), d->searchView) << "No: back to the search";
    const auto r = row(QStringLiteral("SELECT * FROM FALTAS WHERE CODPROD = 30"));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["NREG"].asInt64(), 4);
    EXPECT_EQ((*r)["NOMEPRODUTO"].asString(), QStringLiteral("FEIJAO CARIOCA CAMIL 1KG"));
    EXPECT_EQ((*r)["QTDESUGESTIVA"].asCurrency(), money("4.5"));
    EXPECT_EQ((*r)["NOMEFOR"].asString(), QStringLiteral("TORREFACAO PAULISTA"));
    EXPECT_EQ((*r)["REF"].asString(), QStringLiteral("REF"));
    EXPECT_EQ((*r)["CODFABRICA"].asString(), QStringLiteral("NF30"));
    EXPECT_EQ((*r)["MARCA"].asString(), QStringLiteral("INDUSTRIA ALIME"));
}

TEST_F(FaltasTest, EntryCases)
{
    struct Case {
        const char *name;
        QString busca;
        QStringList free;  // the three free-text fields, for "99999"
        QString quantidade;
        bool ok;  // "&OK" pressed
        QStringList shown;
        int64_t rows;  // FALTAS rows afterwards
        int codProd;   // the row to read back (0: none)
        QString nome;
        QString quantidadeGravada;
    };
    const Case cases[] = {
        {"outside the catalogue",
         QStringLiteral("99999"),
         {kNome50, QStringLiteral("PX-38"), QStringLiteral("METALURGICA SAO JORGE")},
         QStringLiteral("10"),
         true,
         {QStringLiteral("Fazer outro lançamento?")},
         4,
         99999,
         kNome50.left(40),
         QStringLiteral("10")},
        {"already in the register: its row is changed",
         QStringLiteral("CAFE P"),
         {},
         QStringLiteral("6"),
         true,
         {QStringLiteral("Fazer outro lançamento?")},
         3,
         7,
         QStringLiteral("CAFE PILAO 500G"),
         QStringLiteral("6")},
        {"no quantity",
         QStringLiteral("41"),
         {},
         QString(),
         true,
         {QStringLiteral("Valor não foi informado! VERIFIQUE")},
         3,
         0,
         {},
         {}},
        {"unknown product",
         QStringLiteral("BISCOITO"),
         {},
         QString(),
         false,
         {QStringLiteral("Produto Inexistente")},
         3,
         0,
         {},
         {}},
        {"a text longer than any description",
         kTextoLongo,
         {},
         QString(),
         false,
         {QStringLiteral("Produto Inexistente")},
         3,
         0,
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open();
        d->BTRetornar->click();
        lancar(*d, c.busca);
        if (c.busca == QLatin1String("99999")) {
            EXPECT_EQ(d->focusWidget(), d->freeDescription);
            QTest::keyClicks(d->freeDescription, c.free[0]);
            QTest::keyClick(d->freeDescription, Qt::Key_Return);
            QTest::keyClicks(d->freeFactoryCode, c.free[1]);
            QTest::keyClick(d->freeFactoryCode, Qt::Key_Return);
            QTest::keyClicks(d->freeMaker, c.free[2]);
            QTest::keyClick(d->freeMaker, Qt::Key_Return);
            EXPECT_EQ(d->focusWidget(), d->quantityField);
        } else if (d->productList->isVisible()) {
            QTest::keyClick(d->productList, Qt::Key_Return);
        }
        if (c.codProd == 7) {
            EXPECT_TRUE(d->alreadyListed->isVisible());
            EXPECT_EQ(d->quantityField->text(), QStringLiteral("2"));
            d->quantityField->clear();
        }
        QTest::keyClicks(d->quantityField, c.quantidade);
        if (c.ok) {
            if (!c.quantidade.isEmpty()) dialogs->answer(Button::No);
            d->BTOK->click();
        }
        EXPECT_EQ(dialogs->shownTexts(), c.shown);
        EXPECT_EQ(count(QStringLiteral("FALTAS")), c.rows);
        if (c.codProd != 0) {
            const auto r = row(QStringLiteral("SELECT NOMEPRODUTO, QTDESUGESTIVA FROM FALTAS WHERE CODPROD = ?"),
                               {int64_t{c.codProd}});
            ASSERT_TRUE(r);
            EXPECT_EQ((*r)["NOMEPRODUTO"].asString(), c.nome);
            EXPECT_EQ((*r)["QTDESUGESTIVA"].asCurrency(), text::StrToCurr(c.quantidadeGravada));
        }
        d->BTCancelar->click();
        exec(QStringLiteral("DELETE FROM FALTAS WHERE NREG > 3"));
        *dialogs = ScriptedDialogs();
    }
}

TEST_F(FaltasTest, DeletingAsksFirstAlsoWithF2)
{
    auto d = open();
    d->registerGrid->setFocus();
    dialogs->answer(Button::No);
    QTest::keyClick(d->registerGrid, Qt::Key_F2);
    EXPECT_EQ(count(QStringLiteral("FALTAS")), 3);

    dialogs->answer(Button::Yes);
    QTest::keyClick(d->registerGrid, Qt::Key_F2);
    EXPECT_FALSE(row(QStringLiteral("SELECT 1 FROM FALTAS WHERE NREG = 2")).has_value()) << "ARROZ, the first row";

    d->BTRetornar->click();
    dialogs->answer(Button::Yes);
    dialogs->answer(Button::Yes);
    d->BTExcluir->click();
    d->BTExcluir->click();
    EXPECT_EQ(count(QStringLiteral("FALTAS")), 0);
    d->BTExcluir->click();
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("Confirma Exclusão ?"), QStringLiteral("Confirma Exclusão ?"),
                           QStringLiteral("Confirma Exclusão ?"), QStringLiteral("Confirma Exclusão ?"),
                           QStringLiteral("Arquivo vazio, não existe registro a ser excluído!")}));
}

// F2 deletes the selected row wherever the focus is, also while a row is
// being entered or changed: that entry is dropped with it.
TEST_F(FaltasTest, F2DeletesTheSelectedRowFromAnywhere)
{
    struct Case {
        const char *name;
        QWidget *(*prepare)(TFRFaltas &d);  // returns where F2 is pressed
    };
    const Case cases[] = {
        {"the register grid", [](TFRFaltas &d) -> QWidget * { return d.registerGrid; }},
        {"changing the row",
         [](TFRFaltas &d) -> QWidget * {
             d.BTRetornar->click();
             d.BTAlterar->click();
             return d.quantityField;
         }},
        {"entering a new row",
         [](TFRFaltas &d) -> QWidget * {
             d.BTRetornar->click();
             d.BTIncluir->click();
             return d.Edit10;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open();
        QWidget *focus = c.prepare(*d);
        focus->setFocus();
        dialogs->answer(Button::Yes);
        QTest::keyClick(focus, Qt::Key_F2);
        EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Confirma Exclusão ?")});
        EXPECT_FALSE(row(QStringLiteral("SELECT 1 FROM FALTAS WHERE NREG = 2")).has_value()) << "ARROZ, the first row";
        EXPECT_EQ(count(QStringLiteral("FALTAS")), 2);
        EXPECT_FALSE(d->BTOK->isEnabled()) << "browsing again";
        EXPECT_TRUE(d->BTIncluir->isEnabled());
        EXPECT_FALSE(d->Edit10->isVisible());
        addFalta(2, 20, QStringLiteral("ARROZ TIO JOAO 5KG"), QString());
        *dialogs = ScriptedDialogs();
    }
}

}  // namespace
