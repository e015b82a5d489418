#include "platform/ini/inifile.h"

#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QDir>

using ini::IniFile;

namespace {

// A file as the original programs leave it: Windows line ends, comments,
// a line that is no entry, and a company section named after its CNPJ.
const QByteArray kControle =
    "; estado dos caixas\r\n"
    "[CAIXA_12.345.678/0001-90]\r\n"
    "NCAIXA=3\r\n"
    "linha sem igual\r\n"
    "\r\n"
    "; operador 7\r\n"
    "[CAIXA_12.345.678/0001-90_7]\r\n"
    "  DATA_ABERTURA =  05/03/2026  \r\n"
    "HORA_ABERTURA=08:00:00\r\n"
    "DATA_ABERTURA=repetida\r\n"
    "; fim\r\n";

class IniFileTest : public ::testing::Test {
protected:
    TempGolmRoot root;
    QString controle = root.writeFile("CONTROLE.INI", kControle);
};

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseAndTheFirstEntryWins)
{
    const IniFile ini(controle);
    struct Case {
        const char *section;
        const char *key;
        const char *expected;
    };
    for (const Case &c : {
             Case{"CAIXA_12.345.678/0001-90", "NCAIXA", "3"},
             Case{"caixa_12.345.678/0001-90", "ncaixa", "3"},
             Case{"CAIXA_12.345.678/0001-90_7", "data_abertura", "05/03/2026"},
             Case{"Caixa_12.345.678/0001-90_7", "Hora_Abertura", "08:00:00"},
             Case{"CAIXA_12.345.678/0001-90", "HORA_ABERTURA", "padrão"},
             Case{"CAIXA_", "NCAIXA", "padrão"},
         }) {
        EXPECT_EQ(ini.readString(c.section, c.key, QStringLiteral("padrão")), QString::fromUtf8(c.expected))
            << c.section << " " << c.key;
    }
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherLine)
{
    IniFile ini(controle);
    ini.writeString("CAIXA_12.345.678/0001-90_7", "DATA_FECHAMENTO", "06/03/2026");
    ini.writeString("caixa_12.345.678/0001-90", "ncaixa", "4");
    ini.writeString("CAIXA_12.345.678/0001-90_8", "DATA_ABERTURA", "11/11/1111");

    EXPECT_EQ(root.readFile("CONTROLE.INI"),
              QByteArray("; estado dos caixas\r\n"
                         "[CAIXA_12.345.678/0001-90]\r\n"
                         "NCAIXA=4\r\n"
                         "linha sem igual\r\n"
                         "\r\n"
                         "; operador 7\r\n"
                         "[CAIXA_12.345.678/0001-90_7]\r\n"
                         "  DATA_ABERTURA =  05/03/2026  \r\n"
                         "HORA_ABERTURA=08:00:00\r\n"
                         "DATA_ABERTURA=repetida\r\n"
                         "DATA_FECHAMENTO=06/03/2026\r\n"
                         "; fim\r\n"
                         "[CAIXA_12.345.678/0001-90_8]\r\n"
                         "DATA_ABERTURA=11/11/1111\r\n"));
}

TEST_F(IniFileTest, WritesAreSeenAtOnceByEveryObjectOnTheFile)
{
    IniFile writer(controle);
    const IniFile reader(controle);
    writer.writeString("DAV", "NDAV", "17");
    EXPECT_EQ(reader.readInteger("dav", "ndav"), 17);
    EXPECT_TRUE(reader.valueExists("DAV", "NDAV"));
}

TEST_F(IniFileTest, ReadOrWriteDefaultSeedsOnlyAnEmptyValue)
{
    IniFile ini(controle);
    EXPECT_EQ(ini.readOrWriteDefault("DAV", "COMP_IMP_GRAFICO", "NAO"), "NAO");
    EXPECT_EQ(ini.readString("DAV", "COMP_IMP_GRAFICO"), "NAO");

    ini.writeString("DAV", "COMP_IMP_GRAFICO", "");
    EXPECT_EQ(ini.readString("DAV", "COMP_IMP_GRAFICO", "x"), "") << "an empty value is not a missing one";
    EXPECT_EQ(ini.readOrWriteDefault("DAV", "COMP_IMP_GRAFICO", "NAO"), "NAO");

    ini.writeString("DAV", "COMP_IMP_GRAFICO", "SIM");
    EXPECT_EQ(ini.readOrWriteDefault("DAV", "COMP_IMP_GRAFICO", "NAO"), "SIM");
    EXPECT_EQ(ini.readString("DAV", "COMP_IMP_GRAFICO"), "SIM");
}

