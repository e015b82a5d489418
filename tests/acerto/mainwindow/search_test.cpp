// The customer search in its three modes, the pick list, the messages and
// the window's keys around it.
#include "acerto/core/customer/search.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "platform/fb/statement.h"
#include "tests/acerto/support/acertowindow.h"
#include "tests/support/fb_databases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using acerto::coluna::kId;
using acerto::coluna::kValor;
using acerto::coluna::kValorJuros;

class Search : public AcertoWindowTest {
protected:
    Search()
    {
        addCliente(2, QStringLiteral("ANA PAULA FERREIRA"), "1000");
        addCliente(3, QStringLiteral("MARIA JOSÉ"), "500");
        addCliente(4, QStringLiteral("MARIA DAS DORES"), "800");
        overdue = addConta(Conta().de("150.00").vence(kHoje.addDays(-10)));
        notDue = addConta(Conta().de("100.00").vence(kHoje.addDays(20)).nota(QStringLiteral("502")));
        addConta(Conta().de("80.00").baixada());
        addConta(Conta().de("0"));
        addConta(Conta().cliente(3).de("40.00").nota(QStringLiteral("12A")));
        start();
    }

    int overdue = 0;
    int notDue = 0;
};

TEST_F(Search, ACustomerCodeShowsItsLimitBalanceAndOpenReceivablesWithInterest)
{
    buscar(QStringLiteral("2"));

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_EQ(window->EditCliNome->text(), "ANA PAULA FERREIRA");
    EXPECT_FALSE(window->EditCliNome->isHidden());
    EXPECT_EQ(window->EditCliLimite->text(), "1.000,00");
    EXPECT_EQ(window->EditCliSaldo->text(), "750,00");
    EXPECT_EQ(window->EditNControle->text(), "2");
    EXPECT_EQ(acerto::vCodCli, "2");
    ASSERT_EQ(grade().cells().rowCount(), 3);
    EXPECT_EQ(cell(kId, 1), QString::number(overdue));
    EXPECT_EQ(cell(kId, 2), QString::number(notDue));
    EXPECT_EQ(cell(acerto::coluna::kVencimento, 1), "10/03/2024");
    EXPECT_EQ(cell(acerto::coluna::kAtraso, 1), "10");
    EXPECT_EQ(cell(acerto::coluna::kAtraso, 2), "0");
    EXPECT_EQ(cell(kValorJuros, 1), "153,00");
    EXPECT_EQ(cell(acerto::coluna::kJuros, 1), "3,00");
    EXPECT_EQ(cell(kValorJuros, 2), "100,00");
    EXPECT_EQ(window->Label20->text(), "250,00");
    EXPECT_EQ(window->Label23->text(), "253,00");
    EXPECT_EQ(row(QStringLiteral("SELECT VALOR_JUROS FROM CONTREC WHERE CONTLANC = ?"), {int64_t{overdue}})
                  ->value(0)
                  .asCurrency(),
              money("153"));
    EXPECT_EQ(window->focusWidget(), &grade());
}

TEST_F(Search, ANameOpensThePickListAndThePickedCustomerIsListed)
{
    window->EditCliCod->clear();
    QTest::keyClicks(window->EditCliCod, QStringLiteral("maria"));
    key(window->EditCliCod, Qt::Key_Return);

    ASSERT_FALSE(window->DBGridClientes->isHidden());
    EXPECT_EQ(window->DBGridClientes->geometry(), QRect(83, 71, 363, 363));
    ASSERT_EQ(window->DBGridClientes->rowCount(), 2);
    EXPECT_EQ(window->DBGridClientes->item(0, 1)->text(), "MARIA DAS DORES");
    EXPECT_EQ(window->DBGridClientes->item(1, 1)->text(), "MARIA JOSÉ");
    EXPECT_EQ(window->focusWidget(), window->DBGridClientes);

    window->DBGridClientes->setCurrentCell(1, 0);
    key(window->DBGridClientes, Qt::Key_Return);
    EXPECT_TRUE(window->DBGridClientes->isHidden());
    EXPECT_EQ(window->EditCliCod->text(), "3");
    EXPECT_EQ(window->EditCliNome->text(), "MARIA JOSÉ");
    EXPECT_EQ(window->EditCliSaldo->text(), "460,00");
    EXPECT_EQ(cell(kValor, 1), "40,00");

    buscar(QString());
    EXPECT_EQ(window->DBGridClientes->rowCount(), 3);
}

TEST_F(Search, WhatNoCustomerMatchesIsSaid)
{
    buscar(QStringLiteral("ZÉ"));
    buscar(QStringLiteral("99"));

    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[0].text, "Nenhum cliente encontrado!");
    EXPECT_EQ(dialogs->shown()[1].text, "Nenhum cliente encontrado com este código!");
    for (const ShownDialog &shown : dialogs->shown()) {
        EXPECT_EQ(shown.title, "::: Aviso :::");
        EXPECT_EQ(shown.icon, dialogs::Icon::Warning);
    }
    EXPECT_TRUE(window->EditCliNome->isHidden());
    EXPECT_EQ(window->EditCuponsSel->text(), "0");
    EXPECT_TRUE(window->EditCliLimite->text().isEmpty());
}

