#pragma once
// The data module of the Caravela program: its attachment to the suite
// database, the named values and counters of TAB_AUXILIAR, the generator
// resync, the status window and the log file. One instance, reached through
// DM. After start-up only the job worker uses it.

#include "platform/fb/database.h"
#include "platform/fb/value.h"

#include <QString>

#include <functional>
#include <optional>

namespace caravela {

class TDM {
public:
    // Becomes DM until it is destroyed. Does not connect. `showStatus`
    // drives the status window (a text shows it, an empty text closes it)
    // and never throws, as shared::Status.
    explicit TDM(std::function<void(const QString &)> showStatus = {});
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // --- Connection ------------------------------------------------------
    // DataModuleCreate's connection: the suite database named by `parametro`
    // (the first command-line parameter) or, when it is empty, by Conf.ini
    // [DADOS] Caminho_Dados, as the installation's user. Failures throw.
    void connectTo(const QString &parametro);
    // Attaches with the given parameters, without Conf.ini (tests, tools).
    void attach(const fb::ConnectParams &params);
    bool Conectado() const { return IBDatabaseGolm_.isAttached(); }
    fb::Database &IBDatabaseGolm() { return IBDatabaseGolm_; }
    // Attaches again when the attachment is gone (never made, or lost with
    // the server or the network); failures throw.
    void ConectarBanco();

    // --- Status window and log ---------------------------------------------
    // Shows `Texto` in the status window; an empty text closes it.
    void Status(const QString &Texto);
    // Appends "date time : Msg" to Logs/fvenda.log beside the program,
    // creating the file but not the folder; any failure is ignored.
    static void doSaveLog(const QString &Msg);

    // --- TAB_AUXILIAR ----------------------------------------------------------
    // "ADICIONAR" stores `valor` under the title (creating the row);
    // "BUSCAR" sets `resultado` to the stored value, "0" when it is empty or
    // the row is missing (which is then created holding `valor`). A failure
    // is traced and logged and leaves `resultado` as it was.
    void Verif_TabAuxiliar(const QString &titulo, const QString &descricao, QString &resultado,
                           const QString &operacao, const QString &valor);
    // Highest value of the column plus one (1 for an empty table). Only the
    // program's column and table pairs are accepted (std::invalid_argument).
    int Verificar_Reg(const QString &campo, const QString &tabela);
    // The next number of a counter, stored by this very call (one statement
    // steps and answers it). A missing counter is created, NUM_CONTREC and
    // the receivables' generator raised to the highest CONTREC.CONTLANC, and
    // it answers 1. Any failure answers 0.
    int GERAR_SEQUENCIA(const QString &titulo);
    // What follows the creation of a counter: NUM_CONTREC and the
    // receivables' generator raised to the highest CONTREC.CONTLANC.
    void resynchroniseNumContrec();
    // Sets a counter's SEQUENCIA and VAL_RETORNO; failures are ignored.
    void ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &valor);
    // The highest key of `tabela` (a table whose generator the programs keep,
    // e.g. "CONTREC"), plus 1 when `inc` is "S", to which the generator is
    // raised; a generator ahead of it stays. A failed raise is ignored and
    // the value still answered; any other table or a failed read: 0.
    int SETAR_GENERATOR(const QString &tabela, const QString &inc);
    // The highest MOV.NUMERO, 0 for no DAV.
    int ULTIMAVENDA_MOV();
    // Column `campo` of the first `tabela` row whose `chave` equals `valor`,
    // as text; empty when there is none, and without a query when `valor`
    // is null. Only the program's look-ups are accepted
    // (std::invalid_argument).
    QString ValorCampo(const QString &tabela, const QString &campo, const QString &chave, const fb::Value &valor);

    // --- Start-up reads (FormShow) ---------------------------------------------
    // The warning of a suite older than the bridge needs (TAB_AUXILIAR
    // VERSAO_GOLM below 9552); nullopt when it is recent enough, has no
    // readable version or cannot be read.
    std::optional<QString> avisoVersaoGolm();
    struct Empresa {
        QString FV_IDEMPRESA;
        QString NOME;
    };
    // The company row's field-sales id and name; empty texts without a row.
    Empresa empresa();

private:
    std::function<void(const QString &)> showStatus_;
    fb::Database IBDatabaseGolm_;
    fb::ConnectParams params_;
};

// The one data module of the run; null before start-up created it.
extern TDM *DM;

}  // namespace caravela
