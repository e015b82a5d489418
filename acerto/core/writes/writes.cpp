#include "acerto/core/writes/writes.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/core/writes/numbering.h"
#include "acerto/core/writes/posting.h"
#include "acerto/core/writes/probe.h"
#include "acerto/core/writes/rows.h"
#include "acerto/core/writes/steps.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/retry.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"

#include <algorithm>
#include <exception>
#include <map>

namespace acerto {

using text::Currency;

namespace {

const QString kNumForpgto = QStringLiteral("NUM_FORPGTO");
const QString kNumNotasPg = QStringLiteral("NUM_NOTAS_PG");

// Runs of the whole transaction when another station holds its rows.
constexpr int kAttempts = 20;
// How long a statement waits for a row another station has locked.
constexpr int kLockTimeoutSeconds = 15;

fb::TxOptions opcoesDaTransacao()
{
    fb::TxOptions options = fb::TxOptions::readCommitted();
    options.lockTimeoutSeconds = kLockTimeoutSeconds;
    return options;
}

QString mensagemDe(const std::exception &e) { return QString::fromUtf8(e.what()); }

// A step that failed: the settlement is rolled back and reported.
struct FalhaDePasso {
    Passo passo;
    QString posicao;   // the marker the step had set
    QString mensagem;  // the failure's message, for the error row
    bool recusa;       // a receivable settled elsewhere: its own text in the box
};

// The rows of a Q or D split that are written: in split order, up to the
// first one without a value or a condition.
std::vector<PagamentoAcerto> pagamentosGravados(const Settlement &a)
{
    std::vector<PagamentoAcerto> gravados;
    for (const PagamentoAcerto &p : a.pagamentos) {
        if (p.valorTexto.trimmed().isEmpty() || p.idCondicao.trimmed().isEmpty()) break;
        gravados.push_back(p);
    }
    return gravados;
}

// The cheque rows that are written: none without a cheque part; a row
// without a value is skipped.
std::vector<ChequeAcerto> chequesGravados(const Settlement &a)
{
    std::vector<ChequeAcerto> gravados;
    if (a.valorCheque <= Currency()) return gravados;
    std::copy_if(a.cheques.begin(), a.cheques.end(), std::back_inserter(gravados),
                 [](const ChequeAcerto &c) { return c.valor.has_value(); });
    return gravados;
}

// One settlement being written.
class Escrita {
public:
    Escrita(TDM &dm, const Settlement &a)
        : dm_(dm), a_(a), ctx_{a, 0, wallclock::today(), wallclock::currentTime()}
    {
    }

    RespostaAcerto executar()
    {
        try {
            sortear();
            fb::retryOnConflict(dm_.IBDatabaseAcerto(), opcoesDaTransacao(),
                                [this](fb::Transaction &tx) { escrever(tx); }, kAttempts);
        } catch (const FalhaDePasso &falha) {
            return falhou(falha);
        } catch (const fb::Error &e) {
            // Past the bound another station still held the rows.
            if (e.isUpdateConflict())
                return falhou({Passo::NotasPg, posicaoDe(a_.modo, Passo::NotasPg),
                               ContaJaAcertada(contaEmCurso_).texto(), true});
            return falhou({passoAtual_, vPosicao, mensagemDe(e), false});
        } catch (const std::exception &e) {
            // The transaction could not start or commit: the step under way failed.
            return falhou({passoAtual_, vPosicao, mensagemDe(e), false});
        }
        relatarFalhasDoBanco();
        return resposta(true);
    }

private:
    // The number drawn goes back also after a failure, which leaves it unused.
    RespostaAcerto resposta(bool ok) const
    {
        RespostaAcerto r;
        r.ok = ok;
        r.numero = ctx_.numero;
        return r;
    }

