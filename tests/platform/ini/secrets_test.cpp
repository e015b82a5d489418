#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"

#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 07777;
}

TEST(Secrets, AnOwnerOnlyFileIsReadAndOthersAreRefused)
{
    TempGolmRoot root;
    const QString path = root.writeFile("etc/secrets.ini", "[Firebird]\nPassword=segredo\nVazia=\n");

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(ini::readSecret("firebird", "password"), QStringLiteral("segredo"));
    EXPECT_EQ(ini::readSecret("Firebird", "Vazia"), std::nullopt);
    EXPECT_EQ(ini::readSecret("Firebird", "Outra"), std::nullopt);

    for (mode_t unsafe : {0644, 0640, 0604, 0620}) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), unsafe), 0);
        try {
            ini::readSecret("Firebird", "Password");
            ADD_FAILURE() << "mode " << std::oct << unsafe << " was accepted";
        } catch (const ini::IniError &e) {
            EXPECT_TRUE(e.message().contains("chmod 600")) << e.what();
        }
    }
}

TEST(Secrets, AMissingFileHoldsNoSecret)
{
    TempGolmRoot root;
    EXPECT_EQ(ini::readSecret("Firebird", "Password"), std::nullopt);
}

TEST(Secrets, WritingCreatesAnOwnerOnlyFileWhateverTheUmask)
{
    TempGolmRoot root;
    const mode_t previousMask = ::umask(0);
    ini::writeSecret("Firebird", "Password", "segredo");
    ini::writeSecret("Firebird", "User", "SYSDBA");
    ::umask(previousMask);

    EXPECT_EQ(modeOf(paths::secretsIni()), mode_t(0600));
    EXPECT_EQ(ini::readSecret("Firebird", "Password"), QStringLiteral("segredo"));
    EXPECT_EQ(ini::readSecret("Firebird", "User"), QStringLiteral("SYSDBA"));
}

TEST(Secrets, WritingNarrowsAnExistingFileBeforeTheSecretGoesIn)
{
    TempGolmRoot root;
    const QString path = root.writeFile("etc/secrets.ini", "[Firebird]\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ini::writeSecret("Firebird", "Password", "segredo");
    EXPECT_EQ(modeOf(path), mode_t(0600));
}

}  // namespace
