// The local data module: counters, key look-ups, switches, the terminal and
// the current store.
#include "tests/vitrine/support/vitrinetest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class VitrineDataModule : public VitrineTest {
protected:
    VitrineDataModule() { local.conectar(database.path()); }
};

TEST_F(VitrineDataModule, GerarSequenciaStepsACounterAndCreatesAMissingOneAsItsTableSays)
{
    exec("DELETE FROM TAB_AUXILIAR");
    exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (7, 'NUM_VERIF', 41)");

    EXPECT_EQ(local.GERAR_SEQUENCIA("NUM_VERIF"), 42);
    EXPECT_EQ(auxRow("NUM_VERIF")->value("SEQUENCIA").asInt64(), 42);

    EXPECT_EQ(local.GERAR_SEQUENCIA("NUM_TESTE"), 1);
    const auto created = auxRow("NUM_TESTE");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("NREG").asInt64(), 8);
    EXPECT_EQ(created->value("DESCRICAO").asString(), "NUMERO DA TAB. NUM_TESTE");
    EXPECT_EQ(created->value("VAL_RETORNO").asString(), "1");
    EXPECT_EQ(created->value("STATUS").asString(), "ADICIONAR");
    EXPECT_EQ(created->value("SEQUENCIA").asInt64(), 1);
    // No other counter is touched.
    EXPECT_EQ(auxRow("NUM_VERIF")->value("SEQUENCIA").asInt64(), 42);
    EXPECT_EQ(count("TAB_AUXILIAR"), 2);

    // A closed connection is attached again; one without a database fails.
    local.desconectar();
    EXPECT_EQ(local.GERAR_SEQUENCIA("NUM_VERIF"), 43);
    vitrine::TDMLocal semBanco;
    EXPECT_EQ(semBanco.GERAR_SEQUENCIA("NUM_VERIF"), 0);
}

TEST_F(VitrineDataModule, VerificarRegAnswersTheHighestKeyPlusOneOnlyForTheProgramsColumns)
{
    exec("DELETE FROM TAB_AUXILIAR");
    EXPECT_EQ(local.Verificar_Reg("NREG", "TAB_AUXILIAR"), 1);
    exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO) VALUES (12, 'X')");
    EXPECT_EQ(local.Verificar_Reg("nreg", "tab_auxiliar"), 13);
    EXPECT_THROW(local.Verificar_Reg("SENHA", "LOJAS"), std::invalid_argument);
    EXPECT_THROW(local.Verificar_Reg("NREG", "TAB_AUXILIAR; DROP TABLE MOV"), std::invalid_argument);
}

TEST_F(VitrineDataModule, ASwitchIsOnOnlyWhenItsStatusIsSim)
{
    setSwitch("ECOMMERCE4", "SIM");
    setSwitch("T_HAB_GOLM_WEB", "sim");
    setSwitch("T_HAB_REST_WEB", "NAO");
    EXPECT_EQ(local.Verificar_ConfTela("ECOMMERCE4"), "SIM");
    EXPECT_EQ(local.Verificar_ConfTela("T_HAB_GOLM_WEB"), "NAO");
    EXPECT_EQ(local.Verificar_ConfTela("T_HAB_REST_WEB"), "NAO");
    EXPECT_EQ(local.Verificar_ConfTela("SHIPP_ECOMMERCE"), "NAO");
}

TEST_F(VitrineDataModule, TheTerminalIsTheFirstByItsKey)
{
    EXPECT_EQ(local.enderecoTerminal(), "");
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO) VALUES (5, 'CAIXA 05', 'caixa5:/pdv/PDV.FDB')");
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO) VALUES (2, 'CAIXA 02', 'caixa2:/pdv/PDV.FDB')");
    EXPECT_EQ(local.enderecoTerminal(), "caixa2:/pdv/PDV.FDB");
}

TEST_F(VitrineDataModule, TheCurrentStoreIsItsLojasRow)
{
    exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST, DBASE, USUARIO, SENHA) "
         "VALUES (2, 'LOJA CENTRO', 'shop.example', 'loja2', 'golm', 'x9')");
    ASSERT_TRUE(local.posicionarLoja(2));
    EXPECT_EQ(local.QRLoja()->nome, "LOJA CENTRO");
    EXPECT_EQ(local.QRLoja()->HOST, "shop.example");
    EXPECT_EQ(local.QRLoja()->DBASE, "loja2");
    EXPECT_EQ(local.QRLoja()->USUARIO, "golm");
    EXPECT_EQ(local.QRLoja()->SENHA, "x9");
    EXPECT_FALSE(local.posicionarLoja(3));
    EXPECT_FALSE(local.QRLoja());
}

TEST_F(VitrineDataModule, ARunWorksOnTheStoreOfItsCodeOrOnEveryStoreWithAHost)
{
    exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST) VALUES (3, 'LOJA NORTE', 'norte.example')");
    exec("INSERT INTO LOJAS (COD_EMPRESA, NOME) VALUES (2, 'LOJA SEM SITE')");
    exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST) VALUES (1, 'LOJA CENTRO', 'shop.example')");
    auto nomes = [](const std::vector<vitrine::Loja> &lojas) {
        QStringList list;
        for (const vitrine::Loja &loja : lojas) list << loja.nome;
        return list;
    };
    EXPECT_EQ(nomes(local.lojasDe(" ")), QStringList({"LOJA CENTRO", "LOJA NORTE"}));
    EXPECT_EQ(nomes(local.lojasDe(" 2 ")), QStringList({"LOJA SEM SITE"}));
    EXPECT_TRUE(local.lojasDe("4").empty());
    EXPECT_EQ(local.loja(3)->HOST, "norte.example");
    EXPECT_FALSE(local.loja(4));
    EXPECT_FALSE(local.QRLoja()) << "reading a store does not position QRLoja";
}

}  // namespace
