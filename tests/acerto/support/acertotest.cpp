#include "tests/acerto/support/acertotest.h"

#include "acerto/core/program/state.h"

AcertoTest::AcertoTest(std::optional<QDateTime> now) : SuiteDbTest(now)
{
    dm.attach(database.params());
}

AcertoTest::~AcertoTest()
{
    acerto::resetState();
}
