#include "tests/caravela/support/caravelatest.h"

CaravelaTest::CaravelaTest(std::optional<QDateTime> now)
    : SuiteDbTest(now), dm([this](const QString &texto) {
          const std::lock_guard lock(statusMutex_);
          status_ << texto;
      })
{
    dm.attach(database.params());
}

QStringList CaravelaTest::statusTexts() const
{
    const std::lock_guard lock(statusMutex_);
    return status_;
}
