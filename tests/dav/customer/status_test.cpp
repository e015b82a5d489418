// The customer status screen: its search, its analysis in two lists and the
// settled receivables, and the screen driven by its keys.
#include "dav/core/customer/status.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/situacaocliente.h"
#include "dav/ui/widgets/textrowsmodel.h"
#include "tests/dav/customer/customer_rows.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSep(97, QLatin1Char('_'));
const QString kDez(10, QLatin1Char(' '));

// Focus moves only inside the active window.
bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

class StatusTest : public WithCustomers<DavTest> {
protected:
    StatusTest() : WithCustomers<DavTest>(QDateTime(kHojeCliente, QTime(9, 30))) {}

    dav::SituacaoCliente analisar(int codigo) { return dav::analisarSituacao(dm, codigo, kHojeCliente, 30); }

    std::vector<int> codigos(const QString &texto)
    {
        std::vector<int> found;
        const std::vector<dav::Cliente> clientes = dav::buscarSituacao(dm, texto, false).value();
        for (const dav::Cliente &c : clientes) found.push_back(c.codigo);
        return found;
    }
};

TEST_F(StatusTest, ABlockedDeactivatedCustomerWithTwoChequesFillsTheUpperListInTableOrder)
{
    setSwitches({"BLOQ_CAD_INCOP", "BLOQ_90D"});
    addCliente({.codigo = 7, .nome = QStringLiteral("MARTA"), .bloquear = QStringLiteral("SPC"),
                .desativar = QStringLiteral("SIM"), .dataCompra = diasAtras(200)});
    addCheque(7, diasAtras(-15), "200", QStringLiteral("CUSTODIA"));
    addCheque(7, diasAtras(3), "75.5", QStringLiteral("DEVOLVIDO"));

    const dav::SituacaoCliente s = analisar(7);
    EXPECT_EQ(s.superior,
              QStringList({QStringLiteral("- Cliente Bloqueado ou no SPC !"), kSep,
                           QStringLiteral("- Cliente Desativado !"), kSep,
                           QStringLiteral("- Qtde de cheque-Pré: 2") + QString(40, QLatin1Char(' ')) +
                               QStringLiteral("Valor Total Cheques:     275,50"),
                           QStringLiteral("DATAVENC              VALOR          SITUAÇÃO"),
                           QStringLiteral("10/03/2025") + kDez + QStringLiteral("     75,50") + kDez +
                               QStringLiteral("DEVOLVIDO"),
                           QStringLiteral("28/03/2025") + kDez + QStringLiteral("    200,00") + kDez +
                               QStringLiteral("CUSTODIA"),
                           kSep}))
        << "a deactivated customer gets no 90-day line";
    EXPECT_EQ(s.inferior, QStringList({QStringLiteral("CONTAS A RECEBER"),
                                       QStringLiteral("DATAVENC              VALOR     Dias_Atraso")}));
}

TEST_F(StatusTest, OpenReceivablesShowTheirDelayAndTheLimitItsExcess)
{
    addCliente({.codigo = 8, .nome = QStringLiteral("MARCOS"), .limite = money("100")});
    addCliente({.codigo = 9, .nome = QStringLiteral("SEM LIMITE"), .limite = money("0")});
    addConta(8, diasAtras(-1), "10");
    addConta(8, diasAtras(30), "20");
    addConta(8, diasAtras(5), "999", QStringLiteral("S"));
    addConta(9, diasAtras(31), "5000");

    const dav::SituacaoCliente marcos = analisar(8);
    EXPECT_EQ(marcos.inferior,
              QStringList({QStringLiteral("- Limite de Compras R$ 100") + kDez + QStringLiteral("Total Notas:    1029,00") +
                               kDez + QStringLiteral("Total excedido:     929,00"),
                           kSep, QStringLiteral("CONTAS A RECEBER"),
                           QStringLiteral("DATAVENC              VALOR     Dias_Atraso"),
                           QStringLiteral("11/02/2025") + kDez + QStringLiteral("     20,00") + kDez + QStringLiteral("30"),
                           QStringLiteral("14/03/2025") + kDez + QStringLiteral("     10,00") + kDez + QStringLiteral("-1")}))
        << "30 days late is within the tolerance";

    const dav::SituacaoCliente semLimite = analisar(9);
    EXPECT_EQ(semLimite.inferior.mid(2),
              QStringList({QStringLiteral("10/02/2025") + kDez + QStringLiteral("   5000,00") + kDez + QStringLiteral("31"),
                           QStringLiteral("- Cliente com Notas vencidas !"), kSep}));
}

TEST_F(StatusTest, TheNinetyDayLineLeavesCustomerOneAlone)
{
    setSwitches({"BLOQ_90D"});
    addCliente({.codigo = 1, .nome = QStringLiteral("VENDA CONSUMIDOR"), .dataCompra = diasAtras(300)});
    addCliente({.codigo = 2, .nome = QStringLiteral("ANA"), .dataCompra = diasAtras(90)});
    addCliente({.codigo = 3, .nome = QStringLiteral("BIA"), .dataCompra = diasAtras(89)});

    EXPECT_TRUE(analisar(1).superior.isEmpty());
    EXPECT_EQ(analisar(2).superior, QStringList{QStringLiteral("- Não compra a mais de 90 dias, verificar Cadastro !")});
    EXPECT_TRUE(analisar(3).superior.isEmpty());
}

