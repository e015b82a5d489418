#pragma once
// The PIX charge flow behind the PIX form of DAV and Acerto, with no
// widgets of its own but with the form's boxes: it configures the provider, creates the immediate charge, polls
// it every 5 s, cancels it, and tells the form what to show. The form is a
// thin shell: it calls the operations below on its buttons and keys,
// redraws from the getters on mudou(), and closes on fechar().
//
// API calls run on a worker thread, one at a time; while one runs the
// screen is disabled (telaHabilitada() false) and the operations are
// ignored. Messages and questions go through platform/dialogs on the GUI
// thread, between calls.
//
// No double charge: the caller owns an UltimaCobrancaPix that outlives the
// form within one sale (and is cleared with the sale). It holds the last
// charge not known to be paid or removed; the next charge first queries it.
// Made for the same sale, customer and value: paid -> the flow ends paid
// without a new charge; active -> shown again. Otherwise a new charge is
// made, an active remembered one removed first; a paid one is no payment
// of a different amount or sale.

#include "platform/pix/cobapi.h"
#include "platform/text/currency.h"
#include "shared/core/pix/configpix.h"
#include "shared/core/pix/ultimacobranca.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace shared {

namespace fluxopix {
struct Consulta;
struct Geracao;
struct Remocao;
}  // namespace fluxopix

class FluxoPagamentoPix : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervaloConsultaMs = 5000;
    static constexpr int kEsperaCancelamentoMs = 1000;
    // A charge is polled at most this many times (about three minutes).
    static constexpr int kMaxConsultas = 37;

    // `ultima` must outlive the flow. `erroGeral` stands for the program's
    // general error handler: it gets the failures that no step of the flow
    // reports itself (a query that got no answer). The programs differ only
    // in the providers they offer (`programa`).
    FluxoPagamentoPix(ProgramaPix programa, UltimaCobrancaPix &ultima,
                      std::function<void(const QString &)> erroGeral, QObject *parent = nullptr);
    // Waits for a call still running.
    ~FluxoPagamentoPix() override;

    // Tests shorten the poll interval and the pause after a removal.
    void setTempos(int intervaloConsultaMs, int esperaCancelamentoMs);

    // --- What the form calls -------------------------------------------------
    // Each opening: a fresh flow, the provider configured from `config`
    // (ConfigurarPIX), then a charge of `valorPix` (a text with decimal
    // comma, vValorPix) for the sale and customer `venda` names.
    void abrir(const ConfigPix &config, const QString &valorPix, const QString &venda = {});
    void pagar();             // "PAGAR": GerarCobrancaPix
    void cancelarCobranca();  // "Cancelar Cobrança" and Esc
    void confirmar();         // "a Confirmar": paid by the cashier's word
    // The close box: true when the form may close now. Otherwise the flow
    // first queries an open charge (to learn whether it was paid) and then
    // emits fechar(); while a call runs the close waits for the cashier's
    // next try.
    bool fecharJanela();

    // --- What the form shows -------------------------------------------------
    bool telaHabilitada() const { return !ocupado_; }
    QString textoStatus() const { return textoStatus_; }
    // Invalid: the system's highlight colour.
    QColor corStatus() const { return corStatus_; }
    bool pagarVisivel() const;
    bool pagarHabilitado() const;
    // The QR code, the copy-and-paste text and "Cancelar Cobrança".
    bool cobrancaVisivel() const;
    QString copiaECola() const { return copiaECola_; }
    QImage qrCode() const { return qrCode_; }
    QString dica() const { return dica_; }  // Label7

    // --- Results and state ---------------------------------------------------
    bool pago() const { return pago_; }  // vPixPago "S"
    bool encerrado() const { return encerrado_; }
    QString txid() const { return txid_; }
    QString endToEndId() const { return endToEndId_; }
    pix::StatusCobranca status() const { return status_; }
    bool erro() const { return erro_; }
    int consultas() const { return consultas_; }
    bool consultaAgendada() const { return timer_.isActive(); }

    // The provider's problem report as its JSON text.
    static QString FormatarProblema(const pix::Problema &problema) { return problema.json; }

signals:
    void mudou();
    void fechar();

private:
    void ConfigurarPIX(const ConfigPix &config);
    void GerarCobrancaPix();
    void aplicarGeracao(const fluxopix::Geracao &g);
    void falhaNaGeracao(const QString &texto);
    // Queries the charge, then `depois(semResposta)`; without a txid only a
    // message.
    void VerificarCobranca(std::function<void(bool semResposta)> depois);
    void aplicarConsulta(const fluxopix::Consulta &c);
    void AtualizarStatus(pix::StatusCobranca status);
    void LimparCobranca();
    void HabilitarTela(bool habilitar);
    void consultarPorTempo();
    void continuarCancelamento();
    void aplicarRemocao(const fluxopix::Remocao &r);
    void fecharConsultando();
    // Ends the flow once; `avisar` emits fechar().
    void encerrar(bool pago, bool avisar = true);

    // Runs `trabalho` on the worker with the current provider client, then
    // `depois` with its result on the GUI thread.
    template <typename R>
    void executar(std::function<R(pix::PspClient &)> trabalho, std::function<void(const R &)> depois);

    ProgramaPix programa_;
    UltimaCobrancaPix &ultima_;
    std::function<void(const QString &)> erroGeral_;
    int esperaCancelamentoMs_ = kEsperaCancelamentoMs;

    // The provider of this opening; null after a configuration error.
    std::shared_ptr<pix::PspClient> cliente_;
    QString erroConfiguracao_;
    PspEscolhido psp_;
    ConfigPix config_;
    QString valorPix_;
    QString venda_;

    QString txid_;
    QString endToEndId_;
    QString copiaECola_;
    QImage qrCode_;
    pix::StatusCobranca status_ = pix::StatusCobranca::Nenhum;
    bool erro_ = false;
    int consultas_ = 0;
    bool statusAtualizado_ = false;  // the buttons left their first state
    QString textoStatus_;
    QColor corStatus_;
    QString dica_;
    bool ocupado_ = false;
    bool pago_ = false;
    bool encerrado_ = false;

    QTimer timer_;
    QThread thread_;
    QObject *contexto_;  // lives on thread_
};

}  // namespace shared
