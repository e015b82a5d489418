#include "escriba/ui/startup/startup.h"

#include "escriba/ui/startup/errorhandler.h"
#include "shared/core/guardedapp.h"
#include "tests/escriba/support/escribatest.h"

#include <gtest/gtest.h>

namespace {

class EscribaStartup : public EscribaTest {};

TEST_F(EscribaStartup, WithoutASuiteDatabaseTheWindowStillOpensAndItsFirstReadReachesTheHandler)
{
    escriba::Escriba program({"escriba"});
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Erro ao conectar no banco de dados GOLM.GDB,VERIFIQUE!"});
    EXPECT_EQ(conf("DADOS", "Caminho_Sintegra"), "DESATIVADO");

    shared::deliverGuarded(
        [&] {
            program.window->show();
            return true;
        },
        escriba::handleError);

    EXPECT_TRUE(program.window->isVisible());
    EXPECT_EQ(dialogs->shownTexts().mid(1), QStringList{"Banco de dados GOLM não informado"});
    EXPECT_TRUE(root.readFile("Logs/escriba.log").startsWith("ERRO: Banco de dados GOLM n\xe3o informado Dia: "));
}

TEST_F(EscribaStartup, AFailedSintegraConnectionAndAScratchTableThatCannotBeMadeAreSaidAndTheStartGoesOn)
{
    setCaminhoSintegra("localhost/1:/nao/existe/SINTEGRA.GDB");
    root.writeFile("Dados", "a file where the folder should be");

    const escriba::Escriba program({"escriba", database.path()});

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Erro ao conectar no banco do SINTEGRA.GDB,VERIFIQUE!",
                                                  "Não foi possível criar a pasta " + root.filePath("Dados")}));
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Information);
    EXPECT_EQ(dialogs->shown()[1].icon, dialogs::Icon::Error);
    EXPECT_TRUE(program.dtm04.DB_DAT.isAttached());
    ASSERT_TRUE(program.window);
}

}  // namespace
