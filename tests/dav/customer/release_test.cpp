// The release of a customer with findings: passwords typed at the desk, and
// the LIBERACAO_DAV request that another program answers.
#include "dav/core/customer/release.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/verificacliente.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/dav/customer/customer_rows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class ReleaseTest : public WithCustomers<DavTest> {
protected:
    ReleaseTest() : WithCustomers<DavTest>(QDateTime(kHojeCliente, QTime(9, 30)))
    {
        exec(QStringLiteral("INSERT INTO PWSUPER (LIBERACLIENTEBLOQ, SEN_SO_BLOQCLI) VALUES ('LIBERA', 'BLOQ')"));
        for (const auto &[codigo, usuario, senha, perm, tipo] :
             {std::tuple{7, "ANA", "ABC", "True", "M"}, std::tuple{8, "BETO", "SEMPERM", "False", "M"},
              std::tuple{9, "CAIO", "SEMTIPO", "True", "N"}})
            exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, PERM_CLI_BLOQ, TIPO) VALUES (?, ?, ?, ?, ?)"),
                 {int64_t{codigo}, usuario, senha, perm, tipo});
        addCliente({.codigo = 3, .nome = QStringLiteral("JOSE"), .bloquear = QStringLiteral("BLOQUEADO")});
        addCliente({.codigo = 5, .nome = QStringLiteral("LUCIA")});
    }

    dav::LiberacaoPorSenha senha(const char *digitada, const char *bloquear = "", int bloqueado = 0)
    {
        return dav::liberarPorSenha(dm, QString::fromUtf8(digitada), QString::fromLatin1(bloquear), bloqueado);
    }

    // The release dialog of customer `codigo`, as the closing step shows it,
    // with the seller and amount of the main window.
    std::unique_ptr<dav::TFrVerifica_Cliente> openDialog(int codigo)
    {
        dav::CreditCheck found;
        found.cliente.codigo = codigo;
        found.cliente.nome = QStringLiteral("CLIENTE ");
        found.cliente.bloquear = codigo == 3 ? QStringLiteral("BLOQUEADO") : QStringLiteral("NORMAL");
        found.linhas = {QStringLiteral("- Cliente Bloqueado ou no SPC !")};
        auto dialog = std::make_unique<dav::TFrVerifica_Cliente>(
            dm, dav::ReleaseDialogSource{[found] { return found; }, [this] { return sellerCode; },
                                         [] { return QStringLiteral("1.234,56"); }});
        dialog->show();
        return dialog;
    }

    void answer(int id, const char *status, const char *mensagem)
    {
        exec(QStringLiteral("UPDATE LIBERACAO_DAV SET STATUS_LIB = ?, MSN = ?, CODUSU_LIBE = 4, "
                            "NOMEOUSU_LIBE = 'GERENTE' WHERE ID = ?"),
             {QString::fromUtf8(status), QString::fromUtf8(mensagem), int64_t{id}});
    }

    QString sellerCode = QStringLiteral("5");
};

TEST_F(ReleaseTest, AUsersOwnPasswordReleasesOnlyWhenStoredExactlyAndPermitted)
{
    struct Case {
        const char *digitada;
        const char *recusa;
    };
    for (const Case &c : {Case{"XYZ", "Senha não confere, [ liberação por usuário ]!"},
                          Case{"ABC ", "Senha não confere, [ liberação por usuário ]!"},
                          Case{"SEMPERM", "Usuário sem permissão, VERIFIQUE!"},
                          Case{"SEMTIPO", "Senha sem permissão, VERIFIQUE!"}}) {
        const dav::LiberacaoPorSenha r = senha(c.digitada);
        EXPECT_FALSE(r.liberado) << c.digitada;
        EXPECT_EQ(r.recusa, QString::fromUtf8(c.recusa)) << c.digitada;
    }
    const dav::LiberacaoPorSenha ok = senha("ABC");
    EXPECT_TRUE(ok.liberado);
    EXPECT_EQ(ok.codigo, "7");
    EXPECT_EQ(ok.nome, "ANA");
}

