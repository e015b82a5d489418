#pragma once
// The Acerto program over a suite database of the test's own reached through
// a server of the test's own, which the test may take away and bring back:
// the program's state emptied before and after, a temporary GOLM_ROOT
// holding the server's password where the program reads it, scripted
// dialogs and the clock standing at `now`.

#include "platform/fb/database.h"
#include "platform/fb/value.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <vector>

class ServedAcertoTest : public ::testing::Test {
protected:
    explicit ServedAcertoTest(const QDateTime &now);
    ~ServedAcertoTest() override;

    // Runs `sql` in a short transaction of an attachment of its own.
    void exec(const QString &sql, const std::vector<fb::Value> &values = {});

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock;
    OwnServer server;
    TempDatabase file;
    fb::ConnectParams params;
};
