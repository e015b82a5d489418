// The data module on a private copy of the suite database: named values and
// counters of TAB_AUXILIAR, the generator resync, the highest DAV, the
// order look-up, the log file and a lost connection.
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/program/trace.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/caravela/support/caravelatest.h"
#include "tests/support/fb_server.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using caravela::TDM;

const QDateTime kAgora(QDate(2024, 5, 10), QTime(14, 22, 5));

class DataModule : public CaravelaTest {
protected:
    DataModule() : CaravelaTest(kAgora) {}

    QString buscar(const QString &titulo, const QString &descricao, const QString &padrao)
    {
        QString resultado = QStringLiteral("não lido");
        dm.Verif_TabAuxiliar(titulo, descricao, resultado, QStringLiteral("BUSCAR"), padrao);
        return resultado;
    }
    int64_t highestNreg() { return row(QStringLiteral("SELECT MAX(NREG) FROM TAB_AUXILIAR"))->value(0).asInt64(); }
};

TEST_F(DataModule, ReadingAMissingValueCreatesItsRowAndAnswersZero)
{
    const int64_t before = highestNreg();
    EXPECT_EQ(buscar(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("ATUALIZAÇÃO PEDIDO FV"), {}),
              QStringLiteral("0"));
    auto created = auxRow(QStringLiteral("FV_DTSIC_PEDIDO"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("NREG").asInt64(), before + 1);
    EXPECT_EQ(created->value("DESCRICAO").asString(), QStringLiteral("ATUALIZAÇÃO PEDIDO FV"));
    EXPECT_EQ(created->value("VAL_RETORNO").asString(), QString());
    EXPECT_EQ(created->value("STATUS").asString(), QStringLiteral("BUSCAR"));

    EXPECT_EQ(buscar(QStringLiteral("DT_ULTGOLM_CLI"), QStringLiteral("ULTIMA"), QStringLiteral("01.01.1001 01:00:00")),
              QStringLiteral("0"))
        << "the first read answers 0 even with a default";
    EXPECT_EQ(buscar(QStringLiteral("DT_ULTGOLM_CLI"), QStringLiteral("ULTIMA"), {}),
              QStringLiteral("01.01.1001 01:00:00"));

    setAux(QStringLiteral("FV_DTSIC_CLIENTE"), {});
    EXPECT_EQ(buscar(QStringLiteral("FV_DTSIC_CLIENTE"), {}, {}), QStringLiteral("0")) << "an empty value reads 0";
}

TEST_F(DataModule, StoringAValueUpdatesOrCreatesItsRow)
{
    setAux(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("2024-05-01 08:00:00"));
    QString untouched = QStringLiteral("intacto");
    dm.Verif_TabAuxiliar(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("OUTRA"), untouched,
                         QStringLiteral("ADICIONAR"), QStringLiteral("2024-05-10 14:22:05"));
    dm.Verif_TabAuxiliar(QStringLiteral("FV_DTSIC_PRODUTO"), QStringLiteral("ATUALIZAÇÃO PRODUTO FV"), untouched,
                         QStringLiteral("ADICIONAR"), QStringLiteral("01.01.2025 00:00:00"));

    EXPECT_EQ(untouched, QStringLiteral("intacto"));
    const auto updated = auxRow(QStringLiteral("FV_DTSIC_PEDIDO"));
    EXPECT_EQ(updated->value("VAL_RETORNO").asString(), QStringLiteral("2024-05-10 14:22:05"));
    EXPECT_EQ(updated->value("DESCRICAO").asString(), QStringLiteral("DA SUITE"));
    const auto created = auxRow(QStringLiteral("FV_DTSIC_PRODUTO"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("VAL_RETORNO").asString(), QStringLiteral("01.01.2025 00:00:00"));
    EXPECT_EQ(created->value("DESCRICAO").asString(), QStringLiteral("ATUALIZAÇÃO PRODUTO FV"));
    EXPECT_EQ(created->value("STATUS").asString(), QStringLiteral("ADICIONAR"));
    EXPECT_EQ(bridge.traced(), QStringList()) << "logging is not ticked";
}

TEST_F(DataModule, ValueTracesFollowTheLogBoxAndFailuresAreTracedAlways)
{
    caravela::setLogHabilitado(true);
    QString resultado;
    dm.Verif_TabAuxiliar(QStringLiteral("FV_DTSIC_CLIENTE"), {}, resultado, QStringLiteral("ADICIONAR"),
                         QStringLiteral("x"));
    buscar(QStringLiteral("FV_DTSIC_CLIENTE"), {}, {});
    caravela::setLogHabilitado(false);
    resultado = QStringLiteral("intacto");
    dm.Verif_TabAuxiliar(QString(31, u'T'), {}, resultado, QStringLiteral("BUSCAR"), {});

    EXPECT_EQ(resultado, QStringLiteral("intacto"));
    const QStringList traced = bridge.traced();
    ASSERT_EQ(traced.size(), 2);
    EXPECT_EQ(traced[0], QStringLiteral("10/05/2024 14:22:05 Entrou no Verif_TabAuxiliar"));
    // Run together, as the lines of the steps that do not start with a blank.
    EXPECT_TRUE(traced[1].startsWith(QStringLiteral("10/05/2024 14:22:05Verif_TabAuxiliar "))) << traced[1].toStdString();
    const QStringList log = BridgeEnvironment::logLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("10/05/2024 14:22:05 : Entrou Verif_TabAuxiliar"));
    EXPECT_EQ(log[1], QStringLiteral("10/05/2024 14:22:05 : ") + traced[1].mid(19));
}

TEST_F(DataModule, ACounterStepsAndAnswersInOneGo)
{
    setAux(QStringLiteral("NUM_DAV"), QStringLiteral("41"), 41);
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_DAV")), 42);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("SEQUENCIA").asInt64(), 42);

    dm.ATUALIZAR_SEQUENCIA(QStringLiteral("NUM_DAV"), QStringLiteral("499"));
    EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("SEQUENCIA").asInt64(), 499);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("VAL_RETORNO").asString(), QStringLiteral("499"));

    TDM unattached;
    EXPECT_EQ(unattached.GERAR_SEQUENCIA(QStringLiteral("NUM_DAV")), 0) << "any failure answers 0";
}

