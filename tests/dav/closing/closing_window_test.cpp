// The closing tab on the main window: "Avançar" with a scripted payment
// form and save, the surcharge and discount fields with their release, the
// financial index and the discount coupon.
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/customer/customer_rows.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dav::PaymentRow;

PaymentRow pagamento(const char *id, const char *forma, const char *valor)
{
    return {id, QString::fromUtf8(forma), valor, "0", ""};
}

class ClosingWindow : public WithCustomers<MainWindowTest> {
protected:
    ClosingWindow()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        addCliente({.codigo = 1, .nome = QStringLiteral("CONSUMIDOR FINAL")});
        addCliente({.codigo = 2, .nome = QStringLiteral("ANA PAULA FERREIRA")});
        addCliente({.codigo = 3, .nome = QStringLiteral("JOSE"), .bloquear = QStringLiteral("BLOQUEADO")});
        addCliente({.codigo = 6, .nome = QStringLiteral("ANABEL"), .desativar = QStringLiteral("SIM")});
        exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO) VALUES (1, 'V', 'VENDA')"));
        exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO) VALUES (2, '3', 'DEVOLUÇÃO')"));
        exec(QStringLiteral("INSERT INTO FORPGTO_DAV (NREG, OP, DESCRICAO) VALUES (3, 'O', 'ORCAMENTO')"));
        dav::dialogFactories().FormFormasPagto = [this](QWidget *) {
            amountsOffered << dav::vValorAPagar;
            dav::vValorPagtoDigitado = 0;
            if (cancelPayment) {
                dav::vCancelouPagto = QStringLiteral("S");
                return;
            }
            dav::vFormasPagto.setRows(split);
            dav::vValorPagtoDigitado = split.empty() ? 0 : 1;
        };
        dav::dialogFactories().FrVerifica_Cliente = [this](QWidget *) {
            ++releaseDialogs;
            dav::vClienteLiberado = releaseAnswer;
        };
    }

    // A logged-in sale of 100,00 on the closing tab for customer `codigo`,
    // the seller's password typed.
    dav::ClosingPage &sale(const QString &codigo = QStringLiteral("2"))
    {
        start();
        showActive(window.get());
        window->executarFechamento = [this] {
            ++saves;
            return saveAnswer;
        };
        typePassword(QStringLiteral("MARIA1"));
        dav::TextGrid &grid = window->TabSheetItens->StringGridItem->cells();
        grid.setCell(dav::ColCodigo, 0, QStringLiteral("15"));
        grid.setCell(dav::ColVrTotal, 0, QStringLiteral("100,00"));
        for (QLabel *total : {window->LabelGeralVlrTotal, window->LabelGeralVlrPagar})
            total->setText(QStringLiteral("100,00"));
        window->setTabVisible(window->TabSheetItens, false);
        window->showPage(window->TabSheetFecha);
        dav::ClosingPage &f = *window->TabSheetFecha;
        f.EDCodCliente->setText(codigo);
        window->CODIGO_CLIENTE = codigo;
        f.EditCliNome->setText(QStringLiteral("CLIENTE"));
        f.EditSenhaVendedor->setText(QStringLiteral("MARIA1"));
        return f;
    }

    // "Avançar" as the key hub runs it: a stop after the button was disabled leaves it so.
    void avancar() { window->ButtonConcluirClick(); }
    QWidget *page() const { return window->PageControl->currentWidget(); }

    std::vector<PaymentRow> split{pagamento("1", "Dinheiro", "100,00")};
    bool cancelPayment = false;
    QStringList amountsOffered;
    int saves = 0;
    bool saveAnswer = false;
    int releaseDialogs = 0;
    QString releaseAnswer = QStringLiteral("N");
};