TEST_F(IniFileTest, ReadIntegerAcceptsDecimalAndHexadecimal)
{
    root.writeFile("n.ini", "[N]\nA=12\nB= -3 \nC=0x1F\nD=$10\nE=abc\nF=\n");
    const IniFile ini(root.filePath("n.ini"));
    EXPECT_EQ(ini.readInteger("N", "A", 99), 12);
    EXPECT_EQ(ini.readInteger("N", "B", 99), -3);
    EXPECT_EQ(ini.readInteger("N", "C", 99), 31);
    EXPECT_EQ(ini.readInteger("N", "D", 99), 16);
    EXPECT_EQ(ini.readInteger("N", "E", 99), 99);
    EXPECT_EQ(ini.readInteger("N", "F", 99), 99);
    EXPECT_EQ(ini.readInteger("N", "G", 99), 99);
}

TEST_F(IniFileTest, EraseSectionAndDeleteKeyRemoveOnlyTheirLines)
{
    IniFile ini(controle);
    ini.deleteKey("caixa_12.345.678/0001-90_7", "hora_abertura");
    ini.eraseSection("caixa_12.345.678/0001-90");
    ini.deleteKey("NADA", "X");

    EXPECT_FALSE(ini.sectionExists("CAIXA_12.345.678/0001-90"));
    EXPECT_TRUE(ini.sectionExists("CAIXA_12.345.678/0001-90_7"));
    EXPECT_EQ(root.readFile("CONTROLE.INI"),
              QByteArray("; estado dos caixas\r\n"
                         "[CAIXA_12.345.678/0001-90_7]\r\n"
                         "  DATA_ABERTURA =  05/03/2026  \r\n"
                         "DATA_ABERTURA=repetida\r\n"
                         "; fim\r\n"));
}

TEST_F(IniFileTest, AMissingFileReadsEmptyAndTheFirstWriteCreatesItAndItsFolders)
{
    IniFile ini(root.filePath("frente/novo/CONF.INI"));
    EXPECT_FALSE(ini.sectionExists("ConfiguracaoLocal"));
    EXPECT_EQ(ini.readString("ConfiguracaoLocal", "Caixa", "1"), "1");
    ini.eraseSection("ConfiguracaoLocal");
    EXPECT_FALSE(QFile::exists(ini.path())) << "nothing to erase must not create the file";

    ini.writeString("ConfiguracaoLocal", "Caixa", "2");
    EXPECT_EQ(root.readFile("frente/novo/CONF.INI"), QByteArray("[ConfiguracaoLocal]\nCaixa=2\n"));
}

TEST_F(IniFileTest, AccentsAreStoredAsWin1252AndUtf8FilesAreStillRead)
{
    IniFile ini(root.filePath("etc/Conf.ini"));
    ini.writeString("Balanca", "Descricao", QStringLiteral("Balança de preço"));
    EXPECT_EQ(root.readFile("etc/Conf.ini"), QByteArray("[Balanca]\nDescricao=Balan\xE7" "a de pre\xE7o\n"));
    EXPECT_EQ(ini.readString("Balanca", "Descricao"), QStringLiteral("Balança de preço"));

    root.writeFile("utf8.ini", QStringLiteral("[Empresa]\nNome=Padaria São João\n").toUtf8());
    EXPECT_EQ(IniFile(root.filePath("utf8.ini")).readString("EMPRESA", "NOME"), QStringLiteral("Padaria São João"));
}

TEST_F(IniFileTest, FailuresToWriteAreReported)
{
    root.writeFile("arquivo", "não é pasta");
    IniFile underAFile(root.filePath("arquivo/CONF.INI"));
    EXPECT_THROW(underAFile.writeString("DADOS", "Caminho_Dados", "x"), ini::IniError);

    IniFile ini(controle);
    EXPECT_THROW(ini.writeString("DAV", "NDAV", "1\n[DADOS]\nCaminho_Dados=outro"), ini::IniError);
    EXPECT_FALSE(ini.sectionExists("DADOS"));
}

}  // namespace