TEST_F(DataModule, ANewCounterStartsAtOneAndRaisesTheReceivablesCounterAndGenerator)
{
    for (int contlanc : {12, 57})
        exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (?)"), {int64_t{contlanc}});
    setAux(QStringLiteral("NUM_CONTREC"), QStringLiteral("10"), 10);
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 5);

    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_MOVPROD")), 1);
    const auto created = auxRow(QStringLiteral("NUM_MOVPROD"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("DESCRICAO").asString(), QStringLiteral("NUMERO DA TAB. NUM_MOVPROD"));
    EXPECT_EQ(created->value("STATUS").asString(), QStringLiteral("ADICIONAR"));
    EXPECT_EQ(created->value("SEQUENCIA").asInt64(), 1);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_CONTREC"))->value("SEQUENCIA").asInt64(), 57);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 57);
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_MOVPROD")), 2);
}

TEST_F(DataModule, TheReceivablesCounterAndGeneratorAreNeverSetBack)
{
    exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (57)"));
    setAux(QStringLiteral("NUM_CONTREC"), QStringLiteral("90"), 90);
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 100);

    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_MOVPROD")), 1);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_CONTREC"))->value("SEQUENCIA").asInt64(), 90);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 100);

    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("N")), 57);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("S")), 58);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 100);
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 3);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("N")), 57);
    EXPECT_EQ(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 57);
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("PRODUTO"), QStringLiteral("N")), 0);
}

TEST_F(DataModule, KeysAndLookUps)
{
    EXPECT_EQ(dm.ULTIMAVENDA_MOV(), 0);
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (480, 9001)"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (12)"));
    EXPECT_EQ(dm.ULTIMAVENDA_MOV(), 480);

    const QString mov = QStringLiteral("mov");
    const QString campo = QStringLiteral("NDAV_FVENDA");
    EXPECT_EQ(dm.ValorCampo(mov, campo, campo, int64_t{9001}), QStringLiteral("9001"));
    EXPECT_EQ(dm.ValorCampo(mov, campo, campo, int64_t{9002}), QString());
    EXPECT_THROW(dm.ValorCampo(QStringLiteral("MOV"), QStringLiteral("NUMERO"), campo, int64_t{1}),
                 std::invalid_argument);
    TDM unattached;
    EXPECT_EQ(unattached.ValorCampo(mov, campo, campo, fb::Value()), QString()) << "no value, no query";

    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("nreg"), QStringLiteral("tab_auxiliar")), highestNreg() + 1);
    EXPECT_THROW(dm.Verificar_Reg(QStringLiteral("NUMERO"), QStringLiteral("MOV")), std::invalid_argument);
}

TEST_F(DataModule, TheLogGoesIntoAnExistingLogsFolderOnly)
{
    TDM::doSaveLog(QStringLiteral("- DAV: 501 Pedido: 77"));
    EXPECT_EQ(BridgeEnvironment::logLines(), QStringList{QStringLiteral("10/05/2024 14:22:05 : - DAV: 501 Pedido: 77")});

    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("Logs"))).removeRecursively());
    TDM::doSaveLog(QStringLiteral("sem pasta"));
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("Logs")))) << "the folder is not made";
}

TEST(DataModuleServer, ALostConnectionIsMadeAgainBeforeTheNextWork)
{
    TempGolmRoot root;
    OwnServer server;
    TempDatabase file;
    TDM dm;
    dm.attach(server.params(file.path()));
    ASSERT_EQ(dm.ULTIMAVENDA_MOV(), 0);

    server.halt();
    server.resume();
    EXPECT_THROW(dm.ULTIMAVENDA_MOV(), fb::Error);
    dm.ConectarBanco();
    EXPECT_EQ(dm.ULTIMAVENDA_MOV(), 0) << "attached again";
    dm.ConectarBanco();
    EXPECT_TRUE(dm.Conectado());
}

}  // namespace
