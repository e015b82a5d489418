// The customers registered in the field becoming CLIENTES rows, against
// the fake field-sales service on a private suite database: the rows as
// stored, the codes sent back, a customer already there, and failures.
#include "caravela/core/customers/newcustomers.h"
#include "caravela/core/program/state.h"
#include "tests/caravela/support/caravelatest.h"

#include <gtest/gtest.h>

namespace {

using namespace caravela;

const QDateTime kAgora(QDate(2024, 5, 10), QTime(14, 22, 5));

const char *const kColumns =
    "CODE, NOME, RAZSOCIAL, CPF, RG, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, NUM_END, TELEFONE, FAX, EMAIL, "
    "NOMECONTATO, REFCOMERCIAL1, REFCOMERCIAL2, CODFUNC, CODLOCAL, BLOQUEAR, DATACADASTRO";

class NewCustomers : public CaravelaTest {
protected:
    NewCustomers() : CaravelaTest(kAgora)
    {
        BridgeEnvironment::useServer(server);
        vIdEmpresa = FakeFieldSales::kEmpresa;
        exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (40, 'CLIENTE DA LOJA')"));
    }

    // The customer's row by its code, every column written, as text.
    QStringList customer(int64_t codigo)
    {
        const auto found =
            row(QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = ?").arg(QLatin1String(kColumns)), {codigo});
        if (!found) return {};
        QStringList values;
        for (int c = 0; c < 20; ++c)
            values << (found->value(c).isNull() ? QStringLiteral("<null>") : found->value(c).asString());
        values << found->value(20).asDate().toString(Qt::ISODate);
        return values;
    }
    // idcli=codcli of every up_cod_cliente asked.
    QStringList codesSentBack() const
    {
        QStringList sent;
        for (const RecordedRequest &r : server.requests(QStringLiteral("up_cod_cliente"))) {
            EXPECT_EQ(r.params.at(QStringLiteral("codemp")), FakeFieldSales::kEmpresa);
            sent << r.params.at(QStringLiteral("idcli")) + u'=' + r.params.at(QStringLiteral("codcli"));
        }
        return sent;
    }

    FakeFieldSales server;
};

TEST_F(NewCustomers, BecomeRowsUnderNewCodesThatGoBackToTheField)
{
    server.addCustomer({.id = QStringLiteral("901"),
                        .razaoSocial = QStringLiteral("Mercado São José Ltda"),
                        .nomeFantasia = QStringLiteral("São José"),
                        .cnpj = QStringLiteral("12.345.678/0001-95"),
                        .ie = QStringLiteral("110.042.490.114"),
                        .endereco = QStringLiteral("Rua das Flores"),
                        .bairro = QStringLiteral("Centro"),
                        .cidade = QStringLiteral("São Paulo"),
                        .cep = QStringLiteral("01310-100"),
                        .uf = QStringLiteral("sp"),
                        .numero = QStringLiteral("120 A"),
                        .whatsapp = QStringLiteral("(11) 98765-4321"),
                        .telefone = QStringLiteral("11 3333-4444"),
                        .emailEmpresarial = QStringLiteral("Compras@Mercado.COM.br"),
                        .respEmpresa = QStringLiteral("Ana"),
                        .observacao = QStringLiteral("cliente novo"),
                        .idUsuario = QStringLiteral("V07")});
    server.addCustomer({.id = QStringLiteral("902"),
                        .razaoSocial = QStringLiteral("NULL"),
                        .nomeFantasia = QStringLiteral("bar do zé"),
                        .cnpj = QStringLiteral("123.456.789-09"),
                        .emailEmpresarial = QStringLiteral("null"),
                        .respEmpresa = QStringLiteral("---"),
                        .observacao = QStringLiteral("---"),
                        .idUsuario = QStringLiteral("")});

    BuscarClientesNovos(dm);

    EXPECT_EQ(customer(41), (QStringList{"901", "SÃO JOSÉ", "MERCADO SÃO JOSÉ LTDA", "12345678000195", "110042490114",
                                         "RUA DAS FLORES", "CENTRO", "SÃO PAULO", "01310100", "SP", "120",
                                         "11987654321", "1133334444", "compras@mercado.com.br", "ANA", "CLIENTE NOVO",
                                         "CADASTRADO PELO FV", "7", "1", "NORMAL", "2024-05-10"}));
    EXPECT_EQ(customer(42), (QStringList{"902", "BAR DO ZÉ", "", "12345678909", "", "", "", "", "", "", "", "", "",
                                         "", "", "", "CADASTRADO PELO FV", "<null>", "1", "NORMAL", "2024-05-10"}));
    EXPECT_EQ(codesSentBack(), (QStringList{"901=41", "902=42"}));
    EXPECT_EQ(bridge.tracedTexts(), (QStringList{" - Verificando Novos Clientes...",
                                     " - Novo Cliente Cadastrado: 901-MERCADO SÃO JOSÉ LTDA - SÃO JOSÉ",
                                     " - Novo Cliente Cadastrado: 902- - BAR DO ZÉ"}));
    EXPECT_EQ(statusTexts(), (QStringList{"Aguarde, cadastrando Novo(s) Cliente(s)...", ""}));

    BuscarClientesNovos(dm);
    EXPECT_EQ(count(QStringLiteral("CLIENTES")), 3) << "reported back: no longer new";
}

TEST_F(NewCustomers, OneAlreadyThereIsOnlyReportedBackUnderItsCode)
{
    exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, CODE) VALUES (7, 'JÁ CADASTRADO', '901')"));
    server.addCustomer({.id = QStringLiteral("901"), .razaoSocial = QStringLiteral("OUTRO NOME")});

