// The store's MySQL connection, against the private MariaDB server of the
// `mariadb` fixture: the probe of the mode word, a refused password, a
// server that does not answer, and the hidden connection test.
#include "platform/ini/secrets.h"
#include "tests/vitrine/support/vitrinetest.h"

#include <QSqlQuery>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

class VitrineMySql : public VitrineTest {
protected:
    // A port on loopback where nothing listens.
    static int portoFechado()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        return server.serverPort();
    }

    bool conectar(const QString &modo, int loja)
    {
        abrir(linhaDeComando(modo, ""));
        EXPECT_TRUE(local.posicionarLoja(loja));
        return window->Conecta();
    }
};

TEST_F(VitrineMySql, TheProbeFollowsTheCommandLinesWord)
{
    const MariaDbDatabase loja(mysqlSchema("shop"));
    const MariaDbDatabase restaurante(mysqlSchema("restaurant"));
    addLoja(1, loja);
    addLoja(2, restaurante);
    struct Caso {
        const char *modo;
        int loja;
        bool conectado;
    };
    for (const Caso &c : {Caso{"recebe", 1, true}, Caso{"restaurante", 2, true}, Caso{"restaurante", 1, false},
                          Caso{"envia", 2, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 na loja %2").arg(c.modo).arg(c.loja).toStdString());
        EXPECT_EQ(conectar(c.modo, c.loja), c.conectado);
        // A failed probe leaves the connection open and says nothing.
        EXPECT_TRUE(web.conectado());
        EXPECT_TRUE(dialogs->shown().empty());
    }
}

TEST_F(VitrineMySql, TheConnectionSpeaksUtf8InFull)
{
    const MariaDbDatabase loja(mysqlSchema("shop"));
    addLoja(1, loja);
    ASSERT_TRUE(conectar("recebe", 1));
    QSqlQuery charset(web.FDConnection());
    ASSERT_TRUE(charset.exec("SELECT @@character_set_client, @@character_set_results"));
    ASSERT_TRUE(charset.next());
    EXPECT_EQ(charset.value(0).toString(), "utf8mb4");
    EXPECT_EQ(charset.value(1).toString(), "utf8mb4");
}

TEST_F(VitrineMySql, ARefusedPasswordIsSaidWithoutIt)
{
    const MariaDbDatabase loja(mysqlSchema("shop"));
    addLoja(1, loja);
    exec("UPDATE LOJAS SET SENHA = 'Errada-77'");
    EXPECT_FALSE(conectar("recebe", 1));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    const ShownDialog &box = dialogs->shown()[0];
    EXPECT_TRUE(box.text.startsWith("Erro na conexão com o site, VERIFIQUE! ")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Access denied")) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains("Errada-77"));
    EXPECT_FALSE(box.text.contains(loja.password()));
    EXPECT_EQ(box.icon, dialogs::Icon::Error);
    EXPECT_FALSE(web.conectado());
}

TEST_F(VitrineMySql, AServerThatDoesNotAnswerIsSaid)
{
    const MariaDbDatabase loja(mysqlSchema("shop"));
    addLoja(1, loja);
    setConf("ECOMMERCE", "Porta_MySQL", QString::number(portoFechado()));
    EXPECT_FALSE(conectar("recebe", 1));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shownTexts()[0].startsWith("Erro na conexão com o site, VERIFIQUE! Can't connect"))
        << dialogs->shownTexts()[0].toStdString();
}

TEST_F(VitrineMySql, ReconectaConnectsOnlyWhenTheConnectionIsClosed)
{
    const MariaDbDatabase loja(mysqlSchema("shop"));
    addLoja(1, loja);
    ASSERT_TRUE(conectar("recebe", 1));
    // Gone under the open connection: a reconnection would fail.
    exec("UPDATE LOJAS SET SENHA = 'Errada-77'");
    ASSERT_TRUE(local.posicionarLoja(1));
    EXPECT_TRUE(window->Reconecta());
    EXPECT_TRUE(dialogs->shown().empty());

    web.desconectar();
    EXPECT_FALSE(window->Reconecta());
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(VitrineMySql, TheHiddenTestConnectsToTheServerOfTheSettings)
{
    const MariaDbDatabase loja(mysqlSchema("shop"));
    abrir(linhaDeComando("recebe", ""));
    setConf("ECOMMERCE", "Porta_MySQL", QString::number(loja.port()));
    setConf("ECOMMERCE", "TesteMySQL_Host", "127.0.0.1");
    setConf("ECOMMERCE", "TesteMySQL_Banco", loja.name());
    setConf("ECOMMERCE", "TesteMySQL_Usuario", loja.user());
    ini::writeSecret("Vitrine", "SenhaTesteMySQL", loja.password());
    window->Button3Click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Conexão realizada com sucesso!"});
    EXPECT_TRUE(web.conectado());

    ini::writeSecret("Vitrine", "SenhaTesteMySQL", "Errada-77");
    window->Button3Click();
    const QStringList boxes = dialogs->shownTexts().mid(1);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], "Exception class name = vitrine::MySqlError");
    EXPECT_TRUE(boxes[1].startsWith("Exception message = Access denied")) << boxes[1].toStdString();
    EXPECT_FALSE(boxes[1].contains("Errada-77"));
}

}  // namespace