    // The numbers and keys, in one short transaction before the settlement's.
    void sortear()
    {
        marcar(Passo::ContrecQuit);
        try {
            if (a_.modo != ModoAcerto::Financiar) {
                pagamentos_ = pagamentosGravados(a_);
                cheques_ = chequesGravados(a_);
            }
            // The cheques' and the cash book's keys from the generators the
            // sale program takes its keys from.
            const std::vector<shared::NumberBlock> numeros = shared::drawNumbers(
                dm_.IBDatabaseAcerto(),
                {fonteNumContrecQuit(), dm_.counterSource(kNumForpgto, static_cast<int>(pagamentos_.size())),
                 shared::NumberSource::generator(shared::generatorTable(QStringLiteral("CHEQUE_PRE")),
                                                 static_cast<int>(cheques_.size())),
                 dm_.counterSource(kNumNotasPg, static_cast<int>(a_.notas.size())),
                 shared::NumberSource::generator(shared::generatorTable(QStringLiteral("LANCFUNC")),
                                                 postsToCashDesk(a_) ? 1 : 0)},
                [this] { dm_.resynchroniseNumContrec(); });
            ctx_.numero = static_cast<int>(numeros[0][0]);
            vNumContrecQuit = ctx_.numero;
            nregForpgto_ = numeros[1];
            codigosCheque_ = numeros[2];
            contlancNotasPg_ = numeros[3];
            nregLancFunc_ = numeros[4];
        } catch (const std::exception &e) {
            throw FalhaDePasso{Passo::ContrecQuit, vPosicao, mensagemDe(e), false};
        }
    }

    void escrever(fb::Transaction &tx)
    {
        falhasDoBanco_.clear();
        travarContas(tx);
        passo(Passo::ContrecQuit, [&] { inserirContrecQuit(tx, ctx_); });
        switch (a_.modo) {
        case ModoAcerto::Quitar:
            gravarPagamentos(tx, QStringLiteral("Aguarde, gravando FORPGTO..."));
            gravarCheques(tx);
            gravarNotasPg(tx);
            break;
        case ModoAcerto::DeuPorConta:
            gravarPagamentos(tx, QStringLiteral("Aguarde gravando dados FORPGTO"));
            passo(Passo::Restante, [&] { inserirConta(tx, ctx_, restante()); });
            gravarNotasPg(tx);
            gravarCheques(tx);
            break;
        case ModoAcerto::Financiar:
            gravarNotasPg(tx);
            for (const ParcelaAcerto &parcela : a_.parcelas)
                passo(Passo::Parcela, [&] { inserirConta(tx, ctx_, parcelaDe(parcela)); });
            break;
        }
        for (const NotaMarcada &nota : a_.notas) {
            contaEmCurso_ = nota.contlanc;
            passo(Passo::Exclusao, [&] { apagarConta(tx, nota.contlanc); });
        }
        if (postsToCashDesk(a_)) EnviarPCaixa(tx);
    }

    // The posting goes with the settlement: both are kept, or neither.
    void EnviarPCaixa(fb::Transaction &tx)
    {
        passo(Passo::LancFunc, [&] {
            dm_.Status(QStringLiteral("Aguarde gravando dados LANCFUNC"));
            insertCashBookRow(tx, a_, nregLancFunc_[0], ctx_.hoje);
        });
        passo(Passo::MovDiaFu, [&] {
            dm_.Status(QStringLiteral("Aguarde gravando dados MOVDIAFU"));
            insertDayMovementRow(tx, a_);
        });
    }

    // Every marked receivable read and locked first, in key order, so that
    // two stations settling overlapping sets wait on one another instead
    // of locking each other out.
    void travarContas(fb::Transaction &tx)
    {
        std::vector<int> chaves;
        for (const NotaMarcada &nota : a_.notas) chaves.push_back(nota.contlanc);
        std::sort(chaves.begin(), chaves.end());
        origens_.clear();
        for (int contlanc : chaves) {
            contaEmCurso_ = contlanc;
            passo(Passo::NotasPg, [&] { origens_.insert_or_assign(contlanc, travarConta(tx, contlanc)); });
        }
    }

    void gravarPagamentos(fb::Transaction &tx, const QString &status)
    {
        for (size_t i = 0; i < pagamentos_.size(); ++i) {
            dm_.Status(status);
            passo(Passo::Pagamento, [&] { inserirForpgto(tx, ctx_, pagamentos_[i], nregForpgto_[static_cast<int>(i)]); });
            LancarBanco(tx, pagamentos_[i]);
        }
    }

