#pragma once
// The data module of the DAV program: its two attachments to the suite
// database, the short reads on them (transaction kinds in transactions.h),
// and the shared services every screen calls (counters, generators, switches, error rows,
// the status window). There is one instance, reached through DM_NEW.

#include "dav/core/datamodule/screenfit.h"
#include "dav/core/datamodule/transactions.h"
#include "platform/fb/database.h"
#include "platform/fb/row.h"
#include "platform/fb/transaction.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace dav {

// "PEDIDO" for "PEDIDO" or an empty EMPRESA.DAV_MODELO_VISUAL, "PDV" for
// any other text: the layout vModeloDAV.
QString modeloDavFor(const QString &davModeloVisual);

// What the data module needs from the screen and the machine. The program
// installs the real ones (dav/ui/startup/startup.h); a test installs its own so
// that nothing waits or shows. An empty function is skipped (the chooser
// then is not offered).
struct DataModuleHooks {
    // The company chooser: the chosen connection, or nullopt when the user
    // left it (the program then ends).
    std::function<std::optional<QString>()> chooseCompany;
    // The status window: a text shows it, an empty text closes it.
    std::function<void(const QString &)> showStatus;
    // The pause after a failed connection step.
    std::function<void(int milliseconds)> wait;
    // The size of the screen the program runs on.
    std::function<QSize()> screenSize;
};

class TDM_NEW {
public:
    // Becomes DM_NEW until it is destroyed. Does not connect: the start-up
    // calls Conectar(), a test may call attach() instead.
    explicit TDM_NEW(DataModuleHooks hooks = {});
    ~TDM_NEW();
    TDM_NEW(const TDM_NEW &) = delete;
    TDM_NEW &operator=(const TDM_NEW &) = delete;

    // --- Connection ------------------------------------------------------
    static constexpr int kConnectionPauseMs = 600;
    static constexpr int kMaxReconnectAttempts = 300;

    // One connection attempt: the company chooser (when multiemp.db exists
    // and no connection was given on the command line), the suite database
    // from vConexao or Conf.ini [DADOS] Caminho_Dados, the second attachment,
    // the layout vModeloDAV from EMPRESA. Each failed step shows the
    // reconnect text, pauses and lets the next step run; true when no step
    // failed. Sets vConexao, vCompImpGrafico, vImpMemo and vModeloDAV;
    // vTentativasConexao counts the failed steps of the attempts since the
    // last one that had none, and is 0 after such an attempt.
    bool Conectar();
    // Runs Conectar until an attempt has no failed step, at most
    // kMaxReconnectAttempts times, ignoring the user's keys and clicks
    // meanwhile except in the company chooser. A call made while a reconnect
    // runs returns false at once.
    bool reconnect();
    bool isReconnecting() const { return reconnecting_; }

    // Attaches both connections to `params.database` with the given
    // credentials, without the chooser, Conf.ini or EMPRESA (tests, tools).
    void attach(const fb::ConnectParams &params);
    bool Conectado() const { return IBDatabaseGolm_.isAttached(); }

    // The attachment of almost every query.
    fb::Database &IBDatabaseGolm() { return IBDatabaseGolm_; }
    // The second attachment: the main form's error rows, the payment rows of
    // the save and the loyalty-card data.
    fb::Database &SQLConnectionGolm() { return SQLConnectionGolm_; }
    // Runs `work(tx)` in a short read transaction (TxKind::Read) on
    // IBDatabaseGolm, commits it and answers what `work` answers.
    template <class Work>
    auto read(Work &&work)
    {
        return inTransaction(IBDatabaseGolm_, TxKind::Read, std::forward<Work>(work));
    }
    // Runs `work(tx)` in the look-up transaction (TxKind::Read) that the
    // data module keeps open on IBDatabaseGolm, and answers what `work`
    // answers. Started on first use and kept until the next attachment, so
    // that a look-up costs only its own statements' round trips: a
    // read-only read-committed transaction sees each commit as it happens
    // and holds back no garbage collection.
    template <class Work>
    auto readKept(Work &&work)
    {
        return std::forward<Work>(work)(keptRead());
    }
    // The company's settings row (the first EMPRESA row) with `columns`, a
    // list written in the code; nullopt when the table is empty.
    std::optional<fb::Row> empresa(const QString &columns);

    // --- Start-up helpers --------------------------------------------------
    // Shows `Texto` in the status window; an empty text closes it. Never throws.
    void Status(const QString &Texto);
    // The machine's local IPv4 address, empty when it has none.
    QString retornaIP() const;
    // The computer name, empty when it does not fit 16 characters.
    QString GetComputer_Name() const;
    // PW and PH of the screen, computed by Conectar.
    const ScreenScale &screenScale() const { return scale_; }

