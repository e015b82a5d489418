#include "shared/ui/pix/fluxopix.h"

#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/pix/brcode.h"
#include "platform/pix/qrcode.h"
#include "platform/text/numberparse.h"

namespace shared {

using pix::StatusCobranca;

namespace {

// Colours are given as the original's $BBGGRR values.
QColor corBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const QString kDicaInicial = QStringLiteral(" - Solicite o cliente para ler o Qrcode");
const QString kAguardando = QStringLiteral("AGUARDANDO PAGAMENTO");

QString textoExcecao(const std::exception &e) { return QString::fromUtf8(e.what()); }

bool removida(StatusCobranca s)
{
    return s == StatusCobranca::RemovidaPeloUsuarioRecebedor || s == StatusCobranca::RemovidaPeloPsp;
}

}  // namespace

// The worker's side of the steps: plain data and functions of the client.
namespace fluxopix {

struct Consulta {
    pix::Resultado resultado;
    QString excecao;  // not empty: no answer
};

struct Geracao {
    UltimaCobrancaPix ultima;  // the remembered charge after this attempt
    bool jaPaga = false;
    std::optional<pix::Cobranca> cobranca;  // the charge to show (or the one found paid)
    QString copiaECola;
    QImage qrCode;
    std::optional<Consulta> verificacao;  // the query that follows the creation
    std::optional<pix::Problema> recusa;
    QString excecao;
};

struct Remocao {
    bool removida = false;
    std::optional<Consulta> consulta;  // the query after the removal
    QString excecao;
};

struct Pedido {
    pix::CobSolicitada cobranca;
    QString nomeRecebedor;
    QString cidadeRecebedor;
    QString venda;
};

namespace {

Consulta consultar(pix::PspClient &cliente, const QString &txid)
{
    Consulta c;
    try {
        c.resultado = cliente.consultarCobrancaImediata(txid, 0);
    } catch (const std::exception &e) {
        c.excecao = textoExcecao(e);
    }
    return c;
}

void mostrar(Geracao &g, const pix::Cobranca &cobranca, const Pedido &pedido)
{
    g.cobranca = cobranca;
    g.copiaECola = cobranca.pixCopiaECola.trimmed();
    if (g.copiaECola.isEmpty())
        g.copiaECola = pix::GerarQRCodeDinamico(cobranca.location, pedido.nomeRecebedor, pedido.cidadeRecebedor);
    g.qrCode = pix::qrCodeImage(g.copiaECola);
}

// Creates the charge of `pedido`, or shows again the remembered one.
Geracao gerar(pix::PspClient &cliente, const Pedido &pedido, const UltimaCobrancaPix &ultima)
{
    Geracao g;
    g.ultima = ultima;
    try {
        QString txid;
        if (ultima) {
            // The last charge of this sale first: never two open at once.
            const bool mesma = ultima->venda == pedido.venda && ultima->valor == pedido.cobranca.valorOriginal;
            const pix::Resultado r = cliente.consultarCobrancaImediata(ultima->txid);
            if (!r.ok() && r.problema.status != 404) {
                g.recusa = r.problema;
                return g;
            }
            if (!r.ok()) {
                // Never made: the same txid again, so that a late first
                // attempt and this one cannot both become charges.
                if (mesma) txid = ultima->txid;
            } else if (r.cobranca->status == StatusCobranca::Concluida) {
                // Paid for this sale and amount: no new charge. Paid for
                // another, it pays nothing of this one.
                if (mesma) {
                    g.jaPaga = true;
                    g.cobranca = r.cobranca;
                    return g;
                }
            } else if (mesma && r.cobranca->status == StatusCobranca::Ativa &&
                       r.cobranca->valorOriginal == pedido.cobranca.valorOriginal) {
                mostrar(g, *r.cobranca, pedido);
                g.verificacao = Consulta{r, {}};
                return g;
            } else if (!removida(r.cobranca->status)) {
                const pix::Resultado removal =
                    cliente.revisarCobrancaImediata(ultima->txid, StatusCobranca::RemovidaPeloUsuarioRecebedor);
                if (!removal.ok()) {
                    g.recusa = removal.problema;
                    return g;
                }
            }
        }
        if (txid.isEmpty()) txid = pix::novoTxid();
        g.ultima = CobrancaPendente{txid, pedido.cobranca.valorOriginal, pedido.venda};
        pix::Resultado criada;
        try {
            criada = cliente.criarCobrancaImediata(txid, pedido.cobranca);
        } catch (const pix::PixError &) {
            // The answer may have been lost after the charge was made.
            const pix::Resultado achada = cliente.consultarCobrancaImediata(txid);
            if (!achada.ok()) throw;
            criada = achada;
        }
        if (!criada.ok()) {
            g.recusa = criada.problema;
            return g;
        }
        mostrar(g, *criada.cobranca, pedido);
        g.verificacao = consultar(cliente, txid);
        g.excecao = g.verificacao->excecao;
    } catch (const std::exception &e) {
        g.excecao = textoExcecao(e);
    }
    return g;
}

Remocao remover(pix::PspClient &cliente, const QString &txid, int esperaMs)
{
    Remocao r;
    try {
        r.removida = cliente.revisarCobrancaImediata(txid, StatusCobranca::RemovidaPeloUsuarioRecebedor).ok();
    } catch (const std::exception &e) {
        r.excecao = textoExcecao(e);
        return r;
    }
    if (r.removida) {
        QThread::msleep(static_cast<unsigned long>(esperaMs));
        r.consulta = consultar(cliente, txid);
    }
    return r;
}

}  // namespace
}  // namespace fluxopix

using namespace fluxopix;

FluxoPagamentoPix::FluxoPagamentoPix(ProgramaPix programa, UltimaCobrancaPix &ultima,
                                     std::function<void(const QString &)> erroGeral, QObject *parent)
    : QObject(parent), programa_(programa), ultima_(ultima), erroGeral_(std::move(erroGeral)),
      textoStatus_(kAguardando), dica_(kDicaInicial), contexto_(new QObject)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervaloConsultaMs);
    connect(&timer_, &QTimer::timeout, this, &FluxoPagamentoPix::consultarPorTempo);
    contexto_->moveToThread(&thread_);
    thread_.start();
}

