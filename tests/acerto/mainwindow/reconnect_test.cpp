// A running station whose server restarts: the next search finds the
// connection gone, attaches again while saying so, and lists; a server
// that stays away is said once, and the window stays usable.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/fb/query.h"
#include "platform/ini/secrets.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDate kHoje(2024, 3, 20);

TEST(LostServer, TheSearchAfterARestartAttachesAgainAndLists)
{
    acerto::resetState();
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock(QDateTime(kHoje, QTime(10, 0)));
    OwnServer server;
    TempDatabase file;
    const fb::ConnectParams params = server.params(file.path());
    ini::writeSecret(QStringLiteral("Firebird"), QStringLiteral("Password"), params.password);
    {
        fb::Database db = fb::Database::attach(params);
        fb::Transaction tx(db, fb::TxOptions::readCommitted());
        fb::execute(tx, QStringLiteral("INSERT INTO EMPRESA (CODIGO, TXDIARIA) VALUES (1, 0.2)"));
        fb::execute(tx, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, LIMITECOMPRA) VALUES (2, 'ANA', 500)"));
        fb::execute(tx,
                    QStringLiteral("INSERT INTO CONTREC (CODCLI, NNOTA, DATAVENC, VALOR, VALORINICIAL, VALOR_JUROS, "
                                   "JUROS) VALUES (2, '501', ?, 100, 100, 100, 0)"),
                    {kHoje.addDays(-10)});
        tx.commit();
    }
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
    acerto::resetState();
}

}  // namespace