    // --- Counters and stored values (TAB_AUXILIAR) -----------------------
    // The next number of a counter, as stored by this very call; 0 on any
    // failure, which callers take as no number at all.
    int GERAR_SEQUENCIA(const QString &titulo);
    // Sets a counter's SEQUENCIA and VAL_RETORNO to SEQ; a missing row is not
    // created. Failures are ignored; the result is 0.
    int ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &SEQ);
    // What follows the creation of a missing counter: NUM_CONTREC set from
    // SETAR_GENERATOR("CONTREC", "N") (vPosicao "POS479").
    void resynchroniseNumContrec();
    // status "ADICIONAR" stores val_retorno (creating the row), answering
    // empty; "BUSCAR" answers the stored value, "0" when missing or empty
    // (a missing row is created holding val_retorno); any other status does
    // nothing. Failures are logged and answer empty.
    QString Verif_TabAuxiliar(const QString &titulo, const QString &descricao, const QString &val_retorno,
                              const QString &status);

    // --- Keys --------------------------------------------------------------
    // Highest value of the column plus one (1 for an empty table). Only the
    // callers' column and table pairs are accepted (std::invalid_argument).
    int Verificar_Reg(const QString &Campo, const QString &Tabela);
    // Runs `insert(id)` with id = Verificar_Reg(Campo, Tabela); when another
    // desk stored that id between the read and the insert (a key violation
    // or update conflict), again with a fresh one, a bounded number of
    // times. Answers the id stored; other failures pass.
    int insertWithNextId(const QString &Campo, const QString &Tabela, const std::function<void(int id)> &insert);
    // Highest MOV.NUMERO, 0 when MOV is empty.
    int ULTIMAVENDA_MOV();
    // Whether a MOV row with that NUMERO exists.
    bool SE_EXISTE_DAV(const QString &DAV);
    // Column `Resultado` of the first `Tabela` row whose `Campo` equals
    // `valor`, as text; empty when there is none. Only the callers'
    // identifiers are accepted (std::invalid_argument).
    QString Busca_campo_especifico(const QString &Resultado, const QString &Tabela, const QString &Campo,
                                   const QString &valor);

    // --- Generators ----------------------------------------------------------
    // Raises the generator of `tabela` ("MOV", "MOVPROD", "ES", "AUDITO",
    // "PARCELAS", "FORPGTO") to the table's highest key, plus 1 when INC is
    // "S", and answers that value ("MOV" also sets vNumDAV); a generator
    // already ahead stays where it is. "CONTREC" draws one value from its
    // generator and raises it to the highest CONTLANC only when it was
    // behind, answering that value, else 0. Any other table: 0, nothing
    // touched. A failure is logged and answers 0.
    int SETAR_GENERATOR(const QString &tabela, const QString &INC);
    // The main form's resynchronisation after a DAV was printed from the
    // function keys: MOV (unless vDAVAberto is "Aberto"), MOVPROD, ES,
    // CHEQUE_PRE, CONTREC, PARCELAS and FORPGTO, each raised to its table's
    // highest key. A failed step goes to TratarErro (CONTREC's is ignored)
    // and the next runs; a failed read ends the routine.
    void SETAR_GENERATOR_();
    // Raises the generator of `tabela` (a table of SETAR_GENERATOR, or
    // "CHEQUE_PRE") to the table's highest key (0 for an empty table), plus
    // 1 with `plusOne`, quietly: no marker, no log. Answers that value;
    // failures throw, another table throws std::invalid_argument.
    int raiseGenerator(const QString &tabela, bool plusOne);

    // --- Feature switches (CONFTELA) ---------------------------------------
    // STATUS as stored; empty for a blank parameter or a missing row. A
    // failure is logged, shown ("Erro ao buscar parâmetro do ConfTela!") and
    // answers empty.
    QString VerParamConfTela(const QString &Parametro);
    // "SIM" only when STATUS is exactly "SIM", else "NAO". Failures pass.
    QString Verificar_ConfTela(const QString &Sigla);
    // Whether VerParamConfTela answers "SIM" for the switch.
    bool switchOn(const QString &sigla);

    // --- Error rows ----------------------------------------------------------
    // GravarErros(info + two blanks + E).
    void LogError(const QString &info, const QString &E);
    // Inserts the data module's ERROS row, numbered from NUM_ERROS as
    // TratarErro's rows are; its own failure is swallowed.
    void GravarErros(const QString &vMSN);

private:
    fb::Transaction &keptRead();
    bool connectSuiteDatabase();
    bool connectSecondAttachment();
    bool openCompany();
    void failedStep();

    DataModuleHooks hooks_;
    fb::Database IBDatabaseGolm_;
    std::optional<fb::Transaction> keptRead_;  // on IBDatabaseGolm_, which outlives it
    fb::Database SQLConnectionGolm_;
    QString databaseName_;  // the suite database asked for, attached or not
    ScreenScale scale_;
    bool reconnecting_ = false;
    bool choosingCompany_ = false;
};

// The one data module of the run; null before the start-up created it.
extern TDM_NEW *DM_NEW;

}  // namespace dav
