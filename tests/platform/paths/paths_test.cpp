#include "platform/paths/paths.h"

#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, TheRootComesFromTheEnvironmentOnEveryCall)
{
    const QByteArray saved = qgetenv("GOLM_ROOT");
    const bool wasSet = qEnvironmentVariableIsSet("GOLM_ROOT");

    qunsetenv("GOLM_ROOT");
    EXPECT_EQ(paths::root(), "/opt/golm");
    EXPECT_EQ(paths::multiempDb(), "/opt/golm/multiemp.db");
    qputenv("GOLM_ROOT", "/srv/loja/");
    EXPECT_EQ(paths::installDir(), "/srv/loja");
    EXPECT_EQ(paths::frenteConfIni(), "/srv/loja/frente/CONF.INI");
    EXPECT_EQ(paths::secretsIni(), "/srv/loja/etc/secrets.ini");
    EXPECT_EQ(paths::pixIni(), "/srv/loja/etc/pix.ini");

    if (wasSet) {
        qputenv("GOLM_ROOT", saved);
    } else {
        qunsetenv("GOLM_ROOT");
    }
}

TEST(Paths, TheMachineSettingsFileIsFoundInEitherSpelling)
{
    TempGolmRoot root;
    EXPECT_EQ(paths::confIni(), root.filePath("etc/Conf.ini")) << "neither exists: the usual spelling";

    root.writeFile("etc/CONF.INI", "");
    EXPECT_EQ(paths::confIni(), root.filePath("etc/CONF.INI"));

    root.writeFile("etc/Conf.ini", "");
    EXPECT_EQ(paths::confIni(), root.filePath("etc/Conf.ini")) << "an exact match wins";
}

TEST(Paths, FilesBesideTheProgramMatchEachComponentWithoutCase)
{
    TempGolmRoot root;
    root.writeFile("Controle.ini", "");
    root.writeFile("sintegra/F032026.txt", "");

    EXPECT_EQ(paths::besideProgram("CONTROLE.INI"), root.filePath("Controle.ini"));
    EXPECT_EQ(paths::besideProgram("Sintegra/F032026.TXT"), root.filePath("sintegra/F032026.txt"));
    EXPECT_EQ(paths::besideProgram("Sintegra/novo.TXT"), root.filePath("sintegra/novo.TXT"));
    EXPECT_EQ(paths::besideProgram("Relatorios/dav.pdf"), root.filePath("Relatorios/dav.pdf"));
}

}  // namespace
