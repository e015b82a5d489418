// A sale taken from the keyboard to the database: items typed, "Avançar" on
// the closing tab, the payment form with a term part, the instalments
// generated and "Fechar"; the DAV with its payments, instalments and
// receivables committed and the screen cleared, or, when the save fails,
// the sale left on screen as it was.
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/ui/dialogs/formaspagto.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/stringgrid.h"
#include "tests/dav/customer/customer_rows.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SaleByKeys : public WithCustomers<MainWindowTest> {
protected:
    SaleByKeys()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        addCliente({.codigo = 2, .nome = QStringLiteral("ANA PAULA FERREIRA")});
        insertProduct({.codigo = 10, .descricao = QStringLiteral("CANETA AZUL"), .pvenda = money("5"),
                       .pcusto = money("2"), .est1 = money("10")});
        for (const auto &[id, nome] : {std::pair{1, "Dinheiro"}, std::pair{3, "Prazo"}})
            exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (?, ?, 'SIM')"),
                 {int64_t{id}, nome});
        exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO) VALUES (1, 'V', 'VENDA')"));
        setCompany({{QStringLiteral("DIAS_PRAZO"), int64_t{30}}});
        setSwitch(QStringLiteral("DAV_ALIMENTAR_ES"), QStringLiteral("SIM"));
        setSwitch(QStringLiteral("T_FECH_DAV_CAIXA"), QStringLiteral("NAO"));
        setSwitch(QStringLiteral("T_DAV_ENV_CONTREC"), QStringLiteral("SIM"));
        dav::dialogFactories().FrImprimir = [](QWidget *) {};
        // The real payment form, worked from the keyboard: 4,00 in cash, the
        // rest on term, confirmed.
        dav::dialogFactories().FormFormasPagto = [this](QWidget *parent) {
            dav::TFormFormasPagto form(dm, dav::paymentFormWindow(*window), parent);
            showActive(&form);
            pay(form, QStringLiteral("Dinheiro"), QStringLiteral("4"));
            pay(form, QStringLiteral("Prazo"), QString());
            form.BitBtnConfirmar->setFocus();
            QTest::keyClick(form.BitBtnConfirmar, Qt::Key_Space);
        };
    }

    static void pay(dav::TFormFormasPagto &form, const QString &method, const QString &value)
    {
        QListWidget &list = *form.ListBoxFormasPagto;
        list.setCurrentItem(list.findItems(method, Qt::MatchExactly).value(0));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);
        QTest::keyClicks(form.EditValor, value);
        QTest::keyClick(form.EditValor, Qt::Key_Return);
    }

    // Typed over what the field held, as a user selecting it first does.
    static void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    static void press(QPushButton *button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

    dav::StringGrid &items() { return *window->TabSheetItens->StringGridItem; }
    // A cell typed into the order grid and confirmed with Enter.
    void enterItemCell(const QString &text)
    {
        items().cells().setCell(items().currentColumn(), items().currentRow(), text);
        QTest::keyClick(&items(), Qt::Key_Return);
    }

    // Two pens of 5,00 for customer 2, paid 4,00 in cash and 6,00 in three
    // instalments, up to the instalment tab's "Fechar".
    void sellWithKeys()
    {
        start();
        showActive(window.get());
        typePassword(QStringLiteral("MARIA1"));
        for (const char *cell : {"10", "2", "5,00", "", "0"}) enterItemCell(QString::fromLatin1(cell));
        ASSERT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);

        dav::ClosingPage &fecha = *window->TabSheetFecha;
        type(fecha.EditCliNome, QStringLiteral("2"));
        ASSERT_EQ(window->CODIGO_CLIENTE, "2");
        fecha.EditSenhaVendedor->setFocus();
        QTest::keyClicks(fecha.EditSenhaVendedor, QStringLiteral("MARIA1"));
        press(fecha.ButtonConcluir);

        dav::ReceivablesPage &rec = *window->TabSheetContaRec;
        ASSERT_EQ(window->PageControl->currentWidget(), &rec) << dialogs->shownTexts().join('|').toStdString();
        ASSERT_EQ(rec.LabelRecTotalDav->text(), "6,00");
        type(rec.EditContRecQuantPag, QStringLiteral("3"));
        press(rec.ButtonRecConcluir);
    }
};

