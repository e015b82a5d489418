#include "shared/ui/multiemp.h"

#include "platform/paths/paths.h"
#include "tests/support/hidden_tabs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using shared::Empresa;
using shared::TFrMultEmp;

const QString kCodigo = QStringLiteral("Ab3$kz9!");
const QString kLoadError = QStringLiteral("Não foi possível carregar o arquivo de configurações Multiemp, VERIFIQUE!\n\n");

// Runs `sql` on multiemp.db through a connection of the test's own.
std::vector<Empresa> runOnFile(const QStringList &statements, bool read)
{
    std::vector<Empresa> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-multiemp"));
        db.setDatabaseName(paths::multiempDb());
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString &sql : statements) EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        if (read) {
            EXPECT_TRUE(q.exec(QStringLiteral(
                "SELECT id, cnpj, razao, fantasia, golm_ip, golm_db, frente_ip, frente_db FROM EMPRESAS ORDER BY id")));
            while (q.next()) {
                Empresa e;
                e.id = q.value(0).toLongLong();
                for (int c = 1; c <= 7; ++c) EXPECT_FALSE(c != 1 && q.value(c).isNull()) << "NULL in column " << c;
                e.cnpj = q.value(1).toString();
                e.razao = q.value(2).toString();
                e.fantasia = q.value(3).toString();
                e.golm_ip = q.value(4).toString();
                e.golm_db = q.value(5).toString();
                e.frente_ip = q.value(6).toString();
                e.frente_db = q.value(7).toString();
                rows.push_back(e);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-multiemp"));
    return rows;
}

std::vector<Empresa> rowsInFile() { return runOnFile({}, true); }

class MultiEmpChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        runOnFile({QStringLiteral("CREATE TABLE EMPRESAS (id INTEGER PRIMARY KEY AUTOINCREMENT, cnpj TEXT, "
                                  "razao TEXT NOT NULL, fantasia TEXT, golm_ip TEXT NOT NULL, golm_db TEXT NOT NULL, "
                                  "frente_ip TEXT, frente_db TEXT)"),
                   QStringLiteral("INSERT INTO EMPRESAS VALUES (1, '11222333000181', 'LOJA CENTRO', 'CENTRO', "
                                  "'127.0.0.1', '/nao/existe/centro.fdb', '', '')"),
                   QStringLiteral("INSERT INTO EMPRESAS VALUES (2, '04252011000110', 'LOJA BAIRRO', 'BAIRRO', "
                                  "'servidor', '/srv/golm/bairro.fdb', '10.0.0.9', '/srv/nfce/bairro.fdb')")},
                  false);
    }

    // The chooser, loaded and shown without blocking.
    std::unique_ptr<TFrMultEmp> shownChooser()
    {
        auto form = std::make_unique<TFrMultEmp>();
        EXPECT_TRUE(form->carregar());
        form->show();
        return form;
    }

    std::unique_ptr<TFrMultEmp> unlockedChooser()
    {
        TFrMultEmp::codigoAcesso().set(kCodigo);
        auto form = shownChooser();
        form->btnConfigurar->click();
        QTest::keyClicks(form->edtSenha, kCodigo);
        QTest::keyClick(form->edtSenha, Qt::Key_Return);
        EXPECT_TRUE(form->edtSenha->isHidden());
        return form;
    }

    static void select(TFrMultEmp &form, qint64 id)
    {
        const auto items = form.gridEmpresas->findItems(QString::number(id), Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        form.gridEmpresas->setCurrentCell(items.first()->row(), 0);
    }

    // Runs the modal chooser, doing `whileShown` to it once it is up.
    static std::optional<QString> runModal(const std::function<void(TFrMultEmp &)> &whileShown)
    {
        QTimer::singleShot(0, [whileShown] {
            auto *form = qobject_cast<TFrMultEmp *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            whileShown(*form);
            if (form->isVisible()) {
                ADD_FAILURE() << "the chooser is still open";
                form->done(QDialog::Rejected);
            }
        });
        return shared::EscolherEmpresa();
    }

    TempGolmRoot root_;
    ScopedScriptedDialogs dialogs_;
};

