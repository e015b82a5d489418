#pragma once
// The data module of the push daemon: the attachment to the current
// company's suite database, the readers and writers of the daemon's INI
// files, the TAB_AUXILIAR rows and two table helpers, the requests to the
// web service and the log. One cycle at a time uses it, on the cycle's worker; the log
// may be written from any thread. The panel derives its own module from it,
// which logs nothing.

#include "platform/fb/database.h"
#include "platform/fb/transaction.h"
#include "push/core/datamodule/log.h"
#include "shared/core/db/transaction.h"

#include <QString>

#include <functional>
#include <utility>

namespace push {

struct Endpoint;
class Envelope;

class TDM {
public:
    // Where the module's log lines go.
    using LogSink = std::function<void(const QString &Msg)>;

    // The daemon's module writes Logs/Sentinela.log; a null sink drops the lines.
    explicit TDM(LogSink log = writeSentinelaLog) : log_(std::move(log)) {}
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // --- Connection ------------------------------------------------------
    // (Re)attaches to `Caminho` ("host:path", or a local path) with the
    // installation's credentials. A failure logs "Falha na conexao
    // Firebird!" and answers the reason; an empty answer: attached.
    QString ConectarGOLM(const QString &Caminho);
    void Desconectar();
    bool Conectado() const { return FDFirebird_.isAttached(); }
    fb::Database &FDFirebird() { return FDFirebird_; }

    // Runs `work(tx)` in a short read-only transaction and answers its result.
    template <class Work>
    auto read(Work &&work)
    {
        return shared::inTransaction(FDFirebird_, fb::TxOptions::readOnlyCommitted(), std::forward<Work>(work));
    }

    // --- TAB_AUXILIAR and table helpers ---------------------------------------
    // "BUSCAR": the row's VAL_RETORNO (SEQUENCIA for NUM_DAV); "ADICIONAR":
    // creates the row (STATUS "ADICIONAR", no SEQUENCIA); "UPDATE": sets
    // VAL_RETORNO of an existing row. A failure logs "Exception:
    // Bucar_Gravar_tabAuxiliarLeIni" and answers empty.
    QString Bucar_Gravar_tabAuxiliarLeIni(const QString &titulo, const QString &descricao, const QString &val_retorno,
                                          const QString &tipoOP);
    // The read of "BUSCAR"; empty for a missing row or any failure, unlogged.
    QString LerTabAuxiliar(const QString &titulo);
    // Highest value of the column plus one (1 for an empty table); only the
    // daemon's own column and table pairs (std::invalid_argument). Failures
    // throw.
    int Verificar_Reg(const QString &Campo, const QString &Tabela);
    // "SIM" when the CONFTELA switch is "SIM", else "NAO". Failures throw.
    QString Verificar_ConfTela(const QString &Sigla);
    // PARAMETROS VALOR of `sigla`; empty when the row is missing or holds
    // none. Failures throw.
    QString Parametro(const QString &sigla);
    // The company row's CPF_CGC and NOMEFANTASIA as database text; empty
    // texts without a row. Failures throw.
    struct LinhaEmpresa {
        QString cnpj;
        QString nome;
    };
    LinhaEmpresa LerEmpresa();

    // --- Settings ------------------------------------------------------------
    // Conf.ini, Mensageiro.ini and servicogolm.ini beside the programs:
    // `vvalor` when the key is missing. The writer throws when it cannot write.
    QString LeIni(const QString &vTitulo, const QString &vParam, const QString &vvalor = {}) const;
    QString LeIni_Mensageiro(const QString &vTitulo, const QString &vParam, const QString &vvalor = {}) const;
    QString LeIni_Local(const QString &vTitulo, const QString &vParam, const QString &vvalor = {}) const;
    void GravarINI_Local(const QString &vTitulo, const QString &vParam, const QString &vvalor) const;

    // --- Web service -----------------------------------------------------------
    // A request with 1600 ms to connect: a GET's text (the body, or the
    // failure); a POST always answers empty.
    QString GetInfor(const QString &aURL, const QString &varq, const QString &tipo) const;
    // Posts the envelope to the endpoint on the configured host; true when
    // the service took it. A post it did not take is logged "Falha no envio "
    // + the endpoint + ": " + the reason.
    bool Postar(const Endpoint &endpoint, const Envelope &envelope) const;

    // --- Log ---------------------------------------------------------------------
    void doSaveLog(const QString &Msg) const;

private:
    fb::Database FDFirebird_;
    LogSink log_;
};

}  // namespace push
