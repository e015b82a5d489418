#pragma once
// The panel's full view (access code 2) with "Aba Desativada" at hand:
// "Envar API" pressed and the push waited for, and what it left on the
// page, in the log and at the fake mobile management service.

#include "tests/push/panel/panel_fixture.h"
#include "tests/support/printers.h"

#include <QStringList>

class ManualTest : public PanelTest {
protected:
    // "Envar API" pressed; true once the push has ended and its end step run.
    bool push();
    // Whether the end step left the icon still and the button enabled.
    bool endStepRan() const;

    QStringList progress() const;  // ListBox1
    QStringList memo() const;      // Memo1
    // Logs/agente.log, line by line.
    QStringList agentLog() const;
    // The endpoints posted to since `from` posts had arrived.
    QStringList endpointsSince(qsizetype from) const;
};

// An endpoint as the fake service names it.
QString named(const push::Endpoint &endpoint);
