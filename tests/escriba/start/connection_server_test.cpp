#include "escriba/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/ini/secrets.h"
#include "tests/escriba/support/escribatest.h"
#include "tests/support/fb_server.h"

#include <gtest/gtest.h>

namespace {

class EscribaServerConnection : public EscribaTest {};

// The form an installation (and the demo) stores: a host that is not
// written "127..." and its port, through a Firebird server.
TEST_F(EscribaServerConnection, ASintegraDatabaseOnAServerIsReachedByHostAndPort)
{
    const fb::ConnectParams server = TestServer::running().params(sintegra.path());
    ini::writeSecret("Firebird", "Password", server.password);
    setCaminhoSintegra(server.database);

    const escriba::ConnectionOutcome outcome = connect();

    EXPECT_FALSE(outcome.suiteFailed);
    EXPECT_FALSE(outcome.sintegraFailed);
    EXPECT_EQ(dm.sintegraName(), server.database);
    EXPECT_EQ(dm.inSintegra([](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM RESUMOD"))->asInt64();
    }),
              0);
}

}  // namespace