TEST_F(Search, ADocumentNumberFindsTheCustomerWhoseReceivableCarriesIt)
{
    window->RBNBoleto->click();
    EXPECT_EQ(window->Label2->text(), "Doc.:");

    buscar(QStringLiteral("12A"));
    EXPECT_EQ(window->EditCliCod->text(), "3");
    EXPECT_EQ(window->EditCliNome->text(), "MARIA JOSÉ");
    EXPECT_EQ(cell(kValor, 1), "40,00");

    // Carried by two customers' receivables: the lowest code.
    addConta(Conta().cliente(4).de("10.00").nota(QStringLiteral("502")));
    buscar(QStringLiteral("502"));
    EXPECT_EQ(window->EditCliCod->text(), "2");
    EXPECT_EQ(grade().cells().rowCount(), 3);

    buscar(QStringLiteral("777"));
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(count(QStringLiteral("ERROS")), 1);
}

TEST(DocumentSearchPlan, ReadsTheDocumentsIndexNotTheCustomersOneFromItsStart)
{
    TempDatabase file;
    fb::Database db = file.attach();
    EXPECT_EQ(fb::Statement(db, acerto::sqlDonoDoDocumento()).plan(), "PLAN SORT (C INDEX (IX_CONTREC_NNOTA))");
}

TEST_F(Search, AnAgreementListsItsMembersReceivablesOnItsBaseDate)
{
    exec(QStringLiteral("INSERT INTO CONVENIO (NREG, DESCRICAO, DIAVENC) VALUES (1, 'SERVIDORES', 5)"));
    addCliente(5, QStringLiteral("LÚCIA"), "800", 1);
    addCliente(6, QStringLiteral("PEDRO"), "800", 1);
    const int lucia = addConta(Conta().cliente(5).de("65.40").vence(QDate(2024, 3, 5)));
    const int pedro = addConta(Conta().cliente(6).de("38.70").vence(QDate(2024, 3, 5)));
    const int older = addConta(Conta().cliente(5).de("20.00").vence(QDate(2024, 2, 5)));

    window->RadioButtonBuscaConv->click();
    EXPECT_FALSE(window->BTConv->isHidden());
    EXPECT_EQ(window->Label2->text(), "Convenio:");
    buscar(QStringLiteral("1"));

    EXPECT_EQ(window->EDDiaVenc_Convenio->text(), "5");
    EXPECT_EQ(window->EDDataBaseConv->text(), "05.03.2024");
    EXPECT_EQ(window->EditCliNome->text(), "SERVIDORES");
    EXPECT_TRUE(window->EditCliLimite->text().isEmpty());
    ASSERT_EQ(grade().cells().rowCount(), 3);
    EXPECT_EQ(cell(kId, 1), QString::number(lucia));
    EXPECT_EQ(cell(kId, 2), QString::number(pedro));

    window->EDDataBaseConv->setText(QStringLiteral("05.02.2024"));
    window->BTConv->click();
    ASSERT_EQ(grade().cells().rowCount(), 2);
    EXPECT_EQ(cell(kId, 1), QString::number(older));

    window->EditCliCod->clear();
    window->BTConv->click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Convenio não informado!")});
}

TEST_F(Search, TheSettlementFormOpensOnlyWithReceivablesMarked)
{
    window->EditCliCod->setText(QStringLiteral("12A"));
    key(window->EditCliCod, Qt::Key_Escape);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Código de cliente inválido 12A, VERIFIQUE!");
    EXPECT_EQ(dialogs->shown()[0].title, "Atenção");

    buscar(QStringLiteral("2"));
    key(&grade(), Qt::Key_Q, Qt::ControlModifier);
    key(&grade(), Qt::Key_Escape);
    window->BitBtn1->click();
    EXPECT_TRUE(acertos.empty());
    EXPECT_EQ(dialogs->shownTexts().last(), "Nenhuma nota selecionada, VERIFIQUE!");

    key(&grade(), Qt::Key_Return);
    key(&grade(), Qt::Key_Q, Qt::ControlModifier);
    key(&grade(), Qt::Key_D, Qt::ControlModifier);
    key(&grade(), Qt::Key_F, Qt::ControlModifier);
    key(&grade(), Qt::Key_Escape);
    window->BitBtn1->click();
    const std::vector<std::optional<QString>> expected{QStringLiteral("Q"), QStringLiteral("D"), QStringLiteral("F"),
                                                       std::nullopt, std::nullopt};
    EXPECT_EQ(acertos, expected);
}

TEST_F(Search, F1HelpsAndF5ClearsTheCustomerTheGridAndTheTotals)
{
    key(window->EditCliCod, Qt::Key_F1);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "::: AJUDA :::");
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("ENTER  --- Marcar e desmarcar as notas\rSETA > --- "));
    EXPECT_TRUE(dialogs->shown()[0].text.endsWith("Ctrl + L = Desmarcar todas as contas\r"));

    buscar(QStringLiteral("2"));
    key(&grade(), Qt::Key_Return);

    key(&grade(), Qt::Key_F5);

    EXPECT_TRUE(window->EditCliCod->text().isEmpty());
    EXPECT_TRUE(window->EditCliNome->isHidden());
    EXPECT_EQ(grade().cells().rowCount(), 2);
    EXPECT_TRUE(cell(kId, 1).isEmpty());
    EXPECT_EQ(window->EditCuponsSel->text(), "0");
    EXPECT_EQ(window->EditDebitoSJuros->text(), "0");
    EXPECT_EQ(window->Label20->text(), "0");
    EXPECT_TRUE(window->EditCliSaldo->text().isEmpty());
    EXPECT_EQ(window->focusWidget(), window->EditCliCod);
}

}  // namespace
