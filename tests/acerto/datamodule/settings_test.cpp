// The data module's connection, the receipt printer's settings and the switches.
#include "tests/acerto/support/acertotest.h"

#include <gtest/gtest.h>

namespace {

using Settings = AcertoTest;

TEST_F(Settings, TheCommandLineNamesTheDatabaseElseConfIni)
{
    dm.connectTo(database.path());
    EXPECT_TRUE(dm.Conectado());
    EXPECT_EQ(dm.databaseName(), database.path());

    setConf(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), database.path());
    dm.connectTo(QString());
    EXPECT_TRUE(dm.Conectado());
    EXPECT_EQ(dm.databaseName(), database.path());

    EXPECT_ANY_THROW(dm.connectTo(root.filePath(QStringLiteral("nao-existe.fdb"))));
    EXPECT_FALSE(dm.Conectado());
}

TEST_F(Settings, TheReceiptPrinterComesFromConfIni)
{
    EXPECT_EQ(dm.BuscaConf_Impressora(QStringLiteral("modelo")), "");
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo_Acerto"), QStringLiteral("3"));
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), QStringLiteral("/dev/usb/lp0"));
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo"), QStringLiteral("1"));

    EXPECT_EQ(dm.BuscaConf_Impressora(QStringLiteral("modelo")), "3");
    EXPECT_EQ(dm.BuscaConf_Impressora(QStringLiteral("porta")), "/dev/usb/lp0");
    EXPECT_EQ(dm.BuscaConf_Impressora(QStringLiteral("Modelo")), "");
}

TEST_F(Settings, SwitchesReadAsStored)
{
    setSwitch(QStringLiteral("AC_ORDEM"), QStringLiteral("sim"));
    setSwitch(QStringLiteral("T_CARNE"), QStringLiteral(" SIM "));
    EXPECT_EQ(dm.VerParamConfTela(QStringLiteral("AC_ORDEM")), "sim");
    EXPECT_EQ(dm.VerParamConfTela(QStringLiteral("T_CARNE")), " SIM ");
    EXPECT_EQ(dm.VerParamConfTela(QStringLiteral("ACERTO_HB_DATA")), "");
}

}  // namespace
