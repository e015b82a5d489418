#pragma once
// Vitrine's data module TDMWeb: one MySQL connection (FDConnection) to the
// database of one store at a time (a web shop, a restaurant system or an
// online system), rebuilt from a LOJAS row for each store and kept open in
// between. The connection belongs to the thread that creates the module.

#include "vitrine/core/datamodule/loja.h"
#include "vitrine/core/online/onlinedb.h"
#include "vitrine/core/program/settings.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <stdexcept>
#include <vector>

namespace vitrine {

// A MySQL server refused the connection or a statement; the message is the
// server's or the client library's.
class MySqlError : public std::runtime_error {
public:
    explicit MySqlError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A statement on a store that is not connected; the message is why its
// last connection failed, which Conexao_MySql's caller has shown.
class SemConexao : public MySqlError {
public:
    using MySqlError::MySqlError;
};

// A value of a store's row that is no number where the program needs one;
// `valor` is the text the store holds.
class ValorInvalido : public MySqlError {
public:
    explicit ValorInvalido(const QString &valor_)
        : MySqlError(QStringLiteral("valor decimal inválido: ") + valor_), valor(valor_)
    {
    }
    QString valor;
};

// What Conexao_MySql did.
struct ConexaoMySql {
    enum class Resultado {
        Conectado,    // connected, and the probe ran
        SondaFalhou,  // connected, but the probe failed (the connection stays open)
        SemConexao,   // not connected: `causa` says why
    };
    Resultado resultado = Resultado::SemConexao;
    QString causa;

    bool ok() const { return resultado == Resultado::Conectado; }
    // The error box of a connection that failed:
    // "Erro na conexão com o site, VERIFIQUE! " + the cause.
    QString mensagem() const;
};

class TDMWeb {
public:
    TDMWeb();
    ~TDMWeb();
    TDMWeb(const TDMWeb &) = delete;
    TDMWeb &operator=(const TDMWeb &) = delete;

    // Disconnects, connects to `loja`'s database (its HOST, DBASE, USUARIO
    // and SENHA; the port of the settings; UTF-8 in full, time-outs on
    // connecting and reading; TLS where the server offers it, mysqltls.h)
    // and runs the probe of the mode word
    // `vParamModo`: "restaurante" reads `pedidos`, any other word the shop's
    // open orders of `order`.
    ConexaoMySql Conexao_MySql(const Loja &loja, const QString &vParamModo);
    // The hidden connection test: disconnects and connects to the server of
    // the settings. Throws MySqlError when that fails.
    void conectarTeste(const MySqlTestSettings &settings);

    bool conectado() const;
    void desconectar();
    // The connection, for the statements of the features.
    QSqlDatabase FDConnection() const;

    // A statement on the store's database with `params` bound in order; its
    // rows, decimals as their exact texts. Throws MySqlError; without a
    // connection, SemConexao with the box of the failed one.
    std::vector<QSqlRecord> consultar(const QString &sql, const QVariantList &params = {}) const;
    // A statement that changes rows; how many it changed. Throws as consultar.
    int executar(const QString &sql, const QVariantList &params = {}) const;

private:
    struct Destino {
        QString host;
        QString database;
        QString user;
        QString password;
    };
    // Connects to `destino`; throws MySqlError.
    void conectar(const Destino &destino);
    // Throws SemConexao when the connection is not open.
    void exigirConexao() const;

    QString name_;
    QString semConexao_;  // why the last Conexao_MySql did not connect
};

// A transaction on the store's database, rolled back unless committed.
class TransacaoWeb {
public:
    // Throws MySqlError when the transaction cannot start.
    explicit TransacaoWeb(const TDMWeb &web);
    ~TransacaoWeb();
    TransacaoWeb(const TransacaoWeb &) = delete;
    TransacaoWeb &operator=(const TransacaoWeb &) = delete;
    // Throws MySqlError; the transaction is over either way.
    void commit();

private:
    OnlineDb db_;
    bool aberta_ = false;
};

}  // namespace vitrine