TEST_F(ReleaseTest, TheSupervisorPasswordThatCountsFollowsTheBlockAndTheOverdueNotes)
{
    setSwitch(QStringLiteral("T_LIBER_CLI_SUPERVI"), QStringLiteral("SIM"));
    struct Case {
        const char *bloquear;
        int bloqueado;
        const char *aux;
        const char *vale;
        const char *naoVale;
    };
    for (const Case &c : {Case{"BLOQUEADO", 0, "NAO", "BLOQ ", "LIBERA"}, Case{"", 1, "NAO", "LIBERA", "BLOQ"},
                          Case{"", 1, "SIM", "BLOQ", "LIBERA"}, Case{"NORMAL", 0, "SIM", " LIBERA", "BLOQ"}}) {
        setSwitch(QStringLiteral("USAR_SENHA_AUX"), QString::fromLatin1(c.aux));
        const dav::LiberacaoPorSenha ok = senha(c.vale, c.bloquear, c.bloqueado);
        EXPECT_TRUE(ok.liberado) << c.vale << " for " << c.bloquear << c.bloqueado << c.aux;
        EXPECT_EQ(ok.codigo, "0");
        EXPECT_EQ(ok.nome, "Supervisor");
        const dav::LiberacaoPorSenha recusa = senha(c.naoVale, c.bloquear, c.bloqueado);
        EXPECT_EQ(recusa.recusa, "Senha não Confere, verifique com o Supervisor!") << c.naoVale;
    }
}

