#pragma once
// Escriba's main data module TDtm04: the connections to the company's suite
// database (DB_DAT) and SINTEGRA database (DB_SINT), made at start by the
// rules of connect(), the one to a terminal's PDV database (DBFiscal) that
// the SINTEGRA file opens per terminal, and the short units of work the
// forms run on them.
// A connection left closed (or closed by a form) is attached again to its
// database by the next unit of work that needs it, as a query did; a
// connection without a database then fails that work.

#include "platform/fb/database.h"
#include "platform/fb/row.h"
#include "platform/fb/transaction.h"
#include "shared/core/db/transaction.h"

#include <QString>

#include <optional>
#include <utility>

namespace escriba {

// The kind of every transaction on both databases (TransGOLM and
// Transaction): read committed, record versions, no wait.
fb::TxOptions transGOLM();

// What the start of the connections has to tell the user.
struct ConnectionOutcome {
    bool suiteFailed = false;     // "Erro ao conectar no banco de dados GOLM.GDB,VERIFIQUE!"
    bool sintegraFailed = false;  // "Erro ao conectar no banco do SINTEGRA.GDB,VERIFIQUE!"
};

class TDtm04 {
public:
    TDtm04() = default;
    TDtm04(const TDtm04 &) = delete;
    TDtm04 &operator=(const TDtm04 &) = delete;

    // The start: both connections closed; Conf.ini [DADOS] Caminho_Sintegra
    // written "DESATIVADO"; the suite database from `parametro` (the first
    // command-line parameter) or Conf.ini [DADOS] Caminho_Dados, kept in
    // suitePath; then the SINTEGRA database that EMPRESA.Caminho_Sintegra
    // names: none when it is empty; a value starting "127" is a loopback
    // connection whose local part (characters 11 to 110, trimmed) is kept in
    // sintegraPath and is connected only when that file exists. A failed
    // connection is reported and the start goes on; a failure to read the
    // company row throws.
    ConnectionOutcome connect(const QString &parametro);

    // The databases the connections are for ("host:path" or a local path);
    // empty when none was given.
    const QString &suiteName() const { return suiteName_; }
    const QString &sintegraName() const { return sintegraName_; }

    // The connections, attached to their database first when closed; the
    // failure to attach (or to name no database) throws.
    fb::Database &suite();
    fb::Database &sintegra();
    // DB_SINT closed; a failure to close is of no concern to whoever is done
    // with it.
    void closeSintegra();

    // One short unit of work in a transaction of transGOLM()'s kind,
    // committed at its end, rolled back when `work` throws.
    template <class Work>
    auto inSuite(Work &&work)
    {
        return shared::inTransaction(suite(), transGOLM(), std::forward<Work>(work));
    }
    template <class Work>
    auto inSintegra(Work &&work)
    {
        return shared::inTransaction(sintegra(), transGOLM(), std::forward<Work>(work));
    }
    // The same on the terminal database DBFiscal was last opened on.
    template <class Work>
    auto inFiscal(Work &&work)
    {
        return shared::inTransaction(DBFiscal, transGOLM(), std::forward<Work>(work));
    }

    // DBFiscal closed and opened again on a terminal's database (`endereco`:
    // "host:path" or a local path); the failure to open it throws.
    void openFiscal(const QString &endereco);

    // TQEmpresa: the company's settings row ("select * from EMPRESA", its
    // first row); nullopt when the table is empty.
    std::optional<fb::Row> TQEmpresa();

    fb::Database DB_DAT;
    fb::Database DB_SINT;
    // One front-of-store terminal's PDV database at a time (register 61).
    fb::Database DBFiscal;

private:
    bool attachSintegra(const QString &name);

    QString suiteName_;
    QString sintegraName_;
};

}  // namespace escriba
