// Keeping the generators of the shared tables in step with their keys.
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

namespace {

struct TableCase {
    const char *table;
    const char *keyColumn;
    const char *generator;
    const char *marker;
};

class GeneratorOfTable : public DavTest, public ::testing::WithParamInterface<TableCase> {
protected:
    QString table() const { return QString::fromLatin1(GetParam().table); }
    QString gen() const { return QString::fromLatin1(GetParam().generator); }
    void insertKey(int key)
    {
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table(), QString::fromLatin1(GetParam().keyColumn)),
             {int64_t{key}});
    }
};

TEST_P(GeneratorOfTable, FollowsTheHighestKeyPlusOneOnRequest)
{
    insertKey(100);
    insertKey(37);
    EXPECT_EQ(dm.SETAR_GENERATOR(table(), QStringLiteral("N")), 100);
    EXPECT_EQ(generator(gen()), 100);
    EXPECT_EQ(dav::vPosicao, QString::fromLatin1(GetParam().marker));
    EXPECT_EQ(dm.SETAR_GENERATOR(table(), QStringLiteral("S")), 101);
    EXPECT_EQ(generator(gen()), 101);
}

TEST_P(GeneratorOfTable, IsNeverMovedBack)
{
    insertKey(100);
    setGenerator(gen(), 500);
    EXPECT_EQ(dm.SETAR_GENERATOR(table(), QStringLiteral("S")), 101);
    EXPECT_EQ(generator(gen()), 500);
}

INSTANTIATE_TEST_SUITE_P(Tables, GeneratorOfTable,
                         ::testing::Values(TableCase{"MOV", "NUMERO", "MOV_NUMERO_GEN", "POS544"},
                                           TableCase{"MOVPROD", "CODLANC", "MOVPROD_CODLANC_GEN", "POS577"},
                                           TableCase{"ES", "CONTREG", "ES_CONTREG_GEN", "POS605"},
                                           TableCase{"AUDITO", "NREQ", "AUDITO_NREQ_GEN", "Pos632"},
                                           TableCase{"PARCELAS", "NREG", "PARCELAS_NREG_GEN", "Pos705"},
                                           TableCase{"FORPGTO", "NREG", "FORPGTO_NREG_GEN", "POS710"}),
                         [](const auto &info) { return std::string(info.param.table); });

using Generators = DavTest;

TEST_F(Generators, MovAlsoSetsTheDavNumber)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (100)"));
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("MOV"), QStringLiteral("S")), 101);
    EXPECT_EQ(dav::vNumDAV, 101);
    dm.SETAR_GENERATOR(QStringLiteral("MOV"), QStringLiteral("N"));
    EXPECT_EQ(dav::vNumDAV, 100);
}

TEST_F(Generators, ReceivablesDrawOneKeyOnEveryCallAndCatchUpOnlyWhenBehind)
{
    exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (5)"));
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 10);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("N")), 0);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("S")), 0);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 12);

    exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (50)"));
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("S")), 51);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 51);
}

TEST_F(Generators, OtherTablesTouchNothing)
{
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO) VALUES (4)"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (9)"));
    dav::vPosicao = QStringLiteral("antes");
    for (const char *table : {"ERROS", "CHEQUE_PRE", "PRODUTO", "", "mov", "Contrec"})
        EXPECT_EQ(dm.SETAR_GENERATOR(QString::fromLatin1(table), QStringLiteral("S")), 0) << table;
    EXPECT_EQ(dav::vPosicao, "antes");
    EXPECT_EQ(generator(QStringLiteral("CHEQUE_PRE_CODIGO_GEN")), 0);
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 0);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 0);
    EXPECT_EQ(dav::vNumDAV, 0);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 0);
}

TEST_F(Generators, AFailedReadIsLoggedAndAnswersZero)
{
    exec(QStringLiteral("DROP TABLE AUDITO"));
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("AUDITO"), QStringLiteral("N")), 0);
    const auto logged = row(QStringLiteral("SELECT POSICAO_FONTE, MSN, CODCLI, CODFUNC FROM ERROS"));
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->value("POSICAO_FONTE").asString(), "Pos632");
    EXPECT_TRUE(logged->value("MSN").asString().startsWith("SELECT MAX(NREQ) FROM AUDITO  ")) << logged->value("MSN").asString().toStdString();
    EXPECT_TRUE(dialogs->shown().empty());
}

class Resynchronisation : public DavTest {
protected:
    Resynchronisation()
    {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (100)"));
        exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC) VALUES (40)"));
        exec(QStringLiteral("INSERT INTO ES (CONTREG) VALUES (30)"));
        exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (20)"));
        exec(QStringLiteral("INSERT INTO FORPGTO (NREG) VALUES (7)"));
        setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 5);
        setGenerator(QStringLiteral("FORPGTO_NREG_GEN"), 90);
        dav::vNumDAV = 100;
    }
};

TEST_F(Resynchronisation, RaisesEveryGeneratorToItsTable)
{
    dm.SETAR_GENERATOR_();
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 100);
    EXPECT_EQ(generator(QStringLiteral("MOVPROD_CODLANC_GEN")), 40);
    EXPECT_EQ(generator(QStringLiteral("ES_CONTREG_GEN")), 30);
    EXPECT_EQ(generator(QStringLiteral("CHEQUE_PRE_CODIGO_GEN")), 0);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 20);
    EXPECT_EQ(generator(QStringLiteral("PARCELAS_NREG_GEN")), 0);
    EXPECT_EQ(generator(QStringLiteral("FORPGTO_NREG_GEN")), 90);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 0);
}

TEST_F(Resynchronisation, LeavesMovAloneForAnOpenDavTakenOver)
{
    dav::vDAVAberto = QStringLiteral("Aberto");
    dm.SETAR_GENERATOR_();
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 0);
    EXPECT_EQ(generator(QStringLiteral("MOVPROD_CODLANC_GEN")), 40);
}

}  // namespace