    BuscarClientesNovos(dm);

    EXPECT_EQ(count(QStringLiteral("CLIENTES")), 2);
    EXPECT_EQ(codesSentBack(), QStringList{QStringLiteral("901=7")});
    EXPECT_EQ(bridge.tracedTexts(), QStringList{QStringLiteral(" - Verificando Novos Clientes...")});
}

TEST_F(NewCustomers, EachTakesOnlyItsOwnMembers)
{
    server.answerWith(QStringLiteral("get_cli_novo"),
                      R"([{"id":"901","razao_social":"PRIMEIRO","email_empresarial":"a@b.com","cep":"01310-100","ativo":"1"},)"
                      R"({"id":"902","razao_social":"SEGUNDO","ativo":"1"},)"
                      R"({"id":"903","razao_social":"SEM FIM"}])");
    BuscarClientesNovos(dm);

    const auto second = row(QStringLiteral("SELECT EMAIL, CEP, NOME FROM CLIENTES WHERE CODE = '902'"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->value(0).asString(), QString()) << "not the first customer's e-mail";
    EXPECT_EQ(second->value(1).asString(), QString());
    EXPECT_EQ(codesSentBack(), (QStringList{"901=41", "902=42"})) << "a customer without \"ativo\" is incomplete";
}

TEST_F(NewCustomers, OneThatFailsIsToldAndTheNextGoesOn)
{
    server.addCustomer({.id = QStringLiteral("901"), .razaoSocial = QStringLiteral("LONGO"),
                        .endereco = QString(70, u'R')});
    server.addCustomer({.id = QStringLiteral("902"), .razaoSocial = QStringLiteral("CURTO")});

    BuscarClientesNovos(dm);

    EXPECT_EQ(codesSentBack(), QStringList{QStringLiteral("902=42")});
    const QStringList shown = bridge.tracedTexts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral(" - Erro ao Cadastrar Cliente: 901-LONGO -  - "))) << shown[1].toStdString();
    const QStringList log = BridgeEnvironment::logLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("10/05/2024 14:22:05 : Erro ao Cadastrar Cliente: 901-LONGO -  - ")))
        << log[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("CLIENTES")), 2);
}

TEST_F(NewCustomers, WithoutTheCompanysIdNothingIsAsked)
{
    vIdEmpresa.clear();
    BuscarClientesNovos(dm);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(statusTexts(), QStringList{QString()});
}

}  // namespace
