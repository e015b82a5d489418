#include "tests/caravela/support/caravelatest.h"

CaravelaTest::CaravelaTest(std::optional<QDateTime> now) : SuiteDbTest(now)
{
    dm.attach(database.params());
}