TEST_F(SaleByKeys, TheSaleIsCommittedWithItsPaymentsAndInstalmentsAndTheScreenCleared)
{
    sellWithKeys();

    const auto mov = row(QStringLiteral("SELECT NUMERO, STATUS, CODC, VALORVENDA, FORMAPGTO, QTDEPGTO, ENV_CONTREC "
                                        "FROM MOV"));
    ASSERT_TRUE(mov) << dialogs->shownTexts().join('|').toStdString();
    const int64_t n = (*mov)["NUMERO"].asInt64();
    EXPECT_EQ((*mov)["STATUS"].asString(), "FECHADO");
    EXPECT_EQ((*mov)["CODC"].asInt64(), 2);
    EXPECT_EQ((*mov)["VALORVENDA"].asCurrency(), money("10"));
    EXPECT_EQ((*mov)["FORMAPGTO"].asString(), window->TabSheetFecha->EditFormaPagto->text());
    EXPECT_EQ((*mov)["QTDEPGTO"].asInt64(), 3);
    EXPECT_EQ((*mov)["ENV_CONTREC"].asString(), "NAO");
    EXPECT_EQ(row(QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = 10"))->value(0).asCurrency(), money("8"));

    QStringList pagamentos;
    for (const fb::Row &p : rows(QStringLiteral("SELECT DESCRICAO_CONTROLE, VALOR FROM FORPGTO WHERE DAV = ? "
                                                "ORDER BY NREG"),
                                 {n}))
        pagamentos << p["DESCRICAO_CONTROLE"].asString() + ' ' + QString::fromStdString(p["VALOR"].asCurrency().toPlainString());
    EXPECT_EQ(pagamentos, (QStringList{"Dinheiro 4.0000", "Prazo 6.0000"}));

    QStringList parcelas;
    for (const fb::Row &p : rows(QStringLiteral("SELECT DATA, VALOR FROM PARCELAS WHERE NDAV = ? ORDER BY DATA"), {n}))
        parcelas << p["DATA"].asDate().toString(QStringLiteral("dd/MM/yyyy")) + ' ' +
                        QString::fromStdString(p["VALOR"].asCurrency().toPlainString());
    EXPECT_EQ(parcelas, (QStringList{"12/04/2025 2.0000", "12/05/2025 2.0000", "11/06/2025 2.0000"}));
    QStringList receber;
    for (const fb::Row &c :
         rows(QStringLiteral("SELECT CODCLI, DATAVENC FROM CONTREC WHERE NDAV = ? ORDER BY DATAVENC"), {n}))
        receber << QString::number(c["CODCLI"].asInt64()) + ' ' + c["DATAVENC"].asDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(receber, (QStringList{"2 12/04/2025", "2 12/05/2025", "2 11/06/2025"}));

    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_TRUE(items().cells().cell(1, 0).isEmpty());
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
    EXPECT_EQ(window->TabSheetContaRec->StringGridContaRec->cells().rowCount(), 2);
}

TEST_F(SaleByKeys, AFailedSaveLeavesTheSaleOnScreenToBeSavedAgain)
{
    // Refused while RECUSA holds a row: a trigger dropped meanwhile could
    // still fire in the window's attachment, a row deleted cannot.
    exec(QStringLiteral("CREATE TABLE RECUSA (ID INTEGER)"));
    exec(QStringLiteral("INSERT INTO RECUSA VALUES (1)"));
    exec(QStringLiteral("CREATE EXCEPTION ES_RECUSADO 'ES recusado'"));
    exec(QStringLiteral("CREATE TRIGGER ES_FALHA FOR ES BEFORE INSERT AS BEGIN "
                        "IF (EXISTS (SELECT 1 FROM RECUSA)) THEN EXCEPTION ES_RECUSADO; END"));
    sellWithKeys();

    EXPECT_TRUE(dialogs->shownTexts().last().startsWith("Erro"));
    EXPECT_EQ(count(QStringLiteral("MOV")), 0);
    EXPECT_EQ(count(QStringLiteral("PARCELAS")), 0);
    EXPECT_EQ(row(QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = 10"))->value(0).asCurrency(), money("10"));
    dav::ReceivablesPage &rec = *window->TabSheetContaRec;
    EXPECT_EQ(window->PageControl->currentWidget(), &rec);
    EXPECT_EQ(rec.StringGridContaRec->cells().rowCount(), 4) << "the titles and the three instalments";
    EXPECT_TRUE(rec.ButtonRecConcluir->isEnabled());
    EXPECT_EQ(items().cells().cell(1, 0), "CANETA AZUL");
    EXPECT_EQ(dav::vFormasPagto.rows().size(), 2u);

    exec(QStringLiteral("DELETE FROM RECUSA"));
    press(rec.ButtonRecConcluir);
    EXPECT_EQ(count(QStringLiteral("MOV")), 1) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_EQ(count(QStringLiteral("PARCELAS")), 3);
}

}  // namespace