FluxoPagamentoPix::~FluxoPagamentoPix()
{
    thread_.quit();
    thread_.wait();
    delete contexto_;
}

void FluxoPagamentoPix::setTempos(int intervaloConsultaMs, int esperaCancelamentoMs)
{
    timer_.setInterval(intervaloConsultaMs);
    esperaCancelamentoMs_ = esperaCancelamentoMs;
}

template <typename R>
void FluxoPagamentoPix::executar(std::function<R(pix::PspClient &)> trabalho, std::function<void(const R &)> depois)
{
    Q_ASSERT(cliente_);
    HabilitarTela(false);
    QMetaObject::invokeMethod(
        contexto_,
        [this, cliente = cliente_, trabalho = std::move(trabalho), depois = std::move(depois)] {
            R resultado = trabalho(*cliente);
            QMetaObject::invokeMethod(
                this, [depois, resultado = std::move(resultado)] { depois(resultado); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// --- Opening and configuration ---------------------------------------------

void FluxoPagamentoPix::abrir(const ConfigPix &config, const QString &valorPix, const QString &venda)
{
    timer_.stop();
    LimparCobranca();
    consultas_ = 0;
    pago_ = false;
    encerrado_ = false;
    textoStatus_ = kAguardando;
    corStatus_ = QColor();
    dica_ = kDicaInicial;
    config_ = config;
    valorPix_ = valorPix;
    venda_ = venda;
    ConfigurarPIX(config);
    emit mudou();
    GerarCobrancaPix();
}

void FluxoPagamentoPix::ConfigurarPIX(const ConfigPix &config)
{
    cliente_.reset();
    erroConfiguracao_.clear();
    try {
        psp_ = configurarPsp(config, programa_);
        cliente_ = std::make_shared<pix::PspClient>(psp_.config);
    } catch (const std::exception &e) {
        erroConfiguracao_ = textoExcecao(e);
        dialogs::messageDlg(QStringLiteral("Aviso: ") + erroConfiguracao_ +
                                QStringLiteral("\r - Verifique configurações no paramentro aba PIX!"),
                            dialogs::DlgType::Information, dialogs::Button::Ok);
    }
}

// --- Creating the charge ------------------------------------------------------

void FluxoPagamentoPix::GerarCobrancaPix()
{
    if (ocupado_ || encerrado_) return;
    timer_.stop();
    // A new attempt does not inherit the error of a refused one.
    erro_ = false;
    Pedido pedido{{}, config_.RECEBEDOR_NOME, config_.RECEBEDOR_CIDADE, venda_};
    try {
        if (!cliente_) throw ConfigPixError(erroConfiguracao_);
        pedido.cobranca.valorOriginal = text::StrToCurr(valorPix_);
    } catch (const std::exception &e) {
        falhaNaGeracao(textoExcecao(e));
        return;
    }
    if (pedido.cobranca.valorOriginal <= text::Currency()) {
        dialogs::showMessage(QStringLiteral("O valor do PIX precisa ser maior que zero: ") + valorPix_);
        encerrar(false);
        return;
    }
    pedido.cobranca.chave = psp_.chavePix;
    pedido.cobranca.expiracao = config_.COBRANCA_EXPIRAR;
    if (!psp_.cpfDevedor.isEmpty()) pedido.cobranca.devedor = pix::Devedor{QStringLiteral("Cliente Pix"), psp_.cpfDevedor};
    if (psp_.orderRef) {
        pedido.cobranca.infoAdicionais.push_back(
            {QStringLiteral("order_ref"), wallclock::now().toString(QStringLiteral("yyMMddHHmmss"))});
    }

    executar<Geracao>(
        [pedido, ultima = ultima_](pix::PspClient &cliente) { return gerar(cliente, pedido, ultima); },
        [this](const Geracao &g) { aplicarGeracao(g); });
}

void FluxoPagamentoPix::aplicarGeracao(const Geracao &g)
{
    ultima_ = g.ultima;
    if (g.jaPaga) {
        txid_ = g.cobranca->txid;
        AtualizarStatus(StatusCobranca::Concluida);
        dica_ = QStringLiteral("Aprovado Ok");
        HabilitarTela(true);
        encerrar(true);
        return;
    }
    if (g.cobranca) {
        txid_ = g.cobranca->txid;
        endToEndId_.clear();
        copiaECola_ = g.copiaECola;
        qrCode_ = g.qrCode;
        consultas_ = 0;
    }
    HabilitarTela(true);
    if (!g.excecao.isEmpty()) {
        falhaNaGeracao(g.excecao);
        return;
    }
    if (g.recusa) {
        erro_ = true;
        dialogs::showMessage(QStringLiteral("Erro ao criar cobrança: \r\n\r\n") + FormatarProblema(*g.recusa));
    } else {
        aplicarConsulta(*g.verificacao);
    }
    timer_.start();
    emit mudou();
}

// An exception while creating is reported and closes the form.
void FluxoPagamentoPix::falhaNaGeracao(const QString &texto)
{
    dialogs::showMessage(QStringLiteral("Erro ao consumir API: \r\n\r\n") + texto);
    if (txid_.isEmpty()) encerrar(false);
    else fecharConsultando();
}

// --- Querying -------------------------------------------------------------------

void FluxoPagamentoPix::VerificarCobranca(std::function<void(bool semResposta)> depois)
{
    if (txid_.isEmpty() || !cliente_) {
        dialogs::showMessage(QStringLiteral("Nenhum TxID para ser consultado"));
        depois(false);
        return;
    }
    executar<Consulta>([txid = txid_](pix::PspClient &cliente) { return consultar(cliente, txid); },
                       [this, depois](const Consulta &c) {
                           HabilitarTela(true);
                           if (!c.excecao.isEmpty()) {
                               erroGeral_(c.excecao);
                               depois(true);
                               return;
                           }
                           aplicarConsulta(c);
                           depois(false);
                       });
}

void FluxoPagamentoPix::aplicarConsulta(const Consulta &c)
{
    if (!c.resultado.ok()) {
        erro_ = true;
        dialogs::showMessage(QStringLiteral("Erro ao consultar cobrança\r\n") + c.resultado.problema.title +
                             QStringLiteral("\r\n") + c.resultado.problema.detail);
        AtualizarStatus(StatusCobranca::Nenhum);
        return;
    }
    const pix::Cobranca &cobranca = *c.resultado.cobranca;
    if (!cobranca.endToEndIds.isEmpty()) endToEndId_ = cobranca.endToEndIds.first();
    if (removida(cobranca.status) && ultima_ && ultima_->txid == txid_) ultima_.reset();
    AtualizarStatus(cobranca.status);
}

void FluxoPagamentoPix::consultarPorTempo()
{
    timer_.stop();
    if (ocupado_ || encerrado_) return;
    auto rearmar = [this] {
        if (status_ == StatusCobranca::Ativa && !erro_ && consultas_ < kMaxConsultas) timer_.start();
    };
    if (txid_.isEmpty()) {
        dialogs::showMessage(QStringLiteral("Nenhuma cobrança a ser consultada"));
        rearmar();
        return;
    }
    VerificarCobranca([this, rearmar](bool) {
        // A query without an answer counts too, so that a provider that is
        // down is not asked for ever.
        ++consultas_;
        if (status_ == StatusCobranca::Concluida) {
            dica_ = QStringLiteral("Aprovado Ok");
            encerrar(true);
            return;
        }
        rearmar();
        emit mudou();
    });
}

// --- Status and screen ------------------------------------------------------

void FluxoPagamentoPix::AtualizarStatus(StatusCobranca status)
{
    statusAtualizado_ = true;
    if (erro_) {
        textoStatus_ = QStringLiteral("ERRO AO CONSULTAR");
        corStatus_ = QColor(Qt::red);
    } else {
        status_ = status;
        switch (status) {
        case StatusCobranca::Ativa:
            textoStatus_ = kAguardando;
            corStatus_ = corBgr(0x1ADAE3);
            break;
        case StatusCobranca::Concluida:
            textoStatus_ = QStringLiteral("PAGAMENTO FINALIZADO");
            corStatus_ = corBgr(0x09E31F);
            break;
        case StatusCobranca::RemovidaPeloUsuarioRecebedor:
            textoStatus_ = QStringLiteral("PAGAMENTO CANCELADO");
            corStatus_ = corBgr(0x0600EA);
            break;
        case StatusCobranca::RemovidaPeloPsp:
            textoStatus_ = QStringLiteral("CANCELADO PELO PSP");
            corStatus_ = corBgr(0x0600EA);
            break;
        case StatusCobranca::Nenhum:
            textoStatus_ = kAguardando;
            corStatus_ = QColor();
            break;
        }
    }
    emit mudou();
}

bool FluxoPagamentoPix::pagarVisivel() const { return !statusAtualizado_ || status_ == StatusCobranca::Nenhum; }
bool FluxoPagamentoPix::pagarHabilitado() const { return !statusAtualizado_; }
bool FluxoPagamentoPix::cobrancaVisivel() const { return statusAtualizado_ && status_ == StatusCobranca::Ativa; }

void FluxoPagamentoPix::HabilitarTela(bool habilitar)
{
    ocupado_ = !habilitar;
    emit mudou();
}

// Forgets the charge of this opening (the remembered one stays) and gives
// "PAGAR" back, so that the flow can start again.
void FluxoPagamentoPix::LimparCobranca()
{
    txid_.clear();
    endToEndId_.clear();
    copiaECola_.clear();
    qrCode_ = QImage();
    status_ = StatusCobranca::Nenhum;
    erro_ = false;
    statusAtualizado_ = false;
}

// --- Operations of the form -------------------------------------------------

void FluxoPagamentoPix::pagar()
{
    if (pagarHabilitado()) GerarCobrancaPix();
}

void FluxoPagamentoPix::cancelarCobranca()
{
    if (ocupado_ || encerrado_) return;
    timer_.stop();
    VerificarCobranca([this](bool semResposta) {
        if (!semResposta) continuarCancelamento();
    });
}

void FluxoPagamentoPix::continuarCancelamento()
{
    if (status_ == StatusCobranca::Concluida) {
        dialogs::showMessage(QStringLiteral("Cobrança já foi PAGA. Impossível cancelar"));
        return;
    }
    if (dialogs::messageDlg(QStringLiteral("Deseja realmente Cancelar a Cobrança?"), dialogs::DlgType::Confirmation,
                            dialogs::Button::Ok | dialogs::Button::Cancel) != dialogs::Button::Ok) {
        timer_.start();
        return;
    }
    if (txid_.isEmpty() || !cliente_) {
        aplicarRemocao(Remocao{});  // nothing to remove
        return;
    }
    executar<Remocao>(
        [txid = txid_, espera = esperaCancelamentoMs_](pix::PspClient &cliente) {
            return remover(cliente, txid, espera);
        },
        [this](const Remocao &r) { aplicarRemocao(r); });
}

void FluxoPagamentoPix::aplicarRemocao(const Remocao &r)
{
    HabilitarTela(true);
    if (!r.excecao.isEmpty()) {
        erroGeral_(r.excecao);
        return;
    }
    if (!r.removida) {
        dialogs::showMessage(QStringLiteral("Falha ao Cancelar. Reiniciando Fluxo de Pagamento"));
        LimparCobranca();
        emit mudou();
        return;
    }
    if (ultima_ && ultima_->txid == txid_) ultima_.reset();
    if (r.consulta->excecao.isEmpty()) aplicarConsulta(*r.consulta);
    else erroGeral_(r.consulta->excecao);
    dialogs::showMessage(QStringLiteral("Cobrança cancelada com sucesso"));
    encerrar(false);
}

void FluxoPagamentoPix::confirmar()
{
    if (ocupado_ || encerrado_) return;
    encerrar(true);
}

bool FluxoPagamentoPix::fecharJanela()
{
    if (encerrado_) return true;
    if (ocupado_) return false;
    timer_.stop();
    if (status_ == StatusCobranca::Concluida) {
        encerrar(true, false);
        return true;
    }
    if (txid_.isEmpty() || removida(status_)) {
        encerrar(false, false);
        return true;
    }
    fecharConsultando();
    return false;
}

// Closing with a charge that may still be paid: one last query decides, and
// a charge still open stays remembered for the next opening.
void FluxoPagamentoPix::fecharConsultando()
{
    executar<Consulta>([txid = txid_](pix::PspClient &cliente) { return consultar(cliente, txid); },
                       [this](const Consulta &c) {
                           HabilitarTela(true);
                           const bool respondeu = c.excecao.isEmpty() && c.resultado.ok();
                           const StatusCobranca s = respondeu ? c.resultado.cobranca->status : StatusCobranca::Nenhum;
                           if (removida(s) && ultima_ && ultima_->txid == txid_) ultima_.reset();
                           encerrar(s == StatusCobranca::Concluida);
                       });
}

void FluxoPagamentoPix::encerrar(bool pago, bool avisar)
{
    if (encerrado_) return;
    encerrado_ = true;
    pago_ = pago;
    timer_.stop();
    if (pago) ultima_.reset();
    emit mudou();
    if (avisar) emit fechar();
}

}  // namespace shared
