#pragma once
// The fixture company of fixture.sql on 05/03/2026 14:30, the single
// company of Conf.ini, and the datasets the daemon posts, run through a
// whole cycle or one at a time on the turn the cycle would give them.

#include "push/core/cycle/datasets.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/datasets/dataset.h"
#include "push/core/datasets/sentineladatasets.h"
#include "push/core/transport/endpoints.h"

#include "tests/push/support/push_fixture.h"

class DatasetsTest : public PushTest {
protected:
    DatasetsTest();

    // One push cycle as the daemon runs it.
    void runCycle();
    // The turn of 05/03/2026 as the cycle hands it on after the company
    // dataset.
    static push::TurnContext turno();
    // One dataset on that turn, through the daemon's datasets.
    push::DatasetResult run(push::Dataset dataset);
    // The daemon's way out to the service, log and stop request, for
    // calling a dataset routine directly.
    push::DatasetEnv env();
    // As the panel runs them: no log lines, no stop request, the turn's day kept.
    push::DatasetEnv panelEnv();

    // Rows of one column of the fixture's database, in key order.
    QStringList column(const QString &sql);

    // dm attached to the fixture's database.
    void connect();

    push::TDM dm;
    push::SentinelaDatasets sentinela{dm};
    push::TurnContext turn = turno();
};

// The folder of this test's golden files.
QString goldenFolder();
