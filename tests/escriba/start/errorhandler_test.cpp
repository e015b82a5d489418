#include "escriba/ui/startup/errorhandler.h"

#include "platform/fb/error.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class EscribaErrorHandler : public ::testing::Test {
protected:
    void handle(const QString &message)
    {
        const std::runtime_error failure(message.toStdString());
        escriba::handleError(&failure);
    }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 7))};
};

TEST_F(EscribaErrorHandler, TheMessageIsShownLoggedAndFollowedByTheFirstHint)
{
    handle("access denied: not a valid date");
    handle("Conversão falhou");

    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"access denied: not a valid date", "Acesso negado, saia do sistema e entre novamente",
                           "Conversão falhou"}));
    EXPECT_EQ(root.readFile("Logs/escriba.log"),
              "ERRO: access denied: not a valid date Dia: 05/03/2024 Hora: 14:30:07 SINTEGRA\r\n"
              "ERRO: Convers\xe3o falhou Dia: 05/03/2024 Hora: 14:30:07 SINTEGRA\r\n");
}

TEST_F(EscribaErrorHandler, AMissingLogsFolderIsMadeAndAnUnwritableLogIsPassedOver)
{
    QDir(root.filePath("Logs")).removeRecursively();
    handle("first");
    EXPECT_TRUE(root.readFile("Logs/escriba.log").startsWith("ERRO: first Dia: "));

    QDir(root.filePath("Logs")).removeRecursively();
    root.writeFile("Logs", "a file where the folder should be");
    handle("'25:00' is not a valid time");
    EXPECT_EQ(dialogs->shownTexts().mid(1),
              (QStringList{"'25:00' is not a valid time", "Hora inválida, VERIFIQUE!"}));
}

TEST_F(EscribaErrorHandler, ASecondaryIndexErrorEndsInAnErrorBox)
{
    handle("DBISAM Engine Error # 10022 Index corrupt");

    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].text, "Erro no indice secundário\r10022 Index corrupt");
    EXPECT_EQ(dialogs->shown()[1].icon, dialogs::Icon::Error);
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::None) << "the message itself in a plain box";
}

}  // namespace
