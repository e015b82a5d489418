// The program's own routines: the accent mapping, the exception log and
// the settings.
#include "platform/ini/secrets.h"
#include "shared/core/guardedapp.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/program/settings.h"
#include "vitrine/core/text/accents.h"
#include "vitrine/ui/startup/errorhandler.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TiraAcentos, AccentedLowerCaseLettersBecomePlainCapitalsAndTheRestStays)
{
    const std::vector<std::pair<QString, QString>> casos{
        {"  São João 10 ", "SAo JoAo 10"},
        {"áâãíéêóôõúçÇÕ", "AAAIEEOOOUCCO"},
        // Only the accents of the table change: à and É are kept, as are
        // plain lower-case letters, digits and punctuation.
        {"à É ü ñ", "à É ü ñ"},
        {"pão-de-ló 1/2", "pAo-de-lO 1/2"},
        {"   ", ""},
    };
    for (const auto &[texto, esperado] : casos) EXPECT_EQ(vitrine::TiraAcentos(texto), esperado) << texto.toStdString();
}

class VitrineProgram : public VitrineTest {
protected:
    VitrineProgram() : VitrineTest(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))) {}
};

TEST_F(VitrineProgram, AnUncaughtFailureIsLoggedInFourLinesWithTheWindowsCaptionAndNothingIsShown)
{
    abrir(linhaDeComando("recebe", ""));
    const bool delivered = shared::deliverGuarded(
        []() -> bool { throw std::runtime_error("Conexão perdida com o servidor"); },
        vitrine::ApplicationEventsException);
    shared::deliverGuarded([]() -> bool { throw 42; }, vitrine::ApplicationEventsException);

    EXPECT_FALSE(delivered);
    EXPECT_TRUE(dialogs->shown().empty());
    const QByteArray dashes = QByteArray(43, '-') + ' ';
    const QByteArray caption = QStringLiteral("E-commerce  v 1.0.0.0").toLatin1();
    EXPECT_EQ(root.readFile("Vitrine.log"),
              "Data: 05/03/2026 14:07:09\n"
              "Caption Form: " + caption + "\n"
              "Erro: Conex\xe3o perdida com o servidor\n" + dashes + "\n"
              "Data: 05/03/2026 14:07:09\n"
              "Caption Form: " + caption + "\n"
              "Erro: Erro desconhecido\n" + dashes + "\n");
}

TEST_F(VitrineProgram, TheMySqlPortIsASettingOf3306ByDefault)
{
    EXPECT_EQ(vitrine::mySqlPort(), 3306);
    setConf("ECOMMERCE", "Porta_MySQL", "3307");
    EXPECT_EQ(vitrine::mySqlPort(), 3307);
    setConf("ECOMMERCE", "Porta_MySQL", "x");
    EXPECT_EQ(vitrine::mySqlPort(), 3306);
}

TEST_F(VitrineProgram, TheHiddenTestsServerIsASettingAndItsPasswordASecret)
{
    EXPECT_EQ(vitrine::mySqlTestSettings().password, std::nullopt);
    setConf("ECOMMERCE", "TesteMySQL_Host", "db.example");
    setConf("ECOMMERCE", "TesteMySQL_Banco", "loja");
    setConf("ECOMMERCE", "TesteMySQL_Usuario", "teste");
    ini::writeSecret("Vitrine", "SenhaTesteMySQL", "s3gr3d0");
    const vitrine::MySqlTestSettings settings = vitrine::mySqlTestSettings();
    EXPECT_EQ(settings.host, "db.example");
    EXPECT_EQ(settings.database, "loja");
    EXPECT_EQ(settings.user, "teste");
    EXPECT_EQ(settings.password, "s3gr3d0");
    EXPECT_FALSE(conf("ECOMMERCE", "SenhaTesteMySQL").contains("s3gr3d0"));
}

}  // namespace
