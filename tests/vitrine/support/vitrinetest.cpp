#include "tests/vitrine/support/vitrinetest.h"

#include "platform/fb/query.h"
#include "shared/ui/stringgrid.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"

#include <QPushButton>
#include <QTest>

QString mysqlSchema(const QString &name) { return QStringLiteral(GOLM_VITRINE_SQL_DIR "/") + name + ".sql"; }

void execIn(const TempDatabase &db, const QString &sql)
{
    fb::Database attached = db.attach();
    fb::Transaction tx(attached);
    fb::execute(tx, sql);
    tx.commit();
}

std::vector<fb::Row> rowsIn(const TempDatabase &db, const QString &sql)
{
    fb::Database attached = db.attach();
    fb::Transaction tx(attached);
    auto rows = fb::queryAll(tx, sql);
    tx.commit();
    return rows;
}

VitrineTest::VitrineTest(std::optional<QDateTime> now) : SuiteDbTest(now)
{
    setCompany({{"NOMEFANTASIA", "EMPÓRIO BOA VISTA"}, {"CIDADE", "TERESINA"}});
}

VitrineTest::~VitrineTest()
{
    window.reset();
    vitrine::resetState();
}

QStringList VitrineTest::linhaDeComando(const QString &modo, const QString &produto) const
{
    return {QStringLiteral("vitrine"), modo, produto, database.path()};
}

vitrine::TFormPrincipal &VitrineTest::abrir(const QStringList &arguments)
{
    window = std::make_unique<vitrine::TFormPrincipal>(local, web, arguments);
    window->show();
    return *window;
}

bool VitrineTest::esperarExecucao()
{
    return QTest::qWaitFor([this] { return !window->executando(); }, 30000);
}

void VitrineTest::clicar(QAbstractButton *button)
{
    button->click();
    ASSERT_TRUE(esperarExecucao());
}

void VitrineTest::clicarLinha(int row)
{
    shared::ui::StringGrid *grid = window->TabSheetRecebe->StringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
}

vitrine::RecebePage &VitrineTest::recebe() { return *window->TabSheetRecebe; }

QStringList VitrineTest::linhaDaLista(int row) { return recebe().StringGrid1->cells().row(row); }

void VitrineTest::importarDaLista(int row)
{
    clicar(recebe().BTVerificar);
    clicarLinha(row);
    clicar(recebe().BTCarregarPedido);
    clicar(recebe().ButtonImpPed);
    ASSERT_TRUE(esperarExecucao());
}

QStringList VitrineTest::mostrados() const { return dialogs->shownTexts(); }

void VitrineTest::addLoja(int codEmpresa, const MariaDbDatabase &db)
{
    exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST, DBASE, USUARIO, SENHA) VALUES (?, ?, ?, ?, ?, ?)",
         {int64_t{codEmpresa}, QStringLiteral("LOJA %1").arg(codEmpresa), "127.0.0.1", db.name(), db.user(),
          db.password()});
    setConf("ECOMMERCE", "Porta_MySQL", QString::number(db.port()));
}

void VitrineTest::addTerminal(const QString &endereco)
{
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) VALUES (1, 'CAIXA 01', ?, 'NAO')", {endereco});
}
