#include "shared/core/accesscode.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using shared::AccessCode;

TEST(AccessCode, MatchesOnlyTheCodeThatWasSetAndKeepsOnlyAHash)
{
    TempGolmRoot root;
    const AccessCode code(QStringLiteral("Painel"), QStringLiteral("Codigo"));
    EXPECT_FALSE(code.isSet());
    EXPECT_FALSE(code.matches(QString()));

    code.set(QStringLiteral("Ab3$kz9!"));
    EXPECT_TRUE(code.isSet());
    EXPECT_TRUE(code.matches(QStringLiteral("Ab3$kz9!")));
    for (const char *other : {"ab3$kz9!", "Ab3$kz9", " Ab3$kz9!", ""}) {
        EXPECT_FALSE(code.matches(QString::fromLatin1(other))) << other;
    }
    EXPECT_FALSE(root.readFile(QStringLiteral("etc/secrets.ini")).contains("Ab3$kz9!"));
    EXPECT_EQ(QFile::permissions(paths::secretsIni()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST(AccessCode, EachSettingGetsItsOwnSalt)
{
    TempGolmRoot root;
    const AccessCode a(QStringLiteral("A"), QStringLiteral("Codigo"));
    const AccessCode b(QStringLiteral("B"), QStringLiteral("Codigo"));
    a.set(QStringLiteral("12345678"));
    b.set(QStringLiteral("12345678"));
    const ini::IniFile secrets(paths::secretsIni());
    EXPECT_NE(secrets.readString(QStringLiteral("A"), QStringLiteral("Codigo")),
              secrets.readString(QStringLiteral("B"), QStringLiteral("Codigo")));
}

TEST(AccessCode, RefusesAnEmptyCodeAndAStoredPlainText)
{
    TempGolmRoot root;
    const AccessCode code(QStringLiteral("Painel"), QStringLiteral("Codigo"));
    EXPECT_THROW(code.set(QString()), std::invalid_argument);

    // A code written by hand in clear must not unlock anything.
    root.writeFile(QStringLiteral("etc/secrets.ini"), "[Painel]\nCodigo=12345678\n");
    QFile::setPermissions(paths::secretsIni(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_THROW(code.matches(QStringLiteral("12345678")), std::runtime_error);
}

}  // namespace