TEST_F(MultiEmpChooser, ListsTheCompaniesAndAnswersTheChosenConnection)
{
    QStringList shown;
    const auto conexao = runModal([&shown](TFrMultEmp &form) {
        for (int row = 0; row < form.gridEmpresas->rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < form.gridEmpresas->columnCount(); ++c) {
                if (!form.gridEmpresas->isColumnHidden(c)) cells << form.gridEmpresas->item(row, c)->text();
            }
            shown << cells.join(u'|');
        }
        // A remote path is the server's to check.
        select(form, 2);
        QTest::keyClick(form.gridEmpresas, Qt::Key_Return);
    });
    EXPECT_EQ(shown, QStringList({QStringLiteral("1|LOJA CENTRO"), QStringLiteral("2|LOJA BAIRRO")}));
    EXPECT_EQ(conexao, QStringLiteral("servidor:/srv/golm/bairro.fdb"));
    EXPECT_TRUE(dialogs_->shown().empty());
}

TEST_F(MultiEmpChooser, EscEndsTheChoiceFromTheListOnly)
{
    EXPECT_EQ(runModal([](TFrMultEmp &form) { QTest::keyClick(form.gridEmpresas, Qt::Key_Escape); }), std::nullopt);

    auto form = shownChooser();
    form->btnConfigurar->click();
    QTest::keyClick(form->edtSenha, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    form->btnVoltar->click();
    QTest::keyClick(form->gridEmpresas, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(MultiEmpChooser, ALocalDatabaseMustExistAndEveryDatabaseNeedsAPath)
{
    const QString local = root_.writeFile(QStringLiteral("dados/local.fdb"), "fdb");
    const QString folder = QFileInfo(local).path();
    runOnFile({QStringLiteral("INSERT INTO EMPRESAS VALUES (3, '', 'SEM CAMINHO', '', 'servidor', '', '', '')"),
               QStringLiteral("INSERT INTO EMPRESAS VALUES (4, '', 'LOCAL', '', '127.0.0.1', '%1', '', '')").arg(local),
               QStringLiteral("INSERT INTO EMPRESAS VALUES (5, '', 'PASTA', '', '127.0.0.1', '%1', '', '')").arg(folder),
               // Without an address the database is opened here, without a server.
               QStringLiteral("INSERT INTO EMPRESAS VALUES (6, '', 'EMBUTIDO', '', '', '%1', '', '')").arg(local),
               QStringLiteral("INSERT INTO EMPRESAS VALUES (7, '', 'SUMIU', '', '', '%1/nao.fdb', '', '')").arg(folder)},
              false);
    const struct {
        qint64 id;
        QString message;  // empty: the chooser closes with the connection
        QString conexao;
    } cases[] = {
        {1, QStringLiteral("Banco de dados do GOLM não encontrado! Verifique o caminho do arquivo e se ele existe!"), {}},
        {3, QStringLiteral("Banco de dados do GOLM não informado! Verifique as configurações!"), {}},
        {4, {}, QStringLiteral("127.0.0.1:") + local},
        {5, QStringLiteral("Banco de dados do GOLM não encontrado! Verifique o caminho do arquivo e se ele existe!"), {}},
        {6, {}, local},
        {7, QStringLiteral("Banco de dados do GOLM não encontrado! Verifique o caminho do arquivo e se ele existe!"), {}},
    };
    for (const auto &c : cases) {
        ScopedScriptedDialogs dialogs;
        auto form = shownChooser();
        select(*form, c.id);
        form->btnConectar->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(form->result(), QDialog::Accepted) << c.id;
            EXPECT_EQ(form->conexao(), c.conexao);
            EXPECT_TRUE(form->lblConectando->isVisibleTo(form.get()));
            EXPECT_TRUE(dialogs->shown().empty());
        } else {
            EXPECT_TRUE(form->isVisible()) << c.id;
            EXPECT_EQ(dialogs->shownTexts(), QStringList{c.message}) << c.id;
            EXPECT_EQ(dialogs->shown().front().icon, dialogs::Icon::Error);
        }
    }
}

TEST_F(MultiEmpChooser, OnlyAFileNamedMultiempMakesTheInstallMultiCompany)
{
    EXPECT_TRUE(shared::existeMultiEmp());
    QFile::remove(paths::multiempDb());
    EXPECT_FALSE(shared::existeMultiEmp());
    ASSERT_TRUE(QDir().mkpath(paths::multiempDb()));
    EXPECT_FALSE(shared::existeMultiEmp());
}

TEST_F(MultiEmpChooser, AnUnreadableListShowsWhyAndEndsTheChoice)
{
    QFile::remove(paths::multiempDb());
    EXPECT_EQ(shared::EscolherEmpresa(), std::nullopt);
    EXPECT_FALSE(QFile::exists(paths::multiempDb())) << "the check must not create an empty list";

    root_.writeFile(QStringLiteral("multiemp.db"), "this is not an SQLite file, just some text long enough");
    EXPECT_EQ(shared::EscolherEmpresa(), std::nullopt);

    ASSERT_EQ(dialogs_->shown().size(), 2u);
    for (const ShownDialog &d : dialogs_->shown()) {
        EXPECT_TRUE(d.text.startsWith(kLoadError)) << d.text.toStdString();
        EXPECT_GT(d.text.size(), kLoadError.size()) << "the reason follows";
    }
}

TEST_F(MultiEmpChooser, OnlyTheAccessCodeTrimmedUnlocksConfigurar)
{
    auto form = shownChooser();
    form->btnConfigurar->click();
    EXPECT_EQ(form->pageControl->currentWidget(), form->tsConfigurar);
    EXPECT_FALSE(form->pageControl->isTabVisible(form->pageControl->indexOf(form->tsConexao)));

    auto tryCode = [&form](const QString &typed) {
        form->edtSenha->clear();
        QTest::keyClicks(form->edtSenha, typed);
        QTest::keyClick(form->edtSenha, Qt::Key_Return);
        return !form->edtSenha->isHidden() ? "locked" : "unlocked";
    };
    // No code set: nothing unlocks, not even an empty text.
    EXPECT_STREQ(tryCode(QString()), "locked");

    TFrMultEmp::codigoAcesso().set(kCodigo);
    EXPECT_STREQ(tryCode(QStringLiteral("ab3$kz9!")), "locked");
    EXPECT_FALSE(form->btnIncluir->isEnabled());
    EXPECT_FALSE(form->pnlEmpresa->isEnabled());
    EXPECT_STREQ(tryCode(QStringLiteral("  ") + kCodigo + QStringLiteral(" ")), "unlocked");
    EXPECT_TRUE(form->btnIncluir->isEnabled());
    EXPECT_TRUE(form->pnlEmpresa->isEnabled());
    EXPECT_FALSE(form->lblSenha->isVisible());
    EXPECT_TRUE(dialogs_->shown().empty());
}

TEST_F(MultiEmpChooser, IncluirWritesTheTypedCompanyAsTyped)
{
    for (const QString &razao : {QStringLiteral("nova loja"), QString()}) {
        auto form = unlockedChooser();
        form->btnIncluir->click();
        EXPECT_FALSE(form->btnIncluir->isEnabled());
        QTest::keyClicks(form->edtRazaoSocial, razao);
        QTest::keyClicks(form->edtIp, QStringLiteral("10.1.1.1"));
        QTest::keyClicks(form->edtCaminhoGolm, QStringLiteral("/srv/golm/nova.fdb"));
        form->btnOk->click();

        const Empresa added = rowsInFile().back();
        EXPECT_EQ(added.razao, razao.toUpper());
        EXPECT_EQ(added.fantasia, razao.toUpper());
        EXPECT_EQ(added.golm_ip, QStringLiteral("10.1.1.1"));
        EXPECT_EQ(added.golm_db, QStringLiteral("/srv/golm/nova.fdb"));
        EXPECT_EQ(added.frente_ip, QString());
        EXPECT_EQ(form->pageControl->currentWidget(), form->tsConexao);
        EXPECT_EQ(form->gridEmpresas->rowCount(), static_cast<int>(rowsInFile().size())) << "the list is read again";
    }
}

TEST_F(MultiEmpChooser, AlteraRewritesTheEditedColumnsOfTheSelectedCompany)
{
    auto form = unlockedChooser();
    form->btnVoltar->click();
    select(*form, 2);
    form->btnConfigurar->click();
    form->btnAltera->click();
    EXPECT_EQ(form->edtRazaoSocial->text(), QStringLiteral("LOJA BAIRRO"));
    EXPECT_EQ(form->edtCaminhoNfce->text(), QStringLiteral("/srv/nfce/bairro.fdb"));
    form->edtIp->clear();
    QTest::keyClicks(form->edtIp, QStringLiteral("10.0.0.2"));
    form->btnOk->click();

    const Empresa changed = rowsInFile().at(1);
    EXPECT_EQ(changed.id, 2);
    EXPECT_EQ(changed.golm_ip, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(changed.razao, QStringLiteral("LOJA BAIRRO"));
    EXPECT_EQ(changed.fantasia, QStringLiteral("LOJA BAIRRO")) << "the trade name follows the company name";
    EXPECT_EQ(changed.cnpj, QStringLiteral("04252011000110")) << "not the chooser's to write";
    EXPECT_EQ(changed.frente_ip, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(changed.frente_db, QStringLiteral("/srv/nfce/bairro.fdb"));
    EXPECT_EQ(rowsInFile().at(0).golm_ip, QStringLiteral("127.0.0.1"));
}

TEST_F(MultiEmpChooser, CancelarWritesNothing)
{
    auto form = unlockedChooser();
    form->btnIncluir->click();
    QTest::keyClicks(form->edtRazaoSocial, QStringLiteral("DESISTI"));
    form->btnCancelarEdicao->click();
    EXPECT_EQ(rowsInFile().size(), 2u);
    EXPECT_EQ(form->pageControl->currentWidget(), form->tsConexao);
    EXPECT_FALSE(form->pnlEmpresa->isEnabled());
}

TEST_F(MultiEmpChooser, ExcluirDeletesTheSelectedCompanyOnlyWhenConfirmed)
{
    auto form = unlockedChooser();
    form->btnVoltar->click();
    select(*form, 1);
    form->btnConfigurar->click();

    dialogs_->answer(dialogs::Button::No);
    form->btnExcluir->click();
    EXPECT_EQ(rowsInFile().size(), 2u);

    dialogs_->answer(dialogs::Button::Yes);
    form->btnExcluir->click();
    const auto rows = rowsInFile();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().id, 2);
    EXPECT_EQ(form->gridEmpresas->rowCount(), 1);
    EXPECT_EQ(form->pageControl->currentWidget(), form->tsConexao);

    ASSERT_EQ(dialogs_->shown().size(), 2u);
    EXPECT_EQ(dialogs_->shown().front().text, QStringLiteral("Confirma a exclusão?"));
    EXPECT_EQ(dialogs_->shown().front().icon, dialogs::Icon::Information);
}

TEST_F(MultiEmpChooser, LocatingTheDatabaseFillsThePathAndALocalIp)
{
    auto form = unlockedChooser();
    QString askedTitle;
    QString askedFolder;
    form->setFileLocator([&](QWidget *, const QString &title, const QString &folder) {
        askedTitle = title;
        askedFolder = folder;
        return QStringLiteral("/dados/LOJA.FDB");
    });
    form->btnIncluir->click();
    form->btnLocalizarGolm->click();
    EXPECT_EQ(askedTitle, QStringLiteral("Localize o banco de dados do GOLM"));
    EXPECT_EQ(askedFolder, paths::besideProgram(QStringLiteral("dados")));
    EXPECT_EQ(form->edtCaminhoGolm->text(), QStringLiteral("/dados/LOJA.FDB"));
    EXPECT_EQ(form->edtIp->text(), QStringLiteral("127.0.0.1"));

    form->edtIp->setText(QStringLiteral("servidor"));
    form->btnLocalizarGolm->click();
    EXPECT_EQ(form->edtIp->text(), QStringLiteral("servidor"));
}

TEST_F(MultiEmpChooser, NoWheelKeyOrClickReachesTheTabTheChooserHides)
{
    struct Place {
        const char *window;
        std::function<std::unique_ptr<TFrMultEmp>()> open;
        const char *hidden, *shown;
    };
    const Place places[] = {
        {"the company list", [this] { return shownChooser(); }, "Configurar", "Conexão"},
        {"Configurar, locked",
         [this] {
             auto form = shownChooser();
             form->btnConfigurar->click();
             return form;
         },
         "Conexão", "Configurar"},
        {"Configurar, unlocked", [this] { return unlockedChooser(); }, "Conexão", "Configurar"},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.window);
        const std::unique_ptr<TFrMultEmp> form = place.open();
        expectHiddenTabsOutOfReach(*form, QString::fromUtf8(place.shown), {QString::fromUtf8(place.hidden)},
                                   {QString::fromUtf8(place.shown)});
    }
    EXPECT_TRUE(dialogs_->shown().empty());
}

}  // namespace