TEST_F(ReleaseTest, TheDialogReleasesByPasswordRefusesAWrongOneAndLeavesOnEscOrABlankPassword)
{
    auto dialog = openDialog(3);
    EXPECT_EQ(dav::vClienteLiberado, "S");
    EXPECT_EQ(dialog->Edit2->text(), "BLOQUEADO");
    EXPECT_EQ(dialog->EDNome->text(), "CLIENTE");
    EXPECT_EQ(dialog->ListBox1->count(), 1);

    QTest::keyClicks(dialog->Edit89, QStringLiteral("xyz"));
    QTest::keyClick(dialog->Edit89, Qt::Key_Return);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Senha não confere, [ liberação por usuário ]!"});
    EXPECT_TRUE(dialog->Edit89->text().isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    QTest::keyClicks(dialog->Edit89, QStringLiteral("abc"));
    QTest::keyClick(dialog->Edit89, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dav::vClienteLiberado, "N");
    EXPECT_EQ(dav::vCodUsuLiberacao, "7");
    EXPECT_EQ(dav::vNomeUsuLiberacao, "ANA");

    auto blank = openDialog(3);
    QTest::keyClicks(blank->Edit89, QStringLiteral("  "));
    QTest::keyClick(blank->Edit89, Qt::Key_Return);
    EXPECT_FALSE(blank->isVisible());
    EXPECT_EQ(dav::vClienteLiberado, "S");
    EXPECT_TRUE(dav::vTelaRetorno.isEmpty());

    auto esc = openDialog(3);
    QTest::keyClick(esc->Edit89, Qt::Key_Escape);
    EXPECT_FALSE(esc->isVisible());
    EXPECT_EQ(dav::vClienteLiberado, "S");
    EXPECT_EQ(dav::vTelaRetorno, "Verifica_Cliente");
}

TEST_F(ReleaseTest, ARequestWaitsForTheAnswerOfAnotherProgram)
{
    auto dialog = openDialog(3);
    QTest::keyClick(dialog->Edit89, Qt::Key_F5);

    EXPECT_EQ(dav::vIdLiberacao, 1);
    const auto request = row(QStringLiteral("SELECT * FROM LIBERACAO_DAV"));
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)["ID"].asInt64(), 1);
    EXPECT_EQ((*request)["NDAV"].asInt64(), 0);
    EXPECT_EQ((*request)["DATA"].asDate(), kHojeCliente);
    EXPECT_EQ((*request)["HORA"].asTime(), QTime(9, 30));
    EXPECT_EQ((*request)["CODCLI"].asInt64(), 3);
    EXPECT_EQ((*request)["CODFUNC_DAV"].asInt64(), 5);
    EXPECT_EQ((*request)["CODFUNC_LIB"].asInt64(), 0);
    EXPECT_EQ((*request)["STATUS_LIB"].asString(), "Enviado");
    EXPECT_EQ((*request)["VALOR"].asCurrency(), money("1234.56"));
    EXPECT_FALSE(dialog->PNSolicitacao->isHidden());
    EXPECT_EQ(dialog->Label3->text(), "N.Solicitação: 1");
    EXPECT_TRUE(dialog->Timer1->isActive());
    EXPECT_EQ(dialog->Timer1->interval(), 1000);

    dialog->Timer1Timer();
    EXPECT_EQ(dialog->Label2->text(), "Aguardando...");

    answer(1, "Não Autorizado", "Cliente com cheque devolvido");
    dialog->Timer1Timer();
    EXPECT_EQ(dialog->Label2->text(), "Cliente com cheque devolvido");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dav::vClienteLiberado, "S");

    answer(1, "Autorizado", "");
    dialog->Timer1Timer();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Timer1->isActive());
    EXPECT_EQ(dav::vClienteLiberado, "N");
    EXPECT_EQ(dav::vCodUsuLiberacao, "4");
    EXPECT_EQ(dav::vNomeUsuLiberacao, "GERENTE");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(ReleaseTest, APendingRequestIsShownAgainOnlyForItsOwnCustomer)
{
    auto first = openDialog(3);
    first->SBLiberarClick();
    first->Button1Click();
    EXPECT_TRUE(first->PNSolicitacao->isHidden());
    EXPECT_FALSE(first->Timer1->isActive());
    first->SBLiberarClick();
    EXPECT_EQ(count(QStringLiteral("LIBERACAO_DAV")), 1);
    EXPECT_EQ(first->Label3->text(), "N.Solicitação: 1");

    auto other = openDialog(5);
    other->SBLiberarClick();
    EXPECT_EQ(dav::vIdLiberacao, 2);
    EXPECT_EQ(count(QStringLiteral("LIBERACAO_DAV")), 2);
}

TEST_F(ReleaseTest, AFailingPollIsReportedOnceAndTheWaitingStops)
{
    auto dialog = openDialog(3);
    dialog->SBLiberarClick();
    sellerCode = QStringLiteral("VENDEDOR");

    dialog->Timer1Timer();
    dialog->Timer1Timer();
    EXPECT_TRUE(dialog->PNSolicitacao->isHidden());
    EXPECT_FALSE(dialog->Timer1->isActive());
    EXPECT_EQ(count(QStringLiteral("ERROS")), 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ReleaseTest, TwoDesksRequestingAtOnceGetDistinctIds)
{
    // Another desk has drawn ID 1 and commits while this desk inserts the same.
    fb::Transaction otherDesk(db_, fb::TxOptions::readCommitted());
    fb::execute(otherDesk,
                QStringLiteral("INSERT INTO LIBERACAO_DAV (ID, CODCLI, STATUS_LIB) VALUES (1, 5, 'Enviado')"));
    std::thread commitSoon([&otherDesk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otherDesk.commit();
    });
    const int id = dav::solicitarLiberacao(dm, {3, 5, money("10"), QDateTime(kHojeCliente, QTime(9, 30))});
    commitSoon.join();

    EXPECT_EQ(id, 2);
    const auto ids = rows(QStringLiteral("SELECT ID, CODCLI FROM LIBERACAO_DAV ORDER BY ID"));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0]["CODCLI"].asInt64(), 5);
    EXPECT_EQ(ids[1]["CODCLI"].asInt64(), 3);
}

}  // namespace
