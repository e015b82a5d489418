#include "vitrine/core/datamodule/web.h"

#include "vitrine/core/datamodule/mysqlconector.h"
#include "vitrine/core/datamodule/mysqltls.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace vitrine {

namespace {

// A store that does not answer must not hold the window for long, nor a
// statement whose answer never comes.
const QString kConnectOptions =
    QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=15;MYSQL_OPT_READ_TIMEOUT=120;MYSQL_OPT_WRITE_TIMEOUT=120");

QString connectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("vitrine-FDConnection-%1").arg(++next);
}

// The probe of each mode word: a statement that runs only on that kind of
// store's database.
QString probeFor(const QString &vParamModo)
{
    if (vParamModo == QLatin1String("restaurante"))
        return QStringLiteral("select MAX(id) as id from `pedidos` where status = 1");
    return QStringLiteral("select invoice_prefix, order_status_id, order_id, customer_id, firstname, lastname, "
                          "email, cnpj, cpf, payment_city, total, date_added from `order` where order_status_id = 1");
}

}  // namespace

QString ConexaoMySql::mensagem() const { return QStringLiteral("Erro na conexão com o site, VERIFIQUE! ") + causa; }

TDMWeb::TDMWeb() : name_(connectionName())
{
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
}

TDMWeb::~TDMWeb()
{
    desconectar();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase TDMWeb::FDConnection() const { return QSqlDatabase::database(name_, false); }

bool TDMWeb::conectado() const { return FDConnection().isOpen(); }

void TDMWeb::desconectar()
{
    QSqlDatabase db = FDConnection();
    if (db.isOpen()) db.close();
}

void TDMWeb::conectar(const Destino &destino)
{
    desconectar();
    // An empty host would reach the local server through its socket.
    if (destino.host.trimmed().isEmpty()) throw MySqlError(QStringLiteral("HOST não configurado"));
    QSqlDatabase db = FDConnection();
    // Through Vitrine's connector: the login methods restricted, and TLS,
    // where the server offers it, checked before the login (mysqlconector.h).
    db.setHostName(hostPeloConector(destino.host));
    db.setPort(mySqlPort());
    db.setDatabaseName(destino.database);
    db.setUserName(destino.user);
    db.setPassword(destino.password);
    db.setConnectOptions(kConnectOptions + opcoesTls());
    if (!db.open()) throw MySqlError(causaDaRecusa(db.lastError(), destino.host));
    // A server that offered no TLS to the connector's first try but did to
    // its second is checked here, after the login it could only get a
    // scramble of.
    if (const QString recusa = certificadoNaoConfere(db, destino.host); !recusa.isEmpty()) {
        db.close();
        throw MySqlError(recusa);
    }
    QSqlQuery names(db);
    if (!names.exec(QStringLiteral("SET NAMES utf8mb4"))) {
        const QString message = mensagemMySql(names.lastError());
        db.close();
        throw MySqlError(message);
    }
}

ConexaoMySql TDMWeb::Conexao_MySql(const Loja &loja, const QString &vParamModo)
{
    semConexao_.clear();
    try {
        conectar({loja.HOST, loja.DBASE, loja.USUARIO, loja.SENHA});
    } catch (const MySqlError &e) {
        const ConexaoMySql conexao{ConexaoMySql::Resultado::SemConexao, QString::fromStdString(e.what())};
        semConexao_ = conexao.mensagem();
        return conexao;
    }
    QSqlQuery probe(FDConnection());
    if (!probe.exec(probeFor(vParamModo))) return {ConexaoMySql::Resultado::SondaFalhou, {}};
    return {ConexaoMySql::Resultado::Conectado, {}};
}

void TDMWeb::exigirConexao() const
{
    // The statement itself would fail without a word.
    if (!conectado())
        throw SemConexao(semConexao_.isEmpty() ? QStringLiteral("Sem conexão com o site") : semConexao_);
}

std::vector<QSqlRecord> TDMWeb::consultar(const QString &sql, const QVariantList &params) const
{
    exigirConexao();
    QSqlQuery query = OnlineDb(FDConnection()).run(sql, params);
    std::vector<QSqlRecord> rows;
    while (query.next()) rows.push_back(query.record());
    return rows;
}

int TDMWeb::executar(const QString &sql, const QVariantList &params) const
{
    exigirConexao();
    return OnlineDb(FDConnection()).run(sql, params).numRowsAffected();
}

TransacaoWeb::TransacaoWeb(const TDMWeb &web) : db_(web.FDConnection())
{
    db_.begin();
    aberta_ = true;
}

TransacaoWeb::~TransacaoWeb()
{
    if (aberta_) db_.rollback();
}

void TransacaoWeb::commit()
{
    aberta_ = false;
    db_.commit();
}

void TDMWeb::conectarTeste(const MySqlTestSettings &settings)
{
    conectar({settings.host, settings.database, settings.user, settings.password.value_or(QString())});
}

}  // namespace vitrine