TEST_F(ClosingWindow, ASplitWithoutTermOrChequeIsSavedAndTheScreenClearedOnlyOnceCommitted)
{
    dav::ClosingPage &f = sale();
    avancar();
    EXPECT_EQ(amountsOffered, QStringList{"100,00"});
    EXPECT_EQ(f.EditCliNome->text(), "ANA PAULA FERREIRA") << "the name as the customer table has it";
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(page(), window->TabSheetFecha) << "a failed save keeps the sale";
    EXPECT_TRUE(f.ButtonConcluir->isEnabled());
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().cell(dav::ColVrTotal, 0), "100,00");
    EXPECT_EQ(dav::vValorContrec, money("0"));
    EXPECT_EQ(dav::vValorPrazo, money("0"));
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();

    saveAnswer = true;
    avancar();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(page(), window->TabSheetItens);
    EXPECT_TRUE(window->TabSheetItens->StringGridItem->cells().cell(dav::ColVrTotal, 0).isEmpty());
}

TEST_F(ClosingWindow, TermAndChequeRowsLeadToTheirTabsWithTheirSums)
{
    struct Caso {
        std::vector<PaymentRow> split;
        const char *prazo;
        const char *cheque;
        bool receivables;
    } casos[] = {
        {{pagamento("3", "Prazo", "60,00"), pagamento("1", "Dinheiro", "40,00")}, "60", "0", true},
        {{pagamento("4", "Cheque", "100,00")}, "0", "100", false},
        {{pagamento("3", "Prazo", "30,00"), pagamento("4", "Cheque", "70,00")}, "30", "70", true},
    };
    sale();
    for (const Caso &c : casos) {
        split = c.split;
        window->showPage(window->TabSheetFecha);
        avancar();
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(dav::vSomaPrazo, money(c.prazo));
        EXPECT_EQ(dav::vSomaCheque, money(c.cheque));
        EXPECT_EQ(dav::vValorPrazo, money(c.prazo));
        EXPECT_EQ(dav::vValorContrec, money(c.prazo));
        EXPECT_EQ(page(), c.receivables ? static_cast<QWidget *>(window->TabSheetContaRec) : window->TSCheque);
        EXPECT_FALSE(window->isTabVisible(window->TabSheetFecha));
        EXPECT_EQ(window->isTabVisible(window->TSCheque), !c.receivables);
        const QLabel *total =
            c.receivables ? window->TabSheetContaRec->LabelRecTotalDav : window->TSCheque->LBTotal_Cheque;
        EXPECT_EQ(total->text(), c.receivables ? dav::money2(money(c.prazo)) : dav::money2(money(c.cheque)));
        EXPECT_EQ(window->focusWidget(), c.receivables ? static_cast<QWidget *>(
                                                             window->TabSheetContaRec->EditContRecQuantPag)
                                                       : window->TSCheque->EDQtdeCheque);
    }
}