    // The bank row of a payment row. Its failure is undone alone and the
    // settlement goes on; it is reported once the transaction has ended, so
    // that no box waits on the user while the receivables are locked.
    void LancarBanco(fb::Transaction &tx, const PagamentoAcerto &pagamento)
    {
        try {
            if (dm_.VerParamConfTela(QStringLiteral("CONCILIACAO_BANCO")) != QLatin1String("SIM")) return;
            inserirBanc(tx, ctx_, pagamento);
        } catch (const fb::Error &e) {
            // A conflict runs the settlement again; a lost connection fails it
            // whole: the attachment failed, not the bank posting.
            if (e.isUpdateConflict() || e.isConnectionLost()) throw;
            falhasDoBanco_ << mensagemDe(e);
        } catch (const std::exception &e) {
            falhasDoBanco_ << mensagemDe(e);
        }
    }

    void gravarCheques(fb::Transaction &tx)
    {
        for (size_t i = 0; i < cheques_.size(); ++i)
            passo(Passo::Cheque, [&] { inserirCheque(tx, ctx_, cheques_[i], codigosCheque_[static_cast<int>(i)]); });
    }

    void gravarNotasPg(fb::Transaction &tx)
    {
        for (size_t i = 0; i < a_.notas.size(); ++i) {
            if (a_.modo == ModoAcerto::Quitar) dm_.Status(QStringLiteral("Aguarde, gravando NOTAS_PG..."));
            const int contlanc = a_.notas[i].contlanc;
            passo(Passo::NotasPg,
                  [&] { inserirNotaPg(tx, ctx_, origens_.at(contlanc), contlancNotasPg_[static_cast<int>(i)]); });
        }
    }

    NovaConta restante() const
    {
        // The note number goes along only when one receivable is settled.
        const QString nnota = a_.notas.size() == 1 ? a_.notas.front().nnota : QString();
        return {inteiroDe(a_.codFuncNota), QStringLiteral("RESTANTE"), QStringLiteral("RESTANTE"),
                a_.dataRestante.value_or(QDate()), a_.vlrRestante.value_or(Currency()), nnota};
    }

    NovaConta parcelaDe(const ParcelaAcerto &parcela) const
    {
        return {inteiroDe(a_.codFunc), fb::Value(), QStringLiteral("FINANCIADO"), parcela.vencimento, parcela.valor,
                fb::Value()};
    }

    // A step inside the transaction: its failure ends the settlement, except
    // a conflict with another station, which runs the transaction again.
    template <class Work>
    void passo(Passo p, Work &&work)
    {
        marcar(p);
        try {
            work();
        } catch (const ContaJaAcertada &e) {
            throw FalhaDePasso{p, vPosicao, e.texto(), true};
        } catch (const fb::Error &e) {
            if (e.isUpdateConflict()) throw;
            throw FalhaDePasso{p, vPosicao, mensagemDe(e), false};
        } catch (const std::exception &e) {
            throw FalhaDePasso{p, vPosicao, mensagemDe(e), false};
        }
    }

    void marcar(Passo p)
    {
        passoAtual_ = p;
        const QString posicao = posicaoDe(a_.modo, p);
        if (!posicao.isEmpty()) vPosicao = posicao;
    }

    void relatarFalhasDoBanco()
    {
        for (const QString &mensagem : falhasDoBanco_) {
            vPosicao = posicaoDe(a_.modo, Passo::Pagamento);
            dm_.GravarErros(mensagem);
            dialogs::messageBox(QStringLiteral("Erro Banc"), QStringLiteral(":: ERRO 1684 :::"), dialogs::Icon::Error);
        }
        falhasDoBanco_.clear();
    }

    RespostaAcerto falhou(const FalhaDePasso &falha)
    {
        relatarFalhasDoBanco();
        relatar(falha);
        return resposta(false);
    }

    void relatar(const FalhaDePasso &falha)
    {
        vPosicao = falha.posicao;
        dm_.GravarErros(falha.mensagem);
        AvisoDeFalha aviso = avisoDe(a_.modo, falha.passo, falha.mensagem);
        if (falha.recusa) aviso = {{}, aviso.titulo, falha.mensagem};
        if (aviso.fechaStatus) dm_.Status(QString());
        if (!aviso.mensagemAntes.isEmpty()) dialogs::showMessage(aviso.mensagemAntes);
        if (!aviso.titulo.isEmpty()) dialogs::messageBox(aviso.texto, aviso.titulo, dialogs::Icon::Error);
    }

