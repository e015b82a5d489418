// The cashier's keyboard on a real X server with a window manager, which
// decides where the keyboard goes when a window closes: DAV itself on the
// demo shop, typed with xdotool as a keyboard-only cashier types. The menu's
// cash dialogs print their receipt on a computer without printers, so each
// one asks for a PDF file, which the cashier declines with Esc or saves.
#include "tests/shared/ui/x11session.h"
#include "tests/support/fb_databases.h"
#include "tests/support/temp_root.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace x11test;

const QString kMainWindow = QStringLiteral("^DAV - DOCUMENTO AUXILIAR DE VENDA");
// The title once JOÃO (code 2) has logged in.
const QString kLoggedIn = QStringLiteral("^DAV - DOCUMENTO AUXILIAR DE VENDA.* F: 2-");
const QString kMenu = QStringLiteral("^Menu$");
const QString kCashDialog = QStringLiteral("^Controle$");
const QString kPdfDialog = QStringLiteral("^Salvar PDF$");
// The demo shop's register section in CONTROLE.INI.
const QByteArray kRegister = "[CAIXA_47391826000192]\r\nNCAIXA=1\r\n";

XServer::Options withWindowManager()
{
    XServer::Options options;
    options.screen = QStringLiteral("1280x1024x24");
    options.windowManager = true;
    return options;
}

class CashierOnX11 : public ::testing::Test {
protected:
    CashierOnX11() : x(withWindowManager()), file(demoTemplate())
    {
        root.writeFile(QStringLiteral("etc/Conf.ini"), "[DADOS]\r\nCaminho_Dados=" + file.path().toUtf8() + "\r\n");
        root.writeFile(QStringLiteral("CONTROLE.INI"), kRegister);
    }
    ~CashierOnX11() override
    {
        dav.terminate();
        if (!dav.waitForFinished(10000)) dav.kill();
        dav.waitForFinished();
    }

    static QString demoTemplate()
    {
        return templateDatabase(QStringLiteral("demo"), suitedbScripts(QStringLiteral("suite")) +
                                                            suitedbScripts(QStringLiteral("demo")));
    }

    // DAV on the server, without printers, its files in the temporary root.
    void startDav()
    {
        QProcessEnvironment environment = x.clientEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), root.filePath(QStringLiteral("sem-cups")));
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        dav.setProcessEnvironment(environment);
        dav.setProcessChannelMode(QProcess::ForwardedChannels);
        dav.start(QStringLiteral(GOLM_DAV_EXECUTABLE), {});
    }

    testing::AssertionResult key(const QString &name) { return xdotool(x, {QStringLiteral("key"), name}); }
    testing::AssertionResult type(const QString &text) { return xdotool(x, {QStringLiteral("type"), text}); }

    testing::AssertionResult focused(const QString &title) { return waitForFocusedWindow(x, title); }

    XServer x;
    TempGolmRoot root;
    TempDatabase file;
    QProcess dav;
};

TEST_F(CashierOnX11, TheKeyboardComesBackToTheSaleAfterEveryCashDialogAndItsPdf)
{
    ASSERT_TRUE(x.running()) << x.failure().toStdString();
    startDav();
    ASSERT_TRUE(focused(kMainWindow));
    ASSERT_TRUE(type(QStringLiteral("2468")));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    QString sale;
    ASSERT_TRUE(waitForWindow(x, kLoggedIn, &sale));
    ASSERT_TRUE(waitForFocus(x, sale));

    // The first round opens the day ("Abrir Dia" has the focus), the others
    // record a supply ("Suprimento" has it once the day is open). Every
    // other receipt is saved, under a name typed without ".pdf".
    QStringList saved;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_TRUE(key(QStringLiteral("F1")));
        ASSERT_TRUE(focused(kMenu)) << "F1 opened no menu";
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(focused(kCashDialog));
        ASSERT_TRUE(type(QStringLiteral("10,00")));
        ASSERT_TRUE(key(QStringLiteral("Return")));  // to "OK"
        ASSERT_TRUE(key(QStringLiteral("Return")));  // records and prints
        ASSERT_TRUE(focused(kPdfDialog));
        if (round % 2 == 0) {
            const QString name = QStringLiteral("caixa%1").arg(round);
            ASSERT_TRUE(key(QStringLiteral("ctrl+a")));
            ASSERT_TRUE(type(name));
            ASSERT_TRUE(key(QStringLiteral("Return")));
            saved << name + QStringLiteral(".pdf");
        } else {
            ASSERT_TRUE(key(QStringLiteral("Escape")));
        }
        for (const QString &title : {kPdfDialog, kCashDialog, kMenu}) ASSERT_TRUE(waitUntilGone(x, title));
        ASSERT_TRUE(waitForFocus(x, sale)) << "the sale did not get the keyboard back";
    }
    ASSERT_TRUE(key(QStringLiteral("F1")));
    EXPECT_TRUE(focused(kMenu)) << "F1 opened no menu";
    // At home: the computer has no documents folder.
    saved.sort();
    const QStringList files = QDir(root.path()).entryList({QStringLiteral("caixa*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files.join(' ').toStdString(), saved.join(' ').toStdString());
}

}  // namespace
