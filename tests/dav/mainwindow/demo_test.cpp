// The demo's supermarket, built from the demo scripts as scripts/demo builds
// it: a newcomer logs in as its cashier and opens the cash.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/state.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/suprisang.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/print/pagecapture.h"
#include "platform/text/datetimeformat.h"
#include "tests/platform/print_pos/fake_cups.h"
#include "tests/support/fb_databases.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The supermarket's demo data on a copy of the suite database, in the order
// scripts/demo runs the scripts.
void loadSupermarketDemo(const TempDatabase &file)
{
    fb::Database db = file.attach();
    for (const char *folder : {"demo", "demo/pdv"}) {
        const QDir dir(QStringLiteral(GOLM_SUITEDB_DIR "/") + QLatin1String(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile script(dir.filePath(name));
            ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << name.toStdString();
            fb::runScript(db, QString::fromUtf8(script.readAll()));
        }
    }
}

TEST(DemoSupermarket, ItsCashierOpensTheCashAtTheFirstLogin)
{
    dav::resetState();
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    FakeCups cups;
    print::PageCapture capture;
    print::ScopedPageOutput output(capture);
    TempDatabase file;
    loadSupermarketDemo(file);
    dav::TDM_NEW dm;
    dm.attach(file.params());

    const dav::DialogFactories previous = dav::dialogFactories();
    std::unique_ptr<dav::TFormPrincipal> window;
    // The real cash dialog, filled in and confirmed as the cashier would.
    dav::dialogFactories().FrSupri_Sang = [&](QWidget *parent) {
        dav::TFrSupri_Sang dialog(dm, dav::printerAccessOf(*window->TSConfig), parent);
        dialog.show();
        QTest::keyClicks(dialog.EDValor, QStringLiteral("150,00"));
        QTest::keyClick(dialog.EDValor, Qt::Key_Return);
        QTest::keyClick(dialog.btOK, Qt::Key_Return);
    };
    window = std::make_unique<dav::TFormPrincipal>(dm);
    window->show();
    QTest::keyClicks(window->EditSenhaEntrada, QStringLiteral("JOAO2"));
    QTest::keyClick(window->EditSenhaEntrada, Qt::Key_Return);

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join(u'|').toStdString();
    EXPECT_EQ(dav::vModeloDAV, "PDV");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
    fb::Database db = file.attach();
    fb::Transaction tx(db);
    const auto opening = fb::queryAll(tx, QStringLiteral("SELECT CODFUNC, TIPO_SUPRI_SANG, VALOR, HISTORICO FROM SUPRI_SANG"));
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0]["CODFUNC"].asInt64(), 2);
    EXPECT_EQ(opening[0]["TIPO_SUPRI_SANG"].asString(), "SUPRIMENTO");
    EXPECT_EQ(opening[0]["VALOR"].asCurrency(), text::Currency::fromUnits(150));
    EXPECT_EQ(opening[0]["HISTORICO"].asString(), "ABERTURA DE CAIXA");
    EXPECT_EQ(ini::IniFile(dav::controleIni())
                  .readString(dav::registerSection(QStringLiteral("58260417000173"), QStringLiteral("2")),
                              QStringLiteral("DATA_ABERTURA")),
              text::DateToStr(wallclock::today()));

    window.reset();
    dav::dialogFactories() = previous;
    dav::resetState();
}

}  // namespace
