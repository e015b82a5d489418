#pragma once
// The company list of a multi-company install: table EMPRESAS of the SQLite
// file multiemp.db in the install folder. Its presence alone makes the
// programs work per company.

#include <QString>

#include <stdexcept>
#include <vector>

namespace shared {

struct Empresa {
    qint64 id = 0;
    QString cnpj;
    QString razao;
    QString fantasia;
    QString golm_ip;
    QString golm_db;
    QString frente_ip;
    QString frente_db;

    // The suite database of the company: "golm_ip:golm_db"; golm_db alone
    // without a golm_ip, a database of this machine opened without a
    // server (embedded), which a leading ":" would not name.
    QString conexao() const { return golm_ip.isEmpty() ? golm_db : golm_ip + u':' + golm_db; }
};

class MultiEmpError : public std::runtime_error {
public:
    explicit MultiEmpError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Whether multiemp.db exists in the install folder.
bool existeMultiEmp();

class MultiEmpDb {
public:
    // Opens the file; throws MultiEmpError when it does not exist (SQLite
    // would create an empty one) or cannot be opened.
    explicit MultiEmpDb(const QString &path);
    ~MultiEmpDb();
    MultiEmpDb(const MultiEmpDb &) = delete;
    MultiEmpDb &operator=(const MultiEmpDb &) = delete;

    // Every row, by id. Throws MultiEmpError.
    std::vector<Empresa> empresas() const;
    // Each write commits at once and throws MultiEmpError on failure. Writes
    // the six columns a company is edited by (razao, fantasia, golm_ip,
    // golm_db, frente_ip, frente_db); `cnpj` is left alone.
    void incluir(const Empresa &empresa);
    void alterar(const Empresa &empresa);  // the row of empresa.id
    void excluir(qint64 id);

private:
    QString connection_;
};

}  // namespace shared