    TDM &dm_;
    const Settlement &a_;
    Contexto ctx_;
    std::vector<PagamentoAcerto> pagamentos_;
    std::vector<ChequeAcerto> cheques_;
    shared::NumberBlock nregForpgto_;
    shared::NumberBlock codigosCheque_;
    shared::NumberBlock contlancNotasPg_;
    shared::NumberBlock nregLancFunc_;
    std::map<int, fb::Row> origens_;
    int contaEmCurso_ = 0;
    Passo passoAtual_ = Passo::ContrecQuit;
    QStringList falhasDoBanco_;
};

RespostaAcerto focar(CampoAcerto campo)
{
    RespostaAcerto resposta;
    resposta.foco = campo;
    return resposta;
}

// Modes Q and D refuse an empty employee, password or amount received.
std::optional<CampoAcerto> campoVazioComum(const Settlement &a)
{
    if (a.codFunc.trimmed().isEmpty()) return CampoAcerto::CodFunc;
    if (a.senhaEmBranco) return CampoAcerto::SenhaFunc;
    if (!a.vlrRecebido) return CampoAcerto::VlrRecebido;
    return std::nullopt;
}

}  // namespace

void GravacaoAcerto::SetarGeradorContrec()
{
    dm_.SETAR_GENERATOR(QStringLiteral("CONTREC"), QString());
}

void GravacaoAcerto::SetarGeradorNotasPg()
{
    fb::Database &db = dm_.IBDatabaseAcerto();
    shared::raiseGeneratorTo(db, QStringLiteral("NOTAS_PG_CONTLANC_GEN"),
                             shared::highestKey(db, QStringLiteral("NOTAS_PG"), QStringLiteral("CONTLANC")));
}

void GravacaoAcerto::Verificador_de_Campos()
{
    colunasFaltando_ = !acerto::Verificador_de_Campos(dm_);
}

bool GravacaoAcerto::colunasProntas()
{
    if (colunasFaltando_) Verificador_de_Campos();
    return !colunasFaltando_;
}

RespostaAcerto GravacaoAcerto::gravar(const Settlement &acerto)
{
    if (!colunasProntas()) return {};
    return Escrita(dm_, acerto).executar();
}

RespostaAcerto GravacaoAcerto::ConfirmaQuitar(const Settlement &acerto)
{
    if (const auto campo = campoVazioComum(acerto)) return focar(*campo);
    return gravar(acerto);
}

RespostaAcerto GravacaoAcerto::ConfirmaDeuPorConta(const Settlement &acerto)
{
    if (const auto campo = campoVazioComum(acerto)) return focar(*campo);
    if (!acerto.vlrRestante) {
        // The rest is worked out for the operator to check; nothing is written.
        RespostaAcerto resposta = focar(CampoAcerto::DataRestante);
        resposta.restComJuros = acerto.restComJuros.isEmpty() ? QStringLiteral("NAO") : acerto.restComJuros;
        resposta.vlrRestante =
            RestanteD(acerto.totalNotas, acerto.totalComJuros, resposta.restComJuros, *acerto.vlrRecebido);
        return resposta;
    }
    // A rest due before today would be overdue, and charge interest, at once.
    if (!acerto.dataRestante || *acerto.dataRestante < wallclock::today()) {
        dm_.GravarErros(QStringLiteral("Data do restante inválida"));
        dialogs::messageBox(QStringLiteral("Verifique a data escolhida em seu calendário e tente novamente."),
                            QStringLiteral("::: Data Inválida :::"), dialogs::Icon::Warning);
        return focar(CampoAcerto::DataRestante);
    }
    const RespostaAcerto resposta = gravar(acerto);
    // The rest took the remembered seller; the next rest starts from none.
    if (resposta.ok) vCodFuncNota = QStringLiteral("0");
    return resposta;
}

RespostaAcerto GravacaoAcerto::ConfirmaFinanciamento(const Settlement &acerto)
{
    if (acerto.codFunc.trimmed().isEmpty()) return focar(CampoAcerto::CodFunc);
    if (acerto.senhaEmBranco) return focar(CampoAcerto::SenhaFunc);
    if (acerto.nParcelas.trimmed().isEmpty()) return focar(CampoAcerto::NParcelas);
    if (!acerto.vlrReajuste) return focar(CampoAcerto::VlrReajuste);
    if (acerto.primeiroVenc.trimmed().isEmpty()) return focar(CampoAcerto::PrimeiroVenc);
    return gravar(acerto);
}

}  // namespace acerto
