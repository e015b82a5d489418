#pragma once
// The data module of the Acerto program: its attachment to the suite
// database and the services every screen calls (counters, generators,
// error rows, the status window, the receipt printer's settings and the
// switches). There is one instance, reached through DM. Its rules differ
// from the DAV program's in what raises: the counters, the key look-up
// and the switch reader raise their failures to the caller, which reports
// them; the generators, the error rows and the status window never raise.

#include "platform/fb/database.h"
#include "platform/fb/row.h"
#include "platform/fb/transaction.h"
#include "shared/core/db/davnumbers.h"
#include "shared/core/db/transaction.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace acerto {

class TDM {
public:
    // Becomes DM until it is destroyed and sets vTela to "UDataModulo".
    // Does not connect. `showStatus` drives the status window (a text shows
    // it, an empty text closes it); without one nothing is shown.
    explicit TDM(std::function<void(const QString &)> showStatus = {});
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // --- Connection ------------------------------------------------------
    // Attaches to the suite database named by `connection` (the first
    // command-line parameter), or by Conf.ini [DADOS] Caminho_Dados when it
    // is empty, leaving any earlier attachment first. Failures throw.
    void connectTo(const QString &connection);
    // Attaches again to the database of the last connection, as after a
    // lost one; false when it cannot.
    bool reconnect();
    // Attaches with the given parameters, without Conf.ini (tests, tools).
    void attach(const fb::ConnectParams &params);
    bool Conectado() const { return IBDatabaseAcerto_.isAttached(); }
    // The database asked for by the last connection, attached or not.
    const QString &databaseName() const { return databaseName_; }
    fb::Database &IBDatabaseAcerto() { return IBDatabaseAcerto_; }

    // --- Reads of the screens --------------------------------------------
    // Runs `work(tx)` in a short read-only transaction (read committed),
    // commits it and answers what `work` answers.
    template <class Work>
    auto read(Work &&work)
    {
        return shared::inTransaction(IBDatabaseAcerto_, fb::TxOptions::readOnlyCommitted(), std::forward<Work>(work));
    }
    // The company's settings row (the first EMPRESA row) with `columns`, a
    // list written in the code; nullopt when the table is empty.
    std::optional<fb::Row> empresa(const QString &columns);

    // --- Counters (TAB_AUXILIAR) ---------------------------------------------
    // Highest value of the column plus one (1 for an empty table). Only the
    // program's column and table pairs are accepted (std::invalid_argument).
    int Verificar_Reg(const QString &Campo, const QString &Tabela);
    // The next number of a counter, stored by this very call. NUM_FORPGTO,
    // NUM_NOTAS_PG, NUM_CONTREC and NUM_ERROS never answer a number at or
    // below the highest key of the table they number, also on the call that
    // creates them. A missing counter is created (vPosicao "pos122") and
    // NUM_CONTREC is then set from SETAR_GENERATOR("CONTREC", "N").
    int GERAR_SEQUENCIA(const QString &titulo);
    // What follows the creation of a missing counter: NUM_CONTREC set from
    // SETAR_GENERATOR("CONTREC", "N").
    void resynchroniseNumContrec();
    // `count` numbers of the counter, floored as GERAR_SEQUENCIA floors it,
    // to draw together with others before a transaction.
    shared::NumberSource counterSource(const QString &titulo, int count) const;
    // Sets a counter's SEQUENCIA and VAL_RETORNO to SEQ; a missing row is not
    // created.
    void ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &SEQ);
    // Raise NUM_FORPGTO to the highest FORPGTO.NREG, NUM_NOTAS_PG to the
    // highest NOTAS_PG.CONTLANC, when below; a missing row stays missing.
    void Setar_forpgto();
    void Setar_notas_pg();

    // --- Generators ----------------------------------------------------------
    // Raises the generator of `tabela` (MOV, MOVPROD, ES, AUDITO, PARCELAS,
    // FORPGTO) to the table's highest key, plus 1 when Inc is "S", and
    // answers that value; a generator already ahead stays where it is.
    // CONTREC draws one value from its generator and raises it only when it
    // was behind the highest CONTLANC, answering that value, else 0. Any
    // other table, and any failure: 0.
    int SETAR_GENERATOR(const QString &tabela, const QString &Inc);

    // --- Error rows, status window, settings ----------------------------------
    // Inserts one ERROS row of the program ("ACERTO"), numbered from
    // NUM_ERROS; never fails towards its caller.
    void GravarErros(const QString &vMSN);
    // Shows `Texto` in the status window; an empty text closes it. Never throws.
    void Status(const QString &Texto);
    // Conf.ini [PosPrinter] Modelo_Acerto for "modelo", Porta_Acerto for
    // "porta"; empty for any other argument or a missing key.
    QString BuscaConf_Impressora(const QString &TipoCampo);
    // STATUS of the CONFTELA switch as stored; empty when there is none.
    QString VerParamConfTela(const QString &Sigla);

private:
    std::function<void(const QString &)> showStatus_;
    fb::Database IBDatabaseAcerto_;
    QString databaseName_;
};

// The one data module of the run; null before the main block created it.
extern TDM *DM;

}  // namespace acerto