TEST_F(StatusTest, SettledReceivablesComeNewestFirst)
{
    addCliente({.codigo = 12, .nome = QStringLiteral("PAGADOR")});
    exec(QStringLiteral("INSERT INTO NOTAS_PG (CONTLANC, CODCLI, NOME, NNOTA, DATAVENC, QTDEDIAPG, VALOR) VALUES "
                        "(1, 12, 'PAGADOR', 'A1', DATE '2025-01-10', 3, 50)"));
    exec(QStringLiteral("INSERT INTO NOTAS_PG (CONTLANC, CODCLI, NOME, NNOTA, DATAVENC, QTDEDIAPG, VALOR) VALUES "
                        "(2, 12, 'PAGADOR', 'A2', DATE '2025-02-10', 0, 62.5)"));

    const dav::SituacaoCliente s = analisar(12);
    ASSERT_EQ(s.quitadas.size(), 2u);
    EXPECT_EQ(s.quitadas[0].mid(0, 7), QStringList({"12", "PAGADOR", "A2", "", "10/02/2025", "0", "62,5"}));
    EXPECT_EQ(s.quitadas[1][2], "A1");
}

TEST_F(StatusTest, TheSearchTakesACodeOrTheStartOfANameAndLeavesDeactivatedCustomersOut)
{
    struct Linha {
        int codigo;
        const char *nome, *desativar;
    };
    for (const Linha &l : {Linha{12, "MARIA", "NAO"}, Linha{120, "ANTONIO", "NAO"}, Linha{13, "MARCOS", ""},
                           Linha{14, "MARTA", "SIM"}, Linha{15, "ROSEMARY", "NAO"}})
        addCliente({.codigo = l.codigo, .nome = l.nome, .desativar = l.desativar});

    EXPECT_EQ(codigos(QStringLiteral("12")), std::vector<int>{12});
    EXPECT_EQ(codigos(QStringLiteral("MAR")), std::vector<int>({13, 12}));
    EXPECT_FALSE(dav::buscarSituacao(dm, QStringLiteral("AVISTA"), false).has_value());
    EXPECT_FALSE(dav::buscarSituacao(dm, QStringLiteral(" 99999 "), false).has_value());
    EXPECT_THROW(dav::buscarSituacao(dm, QStringLiteral("12A"), false), std::exception);
}

TEST_F(StatusTest, TheScreenSearchesShowsTheCustomerUnderTheCursorAndAnalysesItOnEnter)
{
    dav::vQtdeDiasBloqueio = 30;
    addCliente({.codigo = 21, .nome = QStringLiteral("MARIA DAS DORES"), .bloquear = QStringLiteral("BLOQUEADO")});
    addCliente({.codigo = 22, .nome = QStringLiteral("MARIO"), .limite = money("10")});
    addConta(22, diasAtras(40), "15");

    dav::TFRSituacaoCLiente screen(dm);
    screen.show();
    ASSERT_TRUE(activate(&screen));
    QTest::keyClicks(screen.MaskEdit4, QStringLiteral("mari"));
    QTest::keyClick(screen.MaskEdit4, Qt::Key_Return);

    const QAbstractItemModel *hits = screen.DBGrid5->model();
    ASSERT_EQ(hits->rowCount(), 2);
    EXPECT_EQ(hits->data(hits->index(1, 1)).toString(), "MARIO");
    EXPECT_FALSE(hits->data(hits->index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(hits->data(hits->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(216, 237, 226));

    QTest::keyClick(screen.DBGrid5, Qt::Key_Down);
    EXPECT_EQ(screen.EDNome->text(), "MARIO");
    EXPECT_EQ(dav::vCodClienteSituacao, "22");
    QTest::keyClick(screen.DBGrid5, Qt::Key_Return);

    EXPECT_TRUE(screen.DBGrid5->isHidden());
    EXPECT_TRUE(screen.MaskEdit4->isHidden());
    ASSERT_EQ(screen.ListBox2->count(), 7) << "the limit's two lines, the receivables and the overdue line";
    EXPECT_EQ(screen.ListBox2->item(5)->text(), "- Cliente com Notas vencidas !");
    EXPECT_EQ(screen.ListBox1->count(), 0);
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();

    QTest::keyClick(screen.ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(StatusTest, AScreenSearchWithoutHitsWarnsAndGoesBackToTheField)
{
    dav::TFRSituacaoCLiente screen(dm);
    screen.show();
    ASSERT_TRUE(activate(&screen));
    QTest::keyClicks(screen.MaskEdit4, QStringLiteral("ZE"));
    QTest::keyClick(screen.MaskEdit4, Qt::Key_Return);

    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Cliente não encontrado!"});
    EXPECT_EQ(screen.focusWidget(), screen.MaskEdit4);
}

}  // namespace
