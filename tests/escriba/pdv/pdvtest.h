#pragma once
// The terminal import's fixture: the Escriba fixture connected, the suite's
// TERMINAL rows over terminal folders under the install root, a view that
// records what the import shows, and the SINTEGRA rows it leaves.

#include "escriba/core/pdvimport/terminalimport.h"
#include "tests/escriba/support/escribatest.h"
#include "tests/escriba/support/terminalfolders.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class RecordingImportView : public escriba::PdvImportView {
public:
    void progress(const QString &text) override { progresses << text; }
    void information(const QString &text) override { informations << text; }
    void progressStart(int steps) override { starts << steps; }
    void progressStep() override { ++steps; }
    void pump() override
    {
        if (pumped) pumped();
    }
    void terminalName(const QString &text) override { names << text; }
    void terminalsChanged() override { ++changes; }
    bool stopCopy() override { return stop && stop(); }

    QStringList progresses, informations, names;
    QList<int> starts;
    int steps = 0;
    int changes = 0;
    std::function<bool()> stop;
    std::function<void()> pumped;
};

class PdvTest : public EscribaTest {
protected:
    PdvTest();

    // A suite TERMINAL row over a new terminal folder named after it.
    TerminalFolder &addTerminal(int codigo, const QString &nome);
    // The folder of a terminal added, by its number (1, 2, ...).
    TerminalFolder &folder(int codigo) { return *folders_.at(size_t(codigo - 1)); }

    void importPeriod(const QDate &first, const QDate &last);
    void rebuild(const QDate &first, const QDate &last);

    int64_t countSintegra(const QString &table);
    // One column of the single row a query finds.
    fb::Value valueSintegra(const QString &sql, const std::vector<fb::Value> &params = {});
    // The slots of the terminal's reduction of the day that hold something,
    // "n:T=V" ("1:18=30,00"; "15:DESC=" for a name without value).
    QStringList slotsOf(const QDate &day, int64_t terminal = 1);
    // The same of the row of one printer of the terminal.
    QStringList slotsOf(const QDate &day, int64_t terminal, const QString &serie);
    // What shuts the data module's SINTEGRA connection from the server's
    // side when it is called, as a network failure would.
    std::function<void()> connectionLoss();
    // `work` ended on a lost connection, not on another error nor at all.
    static testing::AssertionResult endsOnLostConnection(const std::function<void()> &work);

    RecordingImportView view;

private:
    static QStringList slotsOfRows(const std::vector<fb::Row> &rows);

    std::vector<std::unique_ptr<TerminalFolder>> folders_;
};

// March 2024, the month of the tests.
inline QDate march(int day) { return QDate(2024, 3, day); }