TEST_F(ClosingWindow, AReturnHandsANegativeAmountAndItsTermPartSkipsTheCreditChecks)
{
    setSwitch(QStringLiteral("VERIF_SIT_CLI"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("TRAVARCLIBLOQ"), QStringLiteral("SIM"));
    dav::vOperacao = QStringLiteral("Devolução");
    dav::ClosingPage &f = sale(QStringLiteral("3"));
    EXPECT_EQ(f.EditOperacao->text(), "3");
    EXPECT_FALSE(f.EditOperacao->isEnabled());
    EXPECT_EQ(f.LabelOperacao->text(), "DEVOLUÇÃO");

    split = {pagamento("3", "Prazo", "-100,00")};
    avancar();
    EXPECT_EQ(amountsOffered, QStringList{"-100,00"});
    EXPECT_EQ(dav::vSomaPrazo, money("-100"));
    EXPECT_EQ(releaseDialogs, 0);
    EXPECT_EQ(page(), window->TabSheetContaRec);

    window->showPage(window->TabSheetFecha);
    window->LabelGeralVlrPagar->setText(QStringLiteral("-100,00"));
    avancar();
    EXPECT_EQ(amountsOffered.last(), "-100,00") << "a leading minus is not doubled";
}

TEST_F(ClosingWindow, TheTermPartNeedsAnActiveCustomerThatPassesItsChecks)
{
    setSwitch(QStringLiteral("BLOQ_CL1PRAZO"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("VERIF_SIT_CLI"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("TRAVARCLIBLOQ"), QStringLiteral("SIM"));
    split = {pagamento("3", "Prazo", "100,00")};
    dav::ClosingPage &f = sale(QStringLiteral("1"));
    avancar();
    EXPECT_EQ(dialogs->shownTexts().last(), "Venda a prazo para cliente 1,  não permitido!");

    window->CODIGO_CLIENTE = QStringLiteral("6");
    f.EDCodCliente->setText(QStringLiteral("6"));
    avancar();
    EXPECT_EQ(dialogs->shownTexts().last(), "Cliente não encontrado para o A PRAZO, VERIFIQUE!");

    // A blocked customer: the release dialog for a sale, held stops; released goes on.
    window->CODIGO_CLIENTE = QStringLiteral("3");
    f.EDCodCliente->setText(QStringLiteral("3"));
    releaseAnswer = QStringLiteral("S");
    avancar();
    EXPECT_EQ(releaseDialogs, 1);
    EXPECT_EQ(page(), window->TabSheetFecha);
    releaseAnswer = QStringLiteral("N");
    avancar();
    EXPECT_EQ(releaseDialogs, 2);
    EXPECT_EQ(page(), window->TabSheetContaRec);

    // Any other operation is released without the dialog.
    window->showPage(window->TabSheetFecha);
    f.EditOperacao->setText(QStringLiteral("O"));
    avancar();
    EXPECT_EQ(releaseDialogs, 2);
    EXPECT_EQ(dav::vClienteLiberado, "N");
    EXPECT_EQ(page(), window->TabSheetContaRec);
    EXPECT_EQ(saves, 0);
}

TEST_F(ClosingWindow, ACustomerIsNeededUnlessTheCompanySellsWithoutOne)
{
    dav::ClosingPage &f = sale(QStringLiteral("0"));
    avancar();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Cliente não informado, VERIFIQUE!"});
    EXPECT_TRUE(amountsOffered.isEmpty());
    EXPECT_TRUE(f.ButtonConcluir->isEnabled()) << "stopped before the button is disabled";

    setSwitch(QStringLiteral("DAV_VD_SEMCLI"), QStringLiteral("SIM"));
    avancar();
    EXPECT_EQ(amountsOffered.size(), 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(ClosingWindow, CancelarGoesBackToTheItemsWhenConfirmedAndKeepsTheSale)
{
    dav::ClosingPage &f = sale();
    dialogs->answer(dialogs::Button::No);
    f.ButtonCancelar->click();
    EXPECT_EQ(page(), window->TabSheetFecha);
    dialogs->answer(dialogs::Button::Yes);
    f.ButtonCancelar->click();
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Deseja voltar a tela dos itens?", "Deseja voltar a tela dos itens?"}));
    EXPECT_EQ(page(), window->TabSheetItens);
    EXPECT_FALSE(window->isTabVisible(window->TabSheetFecha));
    EXPECT_EQ(f.LabelGeralVlrPagar_NetBook->text(), "0,00");
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().cell(dav::ColVrTotal, 0), "100,00");
}

TEST_F(ClosingWindow, ACancelledPaymentFormStopsSilentlyWithAvancarDisabled)
{
    dav::ClosingPage &f = sale();
    cancelPayment = true;
    avancar();
    EXPECT_EQ(amountsOffered.size(), 1);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(dav::vCancelouPagto.isEmpty());
    EXPECT_FALSE(f.ButtonConcluir->isEnabled());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ClosingWindow, TheCashierAndTheSellerPasswordAreCheckedBeforeThePayment)
{
    setSwitch(QStringLiteral("T_FECH_DAV_CAIXA"), QStringLiteral("SIM"));
    addUser(20, QStringLiteral("CARLA"), QStringLiteral("CX20"), QStringLiteral("CAIXA"));
    addUser(21, QStringLiteral("DIEGO"), QStringLiteral("VD21"), QStringLiteral("VENDEDOR"));
    dav::ClosingPage &f = sale();
    f.EditCodCaixa->show();
    f.EditCodCaixa->setText(QStringLiteral("21"));
    avancar();
    EXPECT_EQ(dialogs->shownTexts().last(), "Funcionário não é caixa, Verifique!");
    EXPECT_TRUE(f.EditFormaPagto->text().isEmpty());

    f.EditCodCaixa->setText(QStringLiteral("20"));
    f.EDSenhaCaixa->setText(QStringLiteral("ERRADA"));
    avancar();
    EXPECT_EQ(dialogs->shownTexts().last(), "Senha do caixa não confere, Verifique!");
    EXPECT_TRUE(f.EDSenhaCaixa->text().isEmpty());

    f.EDSenhaCaixa->setText(QStringLiteral("CX20"));
    f.EditCodCaixa->clear();
    f.EditSenhaVendedor->setText(QStringLiteral("OUTRA"));
    avancar();
    EXPECT_EQ(dialogs->shownTexts().last(), "Senha do vendedor não confere com a de abertura!");
    EXPECT_TRUE(amountsOffered.isEmpty());

    f.EditCodCaixa->setText(QStringLiteral("20"));
    avancar();
    EXPECT_EQ(f.EditNomeCaixa->text(), "CARLA") << "a cashier's code stands for the seller's password";
    EXPECT_EQ(amountsOffered.size(), 1);
}

TEST_F(ClosingWindow, ADiscountValueGivesItsPercentageAndAboveTheCapNeedsARelease)
{
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, TIPO) VALUES (30, 'CHEFE', 'CHEFE', 'M')"));
    dav::ClosingPage &f = sale();
    dav::vPercDescDAV = money("9");
    f.EditAcresDesc->setText(QStringLiteral("D"));
    f.EditAcrescDescValor->setFocus();
    QTest::keyClicks(f.EditAcrescDescValor, QStringLiteral("1x0"));
    QTest::keyClick(f.EditAcrescDescValor, Qt::Key_Return);
    EXPECT_EQ(f.EditAcresDescPorcent->text(), "10,000000");
    EXPECT_EQ(f.EditAcrescDescValor->text(), "10,000") << "a letter is not taken";
    EXPECT_EQ(window->LabelGeralVlrPagar->text(), "90,00");
    EXPECT_EQ(f.LabelGeralVlrPagar_NetBook->text(), "90,00");
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"O desconto não pode ser maior que 9%"});
    EXPECT_FALSE(f.Panel4->isHidden());
    EXPECT_EQ(window->focusWidget(), f.EDSenhaDescAcrec);

    // Not released: "Avançar" refuses it again.
    avancar();
    EXPECT_EQ(dialogs->shownTexts().last(), "O desconto não pode ser maior que 9%");
    EXPECT_TRUE(amountsOffered.isEmpty());

    QTest::keyClicks(f.EDSenhaDescAcrec, QStringLiteral("chefe"));
    QTest::keyClick(f.EDSenhaDescAcrec, Qt::Key_Return);
    EXPECT_TRUE(f.Panel4->isHidden());
    EXPECT_EQ(dav::vDescLiberado, 1);
    EXPECT_EQ(dav::vPrecoLiberado, "S");
    avancar();
    EXPECT_EQ(amountsOffered, QStringList{"90,00"});
    EXPECT_EQ(f.EditAcrescDescValor->text(), "10,00");
}

// A paste passes the fields' key filter: the value itself is checked when
// Enter or "Avançar" takes it.
TEST_F(ClosingWindow, APastedNegativeOrAboveTheCapAmountIsRefusedWhenTaken)
{
    dav::ClosingPage &f = sale();
    dav::vPercDescDAV = money("10");
    const auto paste = [](QLineEdit *field, const char *text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        field->setFocus();
        field->selectAll();
        field->paste();
    };
    struct Case {
        const char *direcao;
        QLineEdit *field;
        const char *pasted;
    };
    const Case cases[] = {
        {"A", f.EditAcrescDescValor, "-90"},
        {"A", f.EditAcresDescPorcent, "-90"},
        {"D", f.EditAcresDescPorcent, "-5"},
        {"D", f.EditAcrescDescValor, "95"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.direcao) + " " + c.pasted);
        f.EditAcresDesc->setText(QString::fromLatin1(c.direcao));
        f.EditAcresDescPorcent->clear();
        f.EditAcrescDescValor->clear();
        f.Panel4->hide();
        paste(c.field, c.pasted);
        ASSERT_EQ(c.field->text(), QString::fromLatin1(c.pasted));
        QTest::keyClick(c.field, Qt::Key_Return);
        EXPECT_EQ(dialogs->shownTexts().value(dialogs->shownTexts().size() - 1),
                  "O desconto não pode ser maior que 10%");

        // Pasted again and "Avançar" pressed at once: refused before the payment.
        f.Panel4->hide();
        paste(c.field, c.pasted);
        const int shown = static_cast<int>(dialogs->shown().size());
        f.ButtonConcluir->setEnabled(true);
        avancar();
        EXPECT_GT(static_cast<int>(dialogs->shown().size()), shown);
        EXPECT_EQ(dialogs->shownTexts().last(), "O desconto não pode ser maior que 10%");
        EXPECT_TRUE(amountsOffered.isEmpty());
    }
}

