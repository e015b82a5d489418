#pragma once
// The Acerto program's test fixture: the suite database fixture
// (tests/support/suitedb_test.h) with the data module attached to it; the
// process-wide state is emptied after each test.

#include "acerto/core/datamodule/datamodule.h"
#include "tests/support/printers.h"
#include "tests/support/suitedb_test.h"

#include <QDateTime>

#include <optional>

class AcertoTest : public SuiteDbTest {
protected:
    // `now`: the moment the clock stands at; without one the machine's clock runs.
    explicit AcertoTest(std::optional<QDateTime> now = std::nullopt);
    ~AcertoTest() override;

    acerto::TDM dm;
};
