// The customer of the sale on the main window: the closing tab's and the
// header's searches, the customer list with its colours, and the credit
// checks as the closing step calls them.
#include "dav/core/customer/creditcheck.h"
#include "dav/core/customer/customer.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/customerlist.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/customer/customer_rows.h"
#include "tests/dav/support/mainwindow_fixture.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CustomerWindow : public WithCustomers<MainWindowTest> {
protected:
    CustomerWindow()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        addLocal(2, 9);
        addCliente({.codigo = 2, .nome = QStringLiteral("ANA PAULA FERREIRA"), .codLocal = 2});
        addCliente({.codigo = 3, .nome = QStringLiteral("ANA MARIA"), .cpf = QStringLiteral("862.301.574-62"),
                    .bloquear = QStringLiteral("BLOQUEADO"), .perfil = QStringLiteral("C"),
                    .obs = QStringLiteral("PAGA NO DIA 10"), .obsBloq = QStringLiteral("CHEQUE DEVOLVIDO")});
        addCliente({.codigo = 4, .nome = QStringLiteral("ANTONIO"), .cpf = QStringLiteral("417.608.392-13"),
                    .bloquear = QStringLiteral("VIP")});
        addCliente({.codigo = 6, .nome = QStringLiteral("ANABEL"), .desativar = QStringLiteral("SIM")});
    }

    dav::TFormPrincipal &loggedIn()
    {
        start();
        typePassword(QStringLiteral("MARIA1"));
        return *window;
    }
    dav::ClosingPage &closingTab()
    {
        window->showPage(window->TabSheetFecha);
        return *window->TabSheetFecha;
    }
    // Types `text` into `field` of the closing tab, emptied first, and presses Enter there.
    void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void typeName(const QString &text) { typeInto(window->TabSheetFecha->EditCliNome, text); }
    const QAbstractItemModel &list() const { return *window->DBGridCliente->DBGridCliente_G->model(); }
    QString listCell(int row, int column) const { return list().data(list().index(row, column)).toString(); }
};

