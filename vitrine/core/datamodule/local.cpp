#include "vitrine/core/datamodule/local.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/conftela.h"
#include "shared/core/db/suitedb.h"

namespace vitrine {

namespace {

// How long the hand-off waits for a row the terminal's own program holds.
constexpr int kFrenteLockSeconds = 10;

void detach(fb::Database &db)
{
    if (db.isAttached()) db.detach();
}

fb::Database &attached(fb::Database &db)
{
    if (!db.isAttached()) throw fb::Error(fb::ErrorKind::ConnectionLost, QStringLiteral("banco de dados não conectado"));
    return db;
}

}  // namespace

fb::TxOptions autoCommit() { return fb::TxOptions::readCommitted(); }
fb::TxOptions TransBusca() { return fb::TxOptions::readOnlyCommitted(); }
fb::TxOptions IBTransaction() { return {.readOnly = true}; }
fb::TxOptions IBTransFRENTE()
{
    return {.isolation = fb::Isolation::ReadCommitted, .lockTimeoutSeconds = kFrenteLockSeconds};
}

void TDMLocal::conectar(const QString &database)
{
    if (IBDatabase_.isAttached() && databaseName_ == database) return;
    detach(IBDatabase_);
    databaseName_ = database;
    IBDatabase_ = fb::Database::attach(shared::suiteConnectParams(database));
}

void TDMLocal::desconectar() { detach(IBDatabase_); }

fb::Database &TDMLocal::IBDatabase()
{
    if (!IBDatabase_.isAttached()) conectar(databaseName_);
    return IBDatabase_;
}

void TDMLocal::conectarFrente(const QString &endereco)
{
    detach(DB_FRENTE_);
    DB_FRENTE_ = fb::Database::attach(shared::suiteConnectParams(endereco));
}

void TDMLocal::desconectarFrente() { detach(DB_FRENTE_); }

fb::Database &TDMLocal::DB_FRENTE() { return attached(DB_FRENTE_); }

QString TDMLocal::Verificar_ConfTela(const QString &Sigla)
{
    return shared::confTelaStatus(IBDatabase(), Sigla) == QLatin1String("SIM") ? QStringLiteral("SIM")
                                                                                : QStringLiteral("NAO");
}

std::optional<Empresa> TDMLocal::empresa()
{
    const auto row = inSuite(TransBusca(), [](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("select NOMEFANTASIA,cidade from EMPRESA"));
    });
    if (!row) return std::nullopt;
    return Empresa{row->value("NOMEFANTASIA").asString(), row->value("CIDADE").asString()};
}

QString TDMLocal::enderecoTerminal()
{
    const auto endereco = inSuite(TransBusca(), [](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 ENDERECO FROM TERMINAL ORDER BY CODIGO"));
    });
    return endereco ? endereco->asString() : QString();
}

const QString kColunasLoja = QStringLiteral(
    "COD_EMPRESA, NOME, HOST, DBASE, USUARIO, SENHA, FTP_HOST, FTP_PORTA, FTP_USUARIO, FTP_SENHA, FTP_CAMINHO_IMG");

Loja lojaDaLinha(const fb::Row &row)
{
    return {.cod_empresa = static_cast<int>(row.value("COD_EMPRESA").asInt64()),
            .nome = row.value("NOME").asString(),
            .HOST = row.value("HOST").asString(),
            .DBASE = row.value("DBASE").asString(),
            .USUARIO = row.value("USUARIO").asString(),
            .SENHA = row.value("SENHA").asString(),
            .FTP_HOST = row.value("FTP_HOST").asString(),
            .FTP_PORTA = static_cast<int>(row.value("FTP_PORTA").asInt64()),
            .FTP_USUARIO = row.value("FTP_USUARIO").asString(),
            .FTP_SENHA = row.value("FTP_SENHA").asString(),
            .FTP_CAMINHO_IMG = row.value("FTP_CAMINHO_IMG").asString()};
}

std::vector<Loja> TDMLocal::lojasComHost()
{
    const auto rows = inSuite(TransBusca(), [](fb::Transaction &tx) {
        return fb::queryAll(tx, QStringLiteral("SELECT ") + kColunasLoja +
                                    QStringLiteral(" FROM LOJAS WHERE HOST IS NOT NULL ORDER BY COD_EMPRESA"));
    });
    std::vector<Loja> lojas;
    for (const fb::Row &row : rows) lojas.push_back(lojaDaLinha(row));
    return lojas;
}

std::optional<Loja> TDMLocal::loja(int codEmpresa)
{
    const auto row = inSuite(TransBusca(), [&](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT ") + kColunasLoja + QStringLiteral(" FROM LOJAS WHERE COD_EMPRESA = ?"),
                            {int64_t{codEmpresa}});
    });
    return row ? std::optional<Loja>(lojaDaLinha(*row)) : std::nullopt;
}

std::vector<Loja> TDMLocal::lojasDe(const QString &codigoLoja)
{
    const QString codigo = codigoLoja.trimmed();
    if (codigo.isEmpty()) return lojasComHost();
    std::optional<Loja> escolhida = loja(text::StrToInt(codigo));
    if (!escolhida) return {};
    return {*std::move(escolhida)};
}

bool TDMLocal::posicionarLoja(int codEmpresa)
{
    QRLoja_ = loja(codEmpresa);
    return QRLoja_.has_value();
}

}  // namespace vitrine
