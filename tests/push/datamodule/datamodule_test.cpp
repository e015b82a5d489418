#include "push/core/datamodule/datamodule.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"

#include "tests/push/support/push_fixture.h"

#include <gtest/gtest.h>

namespace {

class TDMTest : public PushTest {
protected:
    TDMTest() { EXPECT_EQ(dm.ConectarGOLM(database.path()), QString()); }

    push::TDM dm;
};

TEST_F(TDMTest, TabAuxiliarReadsTheCounterOfNumDavAndTheValueOfOtherRows)
{
    setUpCompany(db(), QStringLiteral("111"), QStringLiteral("LOJA"), 42, QStringLiteral("40"));
    const QString buscar = QStringLiteral("BUSCAR");
    EXPECT_EQ(dm.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("NUM_DAV"), {}, {}, buscar), QStringLiteral("42"));
    EXPECT_EQ(dm.LerTabAuxiliar(QStringLiteral("NUM_DAV")), QStringLiteral("42"));
    EXPECT_EQ(dm.LerTabAuxiliar(QStringLiteral("AG_ULTDAV_PROCESS")), QStringLiteral("40"));
    EXPECT_EQ(dm.LerTabAuxiliar(QStringLiteral("NAO_EXISTE")), QString());

    dm.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("AG_ULTDAV_PROCESS"), {}, QStringLiteral("42"),
                                     QStringLiteral("UPDATE"));
    dm.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("NAO_EXISTE"), {}, QStringLiteral("1"), QStringLiteral("UPDATE"));
    EXPECT_EQ(dm.LerTabAuxiliar(QStringLiteral("AG_ULTDAV_PROCESS")), QStringLiteral("42"));
    EXPECT_FALSE(auxRow(QStringLiteral("NAO_EXISTE"))) << "an update creates no row";

    dm.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("AG_NOVA"), QStringLiteral("DESCRICAO"), QStringLiteral("0"),
                                     QStringLiteral("ADICIONAR"));
    const auto novo = auxRow(QStringLiteral("AG_NOVA"));
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->value("NREG").asInt64(), 4);
    EXPECT_EQ(novo->value("DESCRICAO").asString(), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(novo->value("VAL_RETORNO").asString(), QStringLiteral("0"));
    EXPECT_EQ(novo->value("STATUS").asString(), QStringLiteral("ADICIONAR"));
    EXPECT_TRUE(novo->value("SEQUENCIA").isNull());
    EXPECT_TRUE(logMessages().isEmpty());
}

TEST_F(TDMTest, AFailedTabAuxiliarOperationIsLoggedAndAnswersEmpty)
{
    dm.Desconectar();
    EXPECT_EQ(dm.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("NUM_DAV"), {}, {}, QStringLiteral("BUSCAR")), QString());
    EXPECT_EQ(dm.LerTabAuxiliar(QStringLiteral("NUM_DAV")), QString());
    EXPECT_EQ(logMessages(), QStringList({"Exception: Bucar_Gravar_tabAuxiliarLeIni"}));
}

TEST_F(TDMTest, KeyLookUpAndSwitches)
{
    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("NREG"), QStringLiteral("TAB_AUXILIAR")), 1);
    setUpCompany(db(), QStringLiteral("111"), QStringLiteral("LOJA"), 1);
    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("nreg"), QStringLiteral("tab_auxiliar")), 2);
    EXPECT_THROW(dm.Verificar_Reg(QStringLiteral("CODIGO"), QStringLiteral("EMPRESA")), std::invalid_argument);

    setSwitch(QStringLiteral("GESTAO_NFCE"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("OUTRA"), QStringLiteral("sim"));
    EXPECT_EQ(dm.Verificar_ConfTela(QStringLiteral("GESTAO_NFCE")), QStringLiteral("SIM"));
    EXPECT_EQ(dm.Verificar_ConfTela(QStringLiteral("OUTRA")), QStringLiteral("NAO"));
    EXPECT_EQ(dm.Verificar_ConfTela(QStringLiteral("SEM_LINHA")), QStringLiteral("NAO"));
}

TEST_F(TDMTest, APostNotTakenIsLoggedWithItsEndpointAndReason)
{
    push::Envelope envelope;
    envelope.add(push::Item().add("cnpj", QStringLiteral("111")));
    EXPECT_TRUE(dm.Postar(push::endpoints::ContasPagar, envelope));
    service.refuse(push::endpoints::ContasReceber);
    EXPECT_FALSE(dm.Postar(push::endpoints::ContasReceber, envelope));

    ASSERT_EQ(service.posts().size(), 1u);
    EXPECT_EQ(service.posts()[0].endpoint, QStringLiteral("post_contas_pagar.php?funcao=post_pagar"));
    EXPECT_EQ(service.posts()[0].file, QStringLiteral(R"({"Dados":[{"cnpj":"111"}]})"));
    EXPECT_EQ(logMessages(), QStringList({"Falha no envio post_contas_receber.php?funcao=post_receber: "
                                          "HTTP 500 Internal Server Error"}));
    EXPECT_EQ(dm.GetInfor(service.host() + QStringLiteral("/apimobile/post/x.php"), QStringLiteral("{}"),
                          QStringLiteral("POST")),
              QString());
}

TEST_F(TDMTest, WithoutAServerConfiguredAPostIsLoggedAsSuch)
{
    root.writeFile(QStringLiteral("servicogolm.ini"), "[ServicoGOLM]\r\nServidor=\r\n");
    push::Envelope envelope;
    envelope.add(push::Item().add("cnpj", QStringLiteral("111")));
    EXPECT_FALSE(dm.Postar(push::endpoints::Empresa, envelope));
    EXPECT_EQ(logMessages(), QStringList({"Falha no envio post_empresa.php?funcao=post_emp: servidor não configurado "
                                          "(servicogolm.ini [ServicoGOLM] Servidor)"}));
    EXPECT_TRUE(service.posts().empty());
}

TEST_F(TDMTest, TheSettingsFiles)
{
    setConf(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), QStringLiteral("srv:/dados/golm.fdb"));
    root.writeFile(QStringLiteral("Mensageiro.ini"), "[CONFIG]\r\nHabilitar_log=S\r\n");
    EXPECT_EQ(dm.LeIni(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados")), QStringLiteral("srv:/dados/golm.fdb"));
    EXPECT_EQ(dm.LeIni(QStringLiteral("DADOS"), QStringLiteral("Falta"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(dm.LeIni_Mensageiro(QStringLiteral("CONFIG"), QStringLiteral("Habilitar_log")), QStringLiteral("S"));
    dm.GravarINI_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria"), QStringLiteral("05.03.2026"));
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria")), QStringLiteral("05.03.2026"));
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("Servidor")), service.host())
        << "the writer keeps the other keys";
}

}  // namespace
