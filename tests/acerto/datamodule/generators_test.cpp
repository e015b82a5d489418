// The generators of the shared tables as the Acerto program resynchronises them.
#include "tests/acerto/support/acertotest.h"

#include <gtest/gtest.h>

namespace {

using Generators = AcertoTest;

TEST_F(Generators, FollowTheHighestKeyPlusOneOnRequest)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (120)"));
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("MOV"), QStringLiteral("N")), 120);
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 120);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("MOV"), QStringLiteral("S")), 121);
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 121);
}

TEST_F(Generators, AGeneratorAheadStaysWhereItIs)
{
    exec(QStringLiteral("INSERT INTO FORPGTO (NREG) VALUES (100)"));
    setGenerator(QStringLiteral("FORPGTO_NREG_GEN"), 500);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("FORPGTO"), QStringLiteral("S")), 101);
    EXPECT_EQ(generator(QStringLiteral("FORPGTO_NREG_GEN")), 500);
}

TEST_F(Generators, ReceivablesDrawOneKeyAndCatchUpOnlyWhenBehind)
{
    exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (480)"));
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 500);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QString()), 0);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 501);

    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 10);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("S")), 481);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 481);
}

TEST_F(Generators, OtherTablesAndFailuresAnswerZeroInSilence)
{
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO) VALUES (4)"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (9)"));
    for (const char *table : {"ERROS", "CHEQUE_PRE", "LANCFUNC", "mov", ""})
        EXPECT_EQ(dm.SETAR_GENERATOR(QString::fromLatin1(table), QStringLiteral("S")), 0) << table;
    EXPECT_EQ(generator(QStringLiteral("CHEQUE_PRE_CODIGO_GEN")), 0);
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 0);

    exec(QStringLiteral("DROP TABLE AUDITO"));
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("AUDITO"), QStringLiteral("N")), 0);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 0);
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
