#include "escriba/core/sintegra/zerofill.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "tests/escriba/support/filetest.h"

#include <gtest/gtest.h>

namespace {

const QStringList kAmounts{"VICMSDESON",   "VFCPST",         "FRETE_IT",  "FRETE",    "IPI",    "DESCONTO",
                           "RATEIO_OUTDESP", "RATEIO_SEGURO", "VIPIDEVOL", "VALOR_ICMSUB", "DESCONTO_VALOR",
                           "IPI_IT",       "BCI_IT",         "VRICMS_IT", "BASE_ICMSUB", "ICMS", "RATEIO_ISENTO"};

class SintegraZeroFill : public EscribaFileTest {
protected:
    // The amounts of an invoice item, "null" for an empty one.
    QStringList amountsOf(int nlanc, const QStringList &columns = kAmounts)
    {
        const fb::Row item = *row("SELECT " + columns.join(", ") + " FROM LANCNF2 WHERE NLANC = ?", {nlanc});
        QStringList amounts;
        for (const QString &column : columns) {
            const fb::Value &amount = item.value(column);
            amounts << (amount.isNull() ? QStringLiteral("null") : text::CurrToStr(amount.asCurrency()));
        }
        return amounts;
    }
};

TEST_F(SintegraZeroFill, GerarFirstSetsEveryEmptyAmountOfTheInvoiceItemsToZero)
{
    loadMonth();
    exec("INSERT INTO LANCNF2 (NLANC, BCI_IT) VALUES (1, 7.5)");
    exec("INSERT INTO LANCNF2 (NLANC) VALUES (2)");

    generate(march2024MasterOnly());

    QStringList first(kAmounts.size(), "0");
    first[kAmounts.indexOf("BCI_IT")] = "7,5";
    EXPECT_EQ(amountsOf(1), first);
    EXPECT_EQ(amountsOf(2), QStringList(kAmounts.size(), "0"));
    EXPECT_EQ(view.statuses.mid(0, 3),
              (QStringList{"Aguarde Processando...", "", "Preparando para gerar SINTEGRA..."}));
}

TEST_F(SintegraZeroFill, AColumnTheDatabaseLacksIsSkippedAndTheOthersStillRun)
{
    exec("ALTER TABLE LANCNF2 DROP IPI");
    exec("INSERT INTO LANCNF2 (NLANC) VALUES (1)");

    escriba::SetarCampoZero(dm, view);

    QStringList others = kAmounts;
    others.removeAll("IPI");
    EXPECT_EQ(amountsOf(1, others), QStringList(others.size(), "0"));
}

TEST_F(SintegraZeroFill, AnItemHeldOpenAtAnotherDeskFailsOnlyAfterItsTries)
{
    exec("INSERT INTO LANCNF2 (NLANC) VALUES (1)");
    fb::Transaction other(db());
    fb::execute(other, "UPDATE LANCNF2 SET BCI_IT = 1 WHERE NLANC = 1");

    try {
        escriba::SetarCampoZero(dm, view);
        ADD_FAILURE() << "the held item was overwritten or waited for";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    other.rollback();
}

}  // namespace
