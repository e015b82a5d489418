#include "tests/push/support/push_fixture.h"

#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"
#include "platform/text/datetimeformat.h"
#include "push/core/program/state.h"
#include "shared/core/multiempdb.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

void createCompanyList(const QString &path)
{
    const QString connection = QStringLiteral("push-test-multiemp");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) throw std::runtime_error("cannot create multiemp.db");
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("CREATE TABLE EMPRESAS (id INTEGER PRIMARY KEY AUTOINCREMENT, cnpj TEXT, "
                                   "razao TEXT NOT NULL, fantasia TEXT, golm_ip TEXT NOT NULL, golm_db TEXT NOT "
                                   "NULL, frente_ip TEXT, frente_db TEXT)")))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace

PushTest::PushTest(std::optional<QDateTime> now) : SuiteDbTest(now)
{
    push::resetState();
    root.writeFile(QStringLiteral("servicogolm.ini"), "[ServicoGOLM]\r\nServidor=" + service.host().toUtf8() +
                                                          "\r\nCertificadoCA=" + certificateFile().toUtf8() + "\r\n");
}

PushTest::~PushTest()
{
    push::resetState();
}

void PushTest::setUpCompany(fb::Database &db, const QString &cnpj, const QString &nome, int numDav,
                            const std::optional<QString> &ultDav)
{
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral("INSERT INTO EMPRESA (CODIGO, CPF_CGC, NOMEFANTASIA) VALUES (1, ?, ?)"), {cnpj, nome});
    fb::execute(tx, QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) "
                                   "VALUES (1, 'NUM_DAV', '1', ?)"),
                {int64_t{numDav}});
    if (ultDav) {
        fb::execute(tx, QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) "
                                       "VALUES (2, 'AG_ULTDAV_PROCESS', ?)"),
                    {*ultDav});
        fb::execute(tx, QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) "
                                       "VALUES (3, 'AG_DT_GESTAO', '2026-03-01 10:00:00')"));
    }
    tx.commit();
}

TempDatabase &PushTest::addCompany(const QString &cnpj, const QString &nome, int numDav,
                                   const std::optional<QString> &ultDav)
{
    companies_.push_back(std::make_unique<TempDatabase>());
    fb::Database db = companies_.back()->attach();
    setUpCompany(db, cnpj, nome, numDav, ultDav);
    return *companies_.back();
}

void PushTest::loadFixtureCompany()
{
    QFile script(QStringLiteral(GOLM_PUSH_FIXTURE_SQL));
    if (!script.open(QIODevice::ReadOnly)) throw std::runtime_error("fixture.sql cannot be read");
    fb::runScript(db(), QString::fromUtf8(script.readAll()));
}

void PushTest::setGestaoDtSinc(const QString &valor)
{
    exec(QStringLiteral("INSERT INTO PARAMETROS (SIGLA, VALOR) VALUES ('GESTAO_DTSINC', ?)"), {valor});
}

void PushTest::useConfIni()
{
    setConf(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), database.path());
}

void PushTest::writeCompanyList(const QStringList &databases, const QString &host)
{
    const QString path = root.filePath(QStringLiteral("multiemp.db"));
    createCompanyList(path);
    shared::MultiEmpDb list(path);
    for (const QString &database : databases) {
        shared::Empresa empresa;
        empresa.razao = QStringLiteral("EMPRESA");
        empresa.golm_ip = host;
        empresa.golm_db = database;
        list.incluir(empresa);
    }
}

QStringList PushTest::watermarks(fb::Database &db)
{
    fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
    QStringList values;
    for (const char *titulo : {"AG_ULTDAV_PROCESS", "AG_DT_GESTAO"}) {
        const auto value = fb::queryValue(tx, QStringLiteral("SELECT VAL_RETORNO FROM TAB_AUXILIAR WHERE TITULO = ?"),
                                          {QString::fromLatin1(titulo)});
        values << (value ? value->asString() : QString());
    }
    tx.commit();
    return values;
}

QStringList PushTest::logMessages() const
{
    QStringList messages;
    const QString log = QString::fromUtf8(root.readFile(QStringLiteral("Logs/Sentinela.log")));
    for (const QString &line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        messages << line.mid(QStringLiteral("yyyy-mm-dd hh:nn:ss | ").size());
    return messages;
}

QStringList PushTest::posted(const push::Endpoint &endpoint) const
{
    QStringList files;
    for (const ReceivedPost &post : service.posts())
        if (post.endpoint == push::endpointName(endpoint)) files << post.file;
    return files;
}

QStringList PushTest::endpointsPosted() const
{
    QStringList names;
    for (const ReceivedPost &post : service.posts()) names << post.endpoint;
    return names;
}

QDateTime PushTest::databaseNow()
{
    return rows(QStringLiteral("select current_timestamp from rdb$database")).front().value(0).asDateTime();
}

QStringList PushTest::atDatabaseTime(QStringList posts, const QDateTime &since)
{
    const QDateTime from(since.date(), QTime(since.time().hour(), since.time().minute(), since.time().second()));
    const QDateTime to = databaseNow();
    static const QRegularExpression data(QStringLiteral(R"re("data":"([^"]*)")re"));
    for (QString &post : posts) {
        for (const QRegularExpressionMatch &m : data.globalMatch(post)) {
            const auto moment = text::tryStrToDateTime(m.captured(1));
            EXPECT_TRUE(moment && *moment >= from && *moment <= to)
                << m.captured(1).toStdString() << " is not the database's time from "
                << from.toString(Qt::ISODate).toStdString() << " to " << to.toString(Qt::ISODate).toStdString();
        }
        post.replace(data, QStringLiteral(R"("data":"{agora do banco}")"));
    }
    return posts;
}
