// The look-ups that grow with the tables read through their indexes: the
// plans the server chose for the statements the program runs.
#include "dav/core/opendavs/opendavs.h"
#include "dav/core/products/productsearch.h"
#include "platform/fb/statement.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

namespace {

using Criterio = dav::OpenDavFilter::Criterio;

class LookUpPlans : public FirebirdTest {
protected:
    QStringList plan(const QString &sql) { return fb::Statement(db(), sql).plan().split(u'\n', Qt::SkipEmptyParts); }
};

TEST_F(LookUpPlans, OpenDavsOfACustomerAnEmployeeOrTodayReadOnlyTheirIndexesRows)
{
    const QDate today(2026, 3, 5);
    struct Case {
        const char *name;
        dav::OpenDavFilter filter;
        const char *plan;
    } cases[] = {
        {"a customer's code", {Criterio::Cliente, QStringLiteral("15")}, "PLAN SORT (M INDEX (IX_MOV_ABERTO_CODC))"},
        {"an employee's code", {Criterio::Funcionario, QStringLiteral("3")},
         "PLAN SORT (M INDEX (IX_MOV_ABERTO_CODFUNC))"},
        {"today's DAVs waiting for the cash desk", {Criterio::NumDav, QString()},
         "PLAN SORT (M INDEX (IX_MOV_DATAMOV))"},
        {"today's open DAVs", {Criterio::Cliente, QString()}, "PLAN SORT (M INDEX (IX_MOV_DATAMOV))"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plan(dav::openDavSearch(c.filter, today).sql), QStringList{QString::fromLatin1(c.plan)}) << c.name;
}

TEST_F(LookUpPlans, TheBeginsWithSearchMergesARangeOfEachColumnsIndex)
{
    EXPECT_EQ(plan(dav::activeProductsQuery(QStringLiteral("para"), dav::ProductTextSearch::StartsWith).sql),
              QStringList({QStringLiteral("PLAN SORT (PELOS_CODIGOS P INDEX (IX_PRODUTO_REFERENCIA, "
                                          "IX_PRODUTO_NFABRICA))"),
                           QStringLiteral("PLAN (P INDEX (IX_PRODUTO_REFERENCIA, IX_PRODUTO_NFABRICA))"),
                           QStringLiteral("PLAN (P ORDER IX_PRODUTO_DESCRICAO)")}));
    EXPECT_EQ(plan(dav::activeProductsQuery(QStringLiteral("para"), dav::ProductTextSearch::StartsWithDescOrRef).sql),
              QStringList({QStringLiteral("PLAN SORT (PELOS_CODIGOS P INDEX (IX_PRODUTO_REFERENCIA))"),
                           QStringLiteral("PLAN (P INDEX (IX_PRODUTO_REFERENCIA))"),
                           QStringLiteral("PLAN (P ORDER IX_PRODUTO_DESCRICAO)")}));
}

}  // namespace
