// A running station whose server restarts: the next search finds the
// connection gone, attaches again while saying so, and lists; a server
// that stays away is said once, and the window stays usable.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "tests/acerto/support/servedacerto.h"
#include "tests/support/printers.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDate kHoje(2024, 3, 20);

class LostServer : public ServedAcertoTest {
protected:
    LostServer() : ServedAcertoTest(QDateTime(kHoje, QTime(10, 0))) {}
};

TEST_F(LostServer, TheSearchAfterARestartAttachesAgainAndLists)
{
    exec(QStringLiteral("INSERT INTO EMPRESA (CODIGO, TXDIARIA) VALUES (1, 0.2)"));
    exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, LIMITECOMPRA) VALUES (2, 'ANA', 500)"));
    exec(QStringLiteral("INSERT INTO CONTREC (CODCLI, NNOTA, DATAVENC, VALOR, VALORINICIAL, VALOR_JUROS, JUROS) "
                        "VALUES (2, '501', ?, 100, 100, 100, 0)"),
         {kHoje.addDays(-10)});
    QStringList statuses;
    acerto::TDM dm([&statuses](const QString &text) { statuses << text; });
    acerto::TFormPrincipal window(dm, params.database);
    window.show();
    window.TimerConexaoTimer();
    const auto search = [&window] {
        window.EditCliCod->setText(QStringLiteral("2"));
        QTest::keyClick(window.EditCliCod, Qt::Key_Return);
        return window.StringGridContasCli->cells().cell(acerto::coluna::kValorJuros, 1);
    };
    ASSERT_EQ(search(), "102,00");

    server.halt();
    server.resume();
    statuses.clear();
    EXPECT_EQ(search(), "102,00");
    EXPECT_TRUE(statuses.contains(QStringLiteral("Conectando ao banco de dados"))) << statuses.join(u'|').toStdString();
    EXPECT_TRUE(dialogs->shownTexts().isEmpty()) << dialogs->shownTexts().join(u'|').toStdString();

    // Away for good: said once, nothing listed, the program goes on.
    server.halt();
    EXPECT_TRUE(search().isEmpty());
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Não foi possível conectar no Banco!")});
    EXPECT_EQ(dialogs->shown().back().title, "::: ERRO 001 :::");
    EXPECT_FALSE(window.hasEnded());
}

}  // namespace
