#pragma once
// Firebird servers on loopback, run by tests/support/fbserver.sh, for tests
// that need attachments through a server. The script writes the port and a
// random SYSDBA password into the server's folder, the password readable
// only by its owner.

#include "platform/fb/credentials.h"
#include "platform/fb/database.h"

#include <QString>
#include <QTemporaryDir>

class TestServer {
public:
    // The server that the `fbserver` CTest fixture starts for this build
    // tree; throws std::runtime_error when the fixture has not started one.
    static TestServer running();
    // The server the script started in `folder`.
    static TestServer in(const QString &folder);

    int port() const { return port_; }
    // Connection parameters for the database file `path` through the server.
    fb::ConnectParams params(const QString &path) const;

private:
    TestServer(int port, fb::Credentials credentials) : port_(port), credentials_(std::move(credentials)) {}

    int port_;
    fb::Credentials credentials_;
};

// A server of one test's (or benchmark's) own, in a temporary folder, that
// it may take away under live attachments and bring back. Stopped at
// destruction.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    // The server process ends: every attachment through it is lost.
    void halt();
    // It runs again, on the same port with the same password.
    void resume();

    fb::ConnectParams params(const QString &path) const { return server_.params(path); }

private:
    QTemporaryDir dir_;
    TestServer server_;
};