TEST_F(ClosingWindow, ThePaymentCountRepricesTheItemsByItsIndex)
{
    setCompany({{QStringLiteral("USARINDICEFINANCEIRO"), QStringLiteral("SIM")}});
    exec(QStringLiteral("INSERT INTO INDICE (NPARCELA, INDICE) VALUES (3, 10)"));
    dav::ClosingPage &f = sale();
    dav::TextGrid &grid = window->TabSheetItens->StringGridItem->cells();
    grid.setCell(dav::ColQtde, 0, QStringLiteral("2"));
    grid.setCell(dav::ColVrUnit, 0, QStringLiteral("50,00"));
    ASSERT_FALSE(f.EDQtdePgto->isHidden());
    const auto parcelas = [&](const char *n) {
        f.EDQtdePgto->setFocus();
        f.EDQtdePgto->setText(QString::fromLatin1(n));
        f.EditAcresDesc->setFocus();
        return grid.cell(dav::ColVrUnit, 0) + u'/' + grid.cell(dav::ColVrTotal, 0) + u'/' +
               window->LabelGeralVlrTotal->text();
    };
    const QString tres = parcelas("3");
    EXPECT_EQ(tres, "55,00/110,00/110,00");
    EXPECT_EQ(dav::vFatorIndice, "1,1");
    EXPECT_EQ(parcelas("1"), "55,00/110,00/110,00") << "no INDICE row keeps the factor";
    f.ComboBoxUsarIndice->setCurrentText(QStringLiteral("NAO"));
    EXPECT_EQ(parcelas("1"), "50,00/100,00/100,00");
    f.ComboBoxUsarIndice->setCurrentText(QStringLiteral("SIM"));
    EXPECT_EQ(parcelas("3"), tres);
}

