#include "escriba/core/sintegra/generator.h"
#include "platform/ini/secrets.h"
#include "tests/escriba/support/filetest.h"
#include "tests/support/fb_server.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SintegraTerminalsOnAServer : public EscribaFileTest {
protected:
    SintegraTerminalsOnAServer() { loadMonth(); }
};

// As an installation names them: a host with its port and the database's
// path, the TARVOS one still told apart by its file name.
TEST_F(SintegraTerminalsOnAServer, BothKindsOfTerminalAreReadThroughAServerByHostAndPath)
{
    const TestServer server = TestServer::running();
    ini::writeSecret("Firebird", "Password", server.params({}).password);
    for (const int codigo : {1, 2}) {
        const QString path = row("SELECT ENDERECO FROM TERMINAL WHERE CODIGO = ?", {codigo})->value(0).asString();
        exec("UPDATE TERMINAL SET ENDERECO = ? WHERE CODIGO = ?", {server.params(path).database, codigo});
    }

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written) << result.stopText.toStdString();
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    QFile golden(monthFolder() + "/golden/march2024.txt");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QStringList expected;
    for (const QString &line : QString::fromUtf8(golden.readAll()).split('\n')) {
        if (line.startsWith("61")) expected << line;
    }
    EXPECT_EQ(linesOf(result.path, "61"), expected);
}

}  // namespace
