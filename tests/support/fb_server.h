#pragma once
// The Firebird server that the `fbserver` CTest fixture starts on a free
// loopback port for this build tree (tests/support/fbserver.sh), for tests
// that need several attachments on one database through a server. The
// fixture writes the port and a random SYSDBA password into its folder,
// the password readable only by its owner.

#include "platform/fb/credentials.h"
#include "platform/fb/database.h"

#include <QString>

class TestServer {
public:
    // Throws std::runtime_error when the fixture has not started a server.
    static TestServer running();

    int port() const { return port_; }
    // Connection parameters for the database file `path` through the server.
    fb::ConnectParams params(const QString &path) const;

private:
    TestServer(int port, fb::Credentials credentials) : port_(port), credentials_(std::move(credentials)) {}

    int port_;
    fb::Credentials credentials_;
};