TEST_F(ClosingWindow, ACouponBecomesTheDiscountUpToTheSaleAndLocksTheFields)
{
    setSwitch(QStringLiteral("CUPOM_DESCONTO"), QStringLiteral("SIM"));
    const QDateTime emitido(QDate(2025, 3, 1), QTime(8, 0));
    for (const auto &[chave, valor, data, disponivel] :
         {std::tuple{"GRANDE", "150", fb::Value(emitido), "SIM"}, std::tuple{"SEMDATA", "10", fb::Value(), "SIM"},
          std::tuple{"USADO", "10", fb::Value(emitido), "NAO"}})
        exec(QStringLiteral("INSERT INTO CUPOMDESCONTO (CUPOM_CHAVE, VALOR, DATAHS, DISPONIVEL) VALUES (?, ?, ?, ?)"),
             {chave, money(valor), data, disponivel});
    dav::ClosingPage &f = sale();
    dav::vPercDescDAV = money("5");
    ASSERT_FALSE(f.EDCupomDesc->isHidden());
    const auto coupon = [&](const char *chave) {
        f.EDCupomDesc->setFocus();
        f.EDCupomDesc->setText(QString::fromLatin1(chave));
        QTest::keyClick(f.EDCupomDesc, Qt::Key_Return);
    };
    coupon("GRANDE");
    EXPECT_EQ(f.EditAcrescDescValor->text(), "100,000") << "never more than the sale";
    EXPECT_EQ(window->LabelGeralVlrPagar->text(), "0,00");
    EXPECT_FALSE(f.EditAcrescDescValor->isEnabled());
    EXPECT_EQ(dav::vDescLiberado, 1);
    EXPECT_TRUE(dialogs->shown().empty()) << "a coupon passes the cap without a password";
    avancar();
    EXPECT_EQ(amountsOffered, QStringList{"0,00"});

    window->showPage(window->TabSheetFecha);
    f.EDCupomDesc->setFocus();
    EXPECT_EQ(dav::vDescLiberado, 0) << "entering the field again takes the release back";
    coupon("USADO");
    EXPECT_EQ(dialogs->shownTexts().last(), "Cupom de Desconto já utilizado!");
    EXPECT_TRUE(f.EDCupomDesc->text().isEmpty());
    EXPECT_EQ(f.EditAcrescDescValor->text(), "100,00") << "the discount stays as it was";

    coupon("SEMDATA");
    EXPECT_EQ(dialogs->shownTexts().last(), "Cupom de Desconto não encontrado!");
    EXPECT_TRUE(f.EditAcrescDescValor->text().isEmpty());
    EXPECT_TRUE(f.EditAcrescDescValor->isEnabled());
    EXPECT_EQ(window->LabelGeralVlrPagar->text(), window->LabelGeralVlrTotal->text());

    // A sale left with its coupon: the next one starts without it, its discount open.
    coupon("GRANDE");
    window->limpar_Telas_Posicionar();
    EXPECT_TRUE(f.EDCupomDesc->text().isEmpty());
    for (QWidget *field : {static_cast<QWidget *>(f.EditAcresDesc), static_cast<QWidget *>(f.EditAcresDescPorcent),
                           static_cast<QWidget *>(f.EditAcrescDescValor)})
        EXPECT_TRUE(field->isEnabled());
}

}  // namespace