TEST_F(CustomerWindow, ACodeOnTheClosingTabTakesTheCustomerWithItsLocalityAndSector)
{
    loggedIn();
    dav::ClosingPage &fecha = closingTab();
    fecha.LabelOperacao->setText(QStringLiteral("VENDA"));
    typeName(QStringLiteral("2"));

    EXPECT_EQ(fecha.EditCliNome->text(), "ANA PAULA FERREIRA");
    EXPECT_EQ(fecha.EDCodCliente->text(), "2");
    EXPECT_EQ(fecha.EditCliCpf->text(), "529.982.247-25");
    EXPECT_EQ(fecha.EDPerfil->text(), "B");
    EXPECT_EQ(fecha.EditCliSituacao->text(), "NORMAL");
    EXPECT_EQ(fecha.LBOperacao->text(), "VENDA");
    EXPECT_EQ(window->CODIGO_CLIENTE, "2");
    EXPECT_EQ(dav::vCodLocal, "2");
    EXPECT_EQ(dav::vCodSetor, "9");
    EXPECT_EQ(window->focusWidget(), fecha.EditOperacao);
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();

    typeName(QStringLiteral("6"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Cliente não encontrado ou desativado, VERIFIQUE!"});
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
    EXPECT_EQ(window->CODIGO_CLIENTE, "2") << "a deactivated customer is not taken";
    EXPECT_EQ(window->focusWidget(), fecha.EditCliNome);
}

TEST_F(CustomerWindow, ANameListsTheActiveCustomersItStartsAndEnterOnARowTakesIt)
{
    loggedIn();
    dav::ClosingPage &fecha = closingTab();
    const QString semCliente = window->CODIGO_CLIENTE;
    typeName(QStringLiteral("ana"));

    ASSERT_EQ(list().rowCount(), 2) << "ANABEL is deactivated";
    EXPECT_EQ(listCell(0, 1), "ANA MARIA");
    EXPECT_EQ(listCell(1, 1), "ANA PAULA FERREIRA");
    EXPECT_FALSE(window->DBGridCliente->isHidden());
    EXPECT_EQ(window->DBGridCliente->pos(), QPoint(100, 145));
    QTableView *grid = window->DBGridCliente->DBGridCliente_G;
    EXPECT_EQ(window->focusWidget(), grid);

    // Nobody is taken until a row is chosen: Enter on the list as it opened takes no one.
    EXPECT_FALSE(grid->currentIndex().isValid());
    EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(window->CODIGO_CLIENTE, semCliente);
    EXPECT_TRUE(window->DBGridCliente->Edit3->text().isEmpty());
    EXPECT_TRUE(fecha.EDPerfil->text().isEmpty());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(window->CODIGO_CLIENTE, semCliente);
    EXPECT_TRUE(fecha.EditCliNome->text() == "ana" && fecha.EDCodCliente->text().isEmpty());
    EXPECT_FALSE(window->DBGridCliente->isHidden());

    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 0) << "the first arrow goes to the first row";
    EXPECT_EQ(window->CODIGO_CLIENTE, "3");
    EXPECT_EQ(window->DBGridCliente->Edit3->text(), "PAGA NO DIA 10");
    EXPECT_EQ(window->DBGridCliente->Edit7->text(), "BLOQUEADO");
    EXPECT_EQ(window->DBGridCliente->Edit8->text(), "CHEQUE DEVOLVIDO");
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(window->CODIGO_CLIENTE, "2");
    EXPECT_TRUE(window->DBGridCliente->Edit8->text().isEmpty());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(fecha.EditCliNome->text(), "ANA PAULA FERREIRA");
    EXPECT_EQ(fecha.EDCodCliente->text(), "2");
    EXPECT_EQ(dav::vCodSetor, "9");
    EXPECT_EQ(fecha.CBResPromo->currentText(), "N");
    EXPECT_TRUE(window->DBGridCliente->isHidden());

    typeName(QStringLiteral("antonio"));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(fecha.CBResPromo->currentText(), "S") << "a VIP customer keeps to the promotions";
    EXPECT_EQ(window->CODIGO_CLIENTE, "4");
}

TEST_F(CustomerWindow, EnterInTheCodeBoxTakesTheCustomerOfTheCodeTypedThere)
{
    loggedIn();
    dav::ClosingPage &fecha = closingTab();
    typeInto(fecha.EDCodCliente, QStringLiteral("2"));

    EXPECT_EQ(window->CODIGO_CLIENTE, "2");
    EXPECT_EQ(fecha.EditCliNome->text(), "ANA PAULA FERREIRA");
    EXPECT_EQ(fecha.EDPerfil->text(), "B");
    EXPECT_EQ(dav::vCodSetor, "9");
    EXPECT_TRUE(window->DBGridCliente->isHidden()) << "no list of everyone";
    EXPECT_EQ(window->focusWidget(), fecha.EditOperacao);

    typeInto(fecha.EDCodCliente, QStringLiteral("6"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Cliente não encontrado ou desativado, VERIFIQUE!"});
    EXPECT_EQ(window->CODIGO_CLIENTE, "2") << "a deactivated customer is not taken";
    EXPECT_TRUE(window->DBGridCliente->isHidden());

    typeInto(fecha.EDCodCliente, QStringLiteral("0"));
    EXPECT_EQ(fecha.EditOperacao->text(), "V") << "a sale without a customer, as in the name field";
    EXPECT_EQ(fecha.LabelOperacao->text(), "VENDA");
}

TEST_F(CustomerWindow, AValidCpfSearchesTheCpfColumn)
{
    loggedIn();
    closingTab();
    typeName(QStringLiteral(" 862.301.574-62 "));
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(listCell(0, 0), "3");

    typeName(QStringLiteral("862.301.574-00"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"cliente não encontrado!"}) << "not a CPF: a name that nobody has";
}

TEST_F(CustomerWindow, ZeroIsASaleWithoutACustomerAndNoHitMayGoOnWithout)
{
    loggedIn();
    dav::ClosingPage &fecha = closingTab();
    typeName(QStringLiteral("0"));
    EXPECT_EQ(fecha.EditOperacao->text(), "V");
    EXPECT_EQ(fecha.LabelOperacao->text(), "VENDA");
    // "0" runs "Avançar", which wants a customer unless DAV_VD_SEMCLI allows none.
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Cliente não informado, VERIFIQUE!"});

    window->CODIGO_CLIENTE = QStringLiteral("2");
    setSwitch(QStringLiteral("DAV_VD_SEMCLI"), QStringLiteral("NAO"));
    typeName(QStringLiteral("ZULMIRA") + QString(70, QLatin1Char('A')));
    EXPECT_EQ(dialogs->shownTexts().mid(1), QStringList{"cliente não encontrado!"}) << "longer than any name";
    EXPECT_EQ(window->CODIGO_CLIENTE, "2");
    EXPECT_EQ(window->focusWidget(), fecha.EditCliNome);

    setSwitch(QStringLiteral("DAV_VD_SEMCLI"), QStringLiteral("SIM"));
    typeName(QStringLiteral("ZULMIRA"));
    EXPECT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(window->CODIGO_CLIENTE, "0");
    EXPECT_EQ(fecha.EDCodCliente->text(), "0");
    EXPECT_EQ(window->focusWidget(), fecha.EditOperacao);
}

TEST_F(CustomerWindow, ListRowsTakeTheColourOfTheirReceivables)
{
    struct Caso {
        int codigo;
        const char *nome;
        const char *bloquear;
        std::optional<int> venceEm;  // days from today of the earliest receivable
        int classe;
        std::optional<QColor> cor;
    };
    const std::vector<Caso> casos{{20, "COR A VENCIDA", "NORMAL", -1, 1, QColor(255, 0, 0)},
                                  {21, "COR B HOJE", "NORMAL", 0, 0, std::nullopt},
                                  {22, "COR C FUTURA", "NORMAL", 1, 2, QColor(255, 127, 0)},
                                  {23, "COR D SEM NOTAS", "NORMAL", std::nullopt, 3, QColor(0, 0, 0)},
                                  {24, "COR E BLOQUEADA", "BLOQUEADO", 30, 2, QColor(255, 0, 0)}};
    for (const Caso &c : casos) {
        addCliente({.codigo = c.codigo, .nome = c.nome, .bloquear = c.bloquear});
        if (c.venceEm) {
            addConta(c.codigo, kHoje.addDays(*c.venceEm), "10");
            addConta(c.codigo, kHoje.addDays(*c.venceEm + 40), "10");
        }
    }
    loggedIn();
    closingTab();
    typeName(QStringLiteral("COR"));

    ASSERT_EQ(list().rowCount(), static_cast<int>(casos.size()));
    for (int row = 0; row < static_cast<int>(casos.size()); ++row) {
        const Caso &c = casos[row];
        EXPECT_EQ(dav::Busca_Contrec(dm, QString::number(c.codigo)), c.classe) << c.nome;
        const QVariant cor = list().data(list().index(row, 1), Qt::ForegroundRole);
        if (c.cor) EXPECT_EQ(cor.value<QBrush>().color(), *c.cor) << c.nome;
        else EXPECT_FALSE(cor.isValid()) << c.nome;
    }
}

TEST_F(CustomerWindow, TheHeaderFieldSearchesNamesAndCodesWhileTheSaleHasNoItems)
{
    setSwitch(QStringLiteral("HB_TAB_DESC"), QStringLiteral("SIM"));
    loggedIn();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_FALSE(window->EDCLIENTE->isHidden());
    QTest::keyClicks(window->EDCLIENTE, QStringLiteral("paula"));

    EXPECT_EQ(window->EDCLIENTE->text(), "PAULA");
    EXPECT_TRUE(window->EDCodcli->text().isEmpty()) << "a name takes nobody";
    EXPECT_TRUE(window->TabSheetFecha->EDCodCliente->text().isEmpty());
    EXPECT_FALSE(window->DBGridCliente->isHidden());
    const QRect campo(window->EDCLIENTE->mapTo(window.get(), QPoint(0, 0)), window->EDCLIENTE->size());
    EXPECT_EQ(window->DBGridCliente->pos(), QPoint(campo.left(), campo.bottom() + 1 + 20));

    QTest::keyClick(window->EDCLIENTE, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->DBGridCliente->DBGridCliente_G);
    QTest::keyClick(window->DBGridCliente->DBGridCliente_G, Qt::Key_Down);
    EXPECT_EQ(window->CODIGO_CLIENTE, "2");
    EXPECT_EQ(window->EDCodcli->text(), "2");
    EXPECT_EQ(window->TabSheetFecha->EDCodCliente->text(), "2");
    QTest::keyClick(window->DBGridCliente->DBGridCliente_G, Qt::Key_Return);
    EXPECT_EQ(window->EDCLIENTE->text(), "ANA PAULA FERREIRA");
    EXPECT_EQ(window->TabSheetFecha->EditCliNome->text(), "ANA PAULA FERREIRA");
    EXPECT_FALSE(window->TabSheetFecha->EditCliNome->isEnabled());
    EXPECT_TRUE(window->DBGridCliente->isHidden());

    window->EDCLIENTE->setText(QStringLiteral("4"));
    EXPECT_EQ(window->CODIGO_CLIENTE, "4");
    EXPECT_EQ(window->EDCodcli->text(), "4");

    window->TabSheetItens->LabelNItens->setText(QStringLiteral("1"));
    window->TabSheetItens->StringGridItem->setFocus();
    window->EDCLIENTE->setFocus();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Para alterar o cliente não pode ter itens"});
    EXPECT_FALSE(window->EDCLIENTE->isEnabled());
}

TEST_F(CustomerWindow, TheChecksFillTheReleaseDialogsFindingsAndShowTheNinetyDayBox)
{
    setSwitches({"TRAVARCLIBLOQ", "BLOQ_90D", "DETAL_DAV_SIT"});
    exec(QStringLiteral("UPDATE CLIENTES SET DATACOMPRA = ? WHERE CODIGO = 3"), {kHoje.addDays(-100)});
    loggedIn();
    window->CODIGO_CLIENTE = QStringLiteral("3");
    dav::vSomaPrazo = money("50");

    EXPECT_TRUE(window->Verificar_Cliente());
    EXPECT_EQ(dav::vClienteRestricao, 1);
    EXPECT_EQ(dav::vClienteBloqueado, 0);
    ASSERT_TRUE(window->VerificacaoCliente);
    EXPECT_EQ(window->VerificacaoCliente->linhas.size(), 3);
    EXPECT_EQ(window->VerificacaoCliente->cliente.nome, "ANA MARIA");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Information);
    EXPECT_TRUE(dialogs->shown()[0].text.contains(QLatin1String("VERIFICAR CADASTRO!")));
}

TEST_F(CustomerWindow, ACheckThatCannotRunFailsTheChecksInsteadOfPassingThem)
{
    setSwitches({"VERIF_CLI_NOTAS"});
    // The error counter exists: creating it would resynchronise the receivables' keys.
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) VALUES (1, 'NUM_ERROS', '0', 0)"));
    exec(QStringLiteral("DROP TABLE CONTREC"));
    // Not shown: the window's start reads receivables of its own.
    window = std::make_unique<dav::TFormPrincipal>(dm);
    window->CODIGO_CLIENTE = QStringLiteral("3");
    dav::vClienteRestricao = 1;

    EXPECT_FALSE(window->Verificar_Cliente());
    EXPECT_EQ(dav::vClienteRestricao, 0);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 1);
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_FONTE FROM ERROS"))->value(0).asString(), "POS8083");
}

}  // namespace
