#include "escriba/core/tools/restructure.h"

#include "escriba/core/datamodule/datamodule.h"
#include "tests/escriba/support/escribatest.h"

#include <gtest/gtest.h>

namespace {

class EscribaPatches : public EscribaTest {
protected:
    EscribaPatches() : EscribaTest(SintegraSchema::BeforePatches) { connect(); }

    // The names of the database's own objects of a kind, as a sorted list.
    QStringList names(const QString &sql)
    {
        QStringList found;
        for (const fb::Row &row : rowsSintegra(sql)) found << row.value(0).asString().trimmed();
        found.sort();
        return found;
    }
};

TEST_F(EscribaPatches, APrePatchDatabaseGetsEveryObjectOnceAndALaterRunChangesNothing)
{
    EXPECT_TRUE(escriba::restructureSintegra(dm));

    EXPECT_EQ(names("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESUMOD' "
                    "AND RDB$FIELD_NAME IN ('IMPSINTEGRA', 'NEQUIPCUPOM', 'CRO', 'MODELODOCF')"),
              (QStringList{"CRO", "IMPSINTEGRA", "MODELODOCF", "NEQUIPCUPOM"}));
    EXPECT_EQ(names("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CONFIMP' "
                    "AND RDB$FIELD_NAME = 'MAX_DESC_PERC'"),
              QStringList{"MAX_DESC_PERC"});
    EXPECT_EQ(names("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME LIKE 'TIPO%'"),
              (QStringList{"TIPO60D_NLANC_GEN", "TIPO60I_NLANC_GEN", "TIPO60R_NLANC_GEN", "TIPO75_NLANC_GEN"}));
    EXPECT_EQ(names("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME LIKE 'AI_TIPO%'"),
              (QStringList{"AI_TIPO60D_NLANC", "AI_TIPO60I_NLANC", "AI_TIPO60R_NLANC", "AI_TIPO75_NLANC"}));

    EXPECT_FALSE(escriba::restructureSintegra(dm)) << "every patch is there already";
}

TEST_F(EscribaPatches, ARowOfTheNewTablesWithoutNlancGetsTheGeneratorsNext)
{
    escriba::restructureSintegra(dm);
    execSintegra("SET GENERATOR TIPO60D_NLANC_GEN TO 41");
    execSintegra("INSERT INTO TIPO60D (DATAEMISSAO, CODIGOPRODUTO) VALUES (?, ?)", {QDate(2024, 3, 5), "789"});
    execSintegra("INSERT INTO TIPO60I (CODIGOPRODUTO) VALUES ('1')");

    EXPECT_EQ(rowsSintegra("SELECT NLANC FROM TIPO60D WHERE CODIGOPRODUTO = '789'").at(0).value(0).asInt64(), 42);
    EXPECT_EQ(rowsSintegra("SELECT NLANC FROM TIPO60I").at(0).value(0).asInt64(), 1);
}

TEST_F(EscribaPatches, WithoutASintegraDatabaseNothingIsPatched)
{
    setCaminhoSintegra({});
    connect();
    EXPECT_FALSE(escriba::restructureSintegra(dm));
}

TEST_F(EscribaPatches, TheSuitesOneChangeAddsItsColumnOrFailsInSilence)
{
    escriba::restructureSuite(dm);  // the suite has no CONFIMP

    exec("CREATE DOMAIN T_VL_TODOS AS NUMERIC(18,4)");
    exec("CREATE TABLE CONFIMP (NSERIEECF CHAR(20))");
    escriba::restructureSuite(dm);
    escriba::restructureSuite(dm);
    EXPECT_EQ(row("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CONFIMP' "
                  "AND RDB$FIELD_NAME = 'MAX_DESC_PERC'")
                  ->value(0)
                  .asInt64(),
              1);
}

}  // namespace