namespace {

TEST_F(ClosingWindow, TheTabShowsTheSellerAndTheOperationAndHidesWhatTheSupermarketSkips)
{
    setSwitch(QStringLiteral("DAV_SUPERMEC"), QStringLiteral("SIM"));
    start();
    showActive(window.get());
    typePassword(QStringLiteral("MARIA1"));
    dav::ClosingPage &f = *window->TabSheetFecha;
    f.EditCliNome->setText(QStringLiteral("VENDA CONSUMIDOR"));
    f.EditCodVendedor->clear();
    window->showPage(window->TabSheetFecha);
    EXPECT_EQ(dav::vTela, "FECHAMENTO");
    EXPECT_EQ(f.EditCodVendedor->text(), "7");
    EXPECT_EQ(f.EditNomeVendedor->text(), "MARIA");
    EXPECT_TRUE(f.EditCliNome->text().isEmpty());
    EXPECT_EQ(f.EditOperacao->text(), "V");
    EXPECT_EQ(f.LBOperacao->text(), "VENDA");
    EXPECT_EQ(f.EditEntregar->text(), "N");
    for (QWidget *hidden : std::initializer_list<QWidget *>{f.EditCodVendedor, f.EditSenhaVendedor, f.EditCodCaixa,
                                                             f.EditComissao, f.EditObs1, f.EditNLote})
        EXPECT_TRUE(hidden->isHidden());
}

TEST_F(ClosingWindow, TheOperationIsTypedOrPickedFromTheOfferedList)
{
    setSwitch(QStringLiteral("CUPOM_DESCONTO"), QStringLiteral("SIM"));
    dav::ClosingPage &f = sale();
    f.EditOperacao->clear();
    f.EditOperacao->setFocus();
    ASSERT_FALSE(f.DBGridOperacao->isHidden()) << "entering the field opens the list";
    EXPECT_EQ(window->focusWidget(), f.DBGridOperacao);
    EXPECT_EQ(f.DBGridOperacao->rowCount(), 3);
    EXPECT_EQ(f.EditOperacao->text(), "V") << "left empty: a sale";
    EXPECT_EQ(f.ButtonConcluir->text(), "Concluir");

    f.DBGridOperacao->setCurrentCell(1, 0);  // by description descending: VENDA, ORCAMENTO, DEVOLUÇÃO
    QTest::keyClick(f.DBGridOperacao, Qt::Key_Return);
    EXPECT_EQ(f.EditOperacao->text(), "O");
    EXPECT_EQ(f.LabelOperacao->text(), "ORCAMENTO");
    EXPECT_TRUE(f.DBGridOperacao->isHidden());
    EXPECT_EQ(window->focusWidget(), f.EditAcresDesc);

    f.EditOperacao->setText(QStringLiteral("X"));
    QTest::keyClick(f.EditOperacao, Qt::Key_Return);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Nenhuma operação encontrada!"});

    f.EditOperacao->setText(QStringLiteral("3"));
    QTest::keyClick(f.EditOperacao, Qt::Key_Return);
    EXPECT_EQ(f.LBOperacao->text(), "DEVOLUÇÃO");
    f.EditOperacao->setFocus();
    EXPECT_TRUE(f.EDCupomDesc->isHidden()) << "a return takes no coupon";
}

TEST_F(ClosingWindow, EnterInTheLowerFieldsLooksUpWhatWasTypedAndMovesOn)
{
    setSwitch(QStringLiteral("HABI_PROF_DAV"), QStringLiteral("SIM"));
    exec(QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME, CARGO) VALUES (40, 'LEO', 'ENTREGADOR')"));
    dav::ClosingPage &f = sale();
    const auto enter = [](QLineEdit *field, const QString &text) {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    enter(f.EditCodVendedor, {});
    enter(f.EditCodVendedor, QStringLiteral("99"));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Preencha o campo com o código do vendedor!",
                                                  "Nenhum vendedor encontrado com este código!"}));
    enter(f.EditCodVendedor, QStringLiteral("7"));
    EXPECT_EQ(f.EditNomeVendedor->text(), "MARIA");
    EXPECT_EQ(window->focusWidget(), f.EditSenhaVendedor);

    enter(f.EditEntregar, QStringLiteral("S"));
    enter(f.EDCodProfiss, QStringLiteral("41"));
    EXPECT_EQ(dialogs->shownTexts().last(), "Nenhum entregador encontrado com o código: '41'");
    enter(f.EDCodProfiss, QStringLiteral("40"));
    EXPECT_EQ(f.EDNomeProfiss->text(), "LEO");
    EXPECT_EQ(window->focusWidget(), f.EditObs1);
    // "0" is no delivery person: the first observation line, reached next, says so.
    enter(f.EDCodProfiss, {});
    EXPECT_EQ(dialogs->shownTexts().last(), "Entregador não encontrado, VERIFIQUE!");
    EXPECT_EQ(window->focusWidget(), f.EDCodProfiss);

    f.EditEntregar->setFocus();
    f.EditEntregar->setText(QStringLiteral("N"));
    f.EditObs2->setFocus();
    EXPECT_TRUE(f.EDCodProfiss->isHidden());
    EXPECT_TRUE(f.EDCodProfiss->text().isEmpty());

    f.EditNLote->show();
    f.EditNLote->setFocus();
    QTest::keyClicks(f.EditNLote, QStringLiteral("1a2"));
    EXPECT_EQ(f.EditNLote->text(), "12");
}

}  // namespace
