#include "tests/vitrine/support/vitrinetest.h"

#include "vitrine/core/program/state.h"

#include <QTest>

QString mysqlSchema(const QString &name) { return QStringLiteral(GOLM_VITRINE_SQL_DIR "/") + name + ".sql"; }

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
