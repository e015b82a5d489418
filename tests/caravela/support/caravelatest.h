#pragma once
// The Caravela program's test fixture on the suite database: a private copy
// of it (tests/support/suitedb_test.h) with the data module attached, and
// the bridge's environment (the trace caught, the fake server's settings).

#include "caravela/core/datamodule/datamodule.h"
#include "tests/caravela/support/bridge.h"
#include "tests/support/printers.h"
#include "tests/support/suitedb_test.h"

#include <QDateTime>
#include <QStringList>

#include <mutex>
#include <optional>

class CaravelaTest : public SuiteDbTest {
protected:
    // `now`: the moment the clock stands at; without one the machine's clock runs.
    explicit CaravelaTest(std::optional<QDateTime> now = std::nullopt);

    // The texts the status window was given, in order (an empty one closes it).
    QStringList statusTexts() const;
    // The TAB_AUXILIAR row of `titulo` as the suite left it (DESCRICAO
    // "DA SUITE", STATUS "SUITE"), holding `valor` and `sequencia`; made
    // when missing.
    void setAux(const QString &titulo, const QString &valor, std::optional<int> sequencia = std::nullopt);

    BridgeEnvironment bridge;

private:
    mutable std::mutex statusMutex_;
    QStringList status_;

protected:
    caravela::TDM dm;
};
