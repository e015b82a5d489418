#pragma once
// Vitrine's data module TDMLocal: the connection to the suite database
// (IBDatabase), opened and closed per action by the main form, and to one
// PDV terminal's database (DB_FRENTE), with the suite reads that several
// features share. Both attach as the installation's Firebird user. A suite
// connection left closed is attached again to its database by the next
// unit of work that needs it, as a query did.

#include "platform/fb/database.h"
#include "platform/fb/transaction.h"
#include "shared/core/db/transaction.h"
#include "vitrine/core/datamodule/loja.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vitrine {

// The kinds of transaction of the data module's components.
// Reads and writes that commit at once (IBQueryExe, QUpdate, IBQTerminal):
// read committed, waiting for a row another station holds.
fb::TxOptions autoCommit();
// Look-ups (TransBusca): read-only, read committed.
fb::TxOptions TransBusca();
// A DAV's header and items read together (IBTransaction): one read-only
// snapshot, so that both come from the same moment.
fb::TxOptions IBTransaction();
// The hand-off's writes in the terminal's database (IBTransFRENTE): read
// committed, waiting at most a while for a row the terminal holds.
fb::TxOptions IBTransFRENTE();

// The company row's name and city, as the window's caption shows them.
struct Empresa {
    QString NOMEFANTASIA;
    QString cidade;
};

class TDMLocal {
public:
    TDMLocal() = default;
    TDMLocal(const TDMLocal &) = delete;
    TDMLocal &operator=(const TDMLocal &) = delete;

    // --- The suite database ---------------------------------------------
    // Attaches IBDatabase to `database` ("host:path" or a path); kept when
    // it is already attached to it. Failures throw.
    void conectar(const QString &database);
    void desconectar();
    bool conectado() const { return IBDatabase_.isAttached(); }
    // The attachment, attached again to the last database when closed;
    // failures throw, and so does a connection never given a database.
    fb::Database &IBDatabase();

    template <class Work>
    auto inSuite(const fb::TxOptions &kind, Work &&work)
    {
        return shared::inTransaction(IBDatabase(), kind, std::forward<Work>(work));
    }

    // --- A terminal's PDV database ------------------------------------------
    // DB_FRENTE detached, then attached to `endereco`. Failures throw.
    void conectarFrente(const QString &endereco);
    void desconectarFrente();
    fb::Database &DB_FRENTE();

    // --- Reads shared by the features -----------------------------------------
    // "SIM" when the CONFTELA switch's STATUS is "SIM", else "NAO" (no row
    // included). Failures throw.
    QString Verificar_ConfTela(const QString &Sigla);
    // "select NOMEFANTASIA,cidade from EMPRESA", its first row.
    std::optional<Empresa> empresa();
    // The PDV database of the terminal that receives hand-offs and sales:
    // ENDERECO of the first TERMINAL row by its key; empty without one.
    QString enderecoTerminal();

    // The stores that have a host ("select * from lojas WHERE host is not
    // null order by cod_empresa").
    std::vector<Loja> lojasComHost();
    // The LOJAS row of `codEmpresa`, read without moving QRLoja; nullopt
    // when there is none.
    std::optional<Loja> loja(int codEmpresa);
    // The stores of a run over one store or all: the one whose code
    // `codigoLoja` gives (blanks trimmed; none when LOJAS lacks it), else,
    // for an empty text, every store with a host. A code that is no number
    // throws text::ConversionError.
    std::vector<Loja> lojasDe(const QString &codigoLoja);
    // QRLoja: the current store row, read by the MySQL connection. Positions
    // it on the LOJAS row of `codEmpresa`; false, and no current row, when
    // there is none.
    bool posicionarLoja(int codEmpresa);
    const std::optional<Loja> &QRLoja() const { return QRLoja_; }

    // --- Counters (counters.cpp) ---------------------------------------------
    // Steps the TAB_AUXILIAR counter `titulo` in one committed statement and
    // answers its new value; a missing counter is created and answers 1.
    // Any failure answers 0.
    int GERAR_SEQUENCIA(const QString &titulo);
    // The highest value of the column plus one (1 for an empty table). Only
    // the program's column and table pairs are accepted (std::invalid_argument):
    // TAB_AUXILIAR.NREG, CLIENTES.CODIGO, PRODUTO.NUMERO and BARRA.NREG.
    int Verificar_Reg(const QString &Campo, const QString &Tabela);
    // The same, read in `tx`, which also sees its own rows.
    static int Verificar_Reg(fb::Transaction &tx, const QString &Campo, const QString &Tabela);

private:
    QString databaseName_;
    fb::Database IBDatabase_;
    fb::Database DB_FRENTE_;
    std::optional<Loja> QRLoja_;
};

}  // namespace vitrine
