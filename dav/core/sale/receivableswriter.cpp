// The instalments of a saved DAV (PARCELAS) and the receivables made of them
// (CONTREC), written in the save's transaction.
#include "dav/core/sale/receivableswriter.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/receivablesrows.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

#include <stdexcept>

namespace dav {

namespace {

const QString kInsertParcela =
    QStringLiteral("INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR, TIPOPAR, QTDEDIA, DATALANC, CONF) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertContrec = QStringLiteral(
    "INSERT INTO CONTREC (ABATER, CIMENTO, COD_EMPRESA, CODCLI, CODFUNC, COMISSAO, DATALANC, DATAVENC, DESCONTO, "
    "HISTORICO, HORA, JUROS, NNOTA, NDAV, NOME, NOMEFUNC, NTITULO, OPERACAO, VALOR, VALOR_JUROS, VALORINICIAL, "
    "ORIGEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kContrecExiste = QStringLiteral(
    "SELECT FIRST 1 1 FROM CONTREC WHERE CODCLI = ? AND DATAVENC = ? AND VALOR = ? AND NNOTA = ?");
const QString kParcelaRecebivel = QStringLiteral("UPDATE PARCELAS SET CONF = '<' WHERE NREG = ?");

const QString kNaoEnviada = QStringLiteral("_");  // CONF: not a receivable (yet)
const QString kEnviada = QStringLiteral("<");     // CONF: a receivable, or a conditional sale's instalment
constexpr int kDiasParcelaUnica = 30;
constexpr int kMaxNome = 40;
constexpr int kMaxNomeFunc = 35;

// One PARCELAS row to write: `ordem` is its grid row (1 for the whole term part).
struct Parcela {
    fb::Value data;
    text::Currency valor;
    QString tipopar;
    QString qtdedia;
    int ordem = 1;
};

bool operacaoAPrazo(const QString &op)
{
    return op == QLatin1String("V") || op == QLatin1String("3") || op == QLatin1String("T");
}

// The seller's answer to ComboBox1 holds outside supermarket mode.
bool enviar(const VendaParcelada &venda)
{
    return venda.supermercado || !venda.perguntaEnvio || venda.envio == kSim;
}

bool fechada(const VendaParcelada &venda) { return venda.statusDav == QLatin1String("FECHADO"); }

// Whether a grid instalment becomes a receivable.
bool receberLinha(const VendaParcelada &venda)
{
    return fechada(venda) && (venda.perguntaEnvio ? venda.envio == kSim : venda.envContrec);
}

Parcela daLinha(const LinhaParcela &linha, int ordem)
{
    return {dataDaLinha(linha.data), text::parseNumberOrZero(linha.valor), QString::number(ordem), linha.dias, ordem};
}

class Escritor {
public:
    Escritor(fb::Transaction &tx, TDM_NEW &dm, const VendaParcelada &venda)
        : tx_(tx), dm_(dm), venda_(venda), codcli_(codigoDoCliente(venda.codCliente)), agora_(wallclock::now())
    {
    }

    void escrever()
    {
        if (venda_.operacao == QLatin1String("C")) {
            if (!venda_.abaParcelas) return;
            for (int i = 0; i < static_cast<int>(venda_.parcelas.size()); ++i) {
                const LinhaParcela &linha = venda_.parcelas[i];
                if (!linha.valor.trimmed().isEmpty())
                    gravarParcela(daLinha(linha, i + 1), kEnviada, QStringLiteral("PARCELAS CONDIC."));
            }
            return;
        }
        if (!operacaoAPrazo(venda_.operacao) || !enviar(venda_)) return;
        if (comLinhasDatadas()) {
            for (int i = 0; i < static_cast<int>(venda_.parcelas.size()); ++i) {
                const LinhaParcela &linha = venda_.parcelas[i];
                if (linha.data.isEmpty()) continue;
                const Parcela parcela = daLinha(linha, i + 1);
                const int nreg = gravarParcela(parcela, kNaoEnviada, QStringLiteral("PARCELAS"));
                if (receberLinha(venda_))
                    gravarRecebivel(parcela, nreg, QStringLiteral("POS9959"), QStringLiteral("POS3372"));
            }
        } else if (!venda_.somaPrazo.isZero()) {
            const Parcela parcela{agora_.date().addDays(kDiasParcelaUnica), venda_.somaPrazo, QString(),
                                  QString::number(kDiasParcelaUnica), 1};
            const int nreg = gravarParcela(parcela, kNaoEnviada, QStringLiteral("PARCELAS"));
            // Like the tab's rows, only a closed DAV owes it, and only once.
            if (venda_.envContrec && fechada(venda_))
                gravarRecebivel(parcela, nreg, QStringLiteral("POS9995"), QStringLiteral("contrec01"));
        }
    }

private:
    // The tab's rows stand for the term part only when it was used.
    bool comLinhasDatadas() const
    {
        if (!venda_.abaParcelas) return false;
        for (const LinhaParcela &linha : venda_.parcelas) {
            if (!linha.data.isEmpty()) return true;
        }
        return false;
    }

    int gravarParcela(const Parcela &parcela, const QString &conf, const QString &posicao)
    {
        dm_.Status(QStringLiteral("Aguarde, gravando dados PARCELAS"));
        const int nreg = dm_.GERAR_SEQUENCIA(QStringLiteral("NUM_PARCELAS"));
        if (nreg == 0) throw std::runtime_error("o contador NUM_PARCELAS não deu um número para a parcela");
        vPosicao = posicao;
        fb::execute(tx_, kInsertParcela,
                    {nreg, venda_.numDav, parcela.data, parcela.valor, parcela.tipopar, parcela.qtdedia, agora_.date(),
                     conf});
        return nreg;
    }

    void gravarRecebivel(const Parcela &parcela, int nreg, const QString &posVerificacao, const QString &posGravacao)
    {
        vPosicao = posVerificacao;
        const QDate vencimento = parcela.data.asDate();
        if (VerificaContrec(tx_, dm_, venda_.numDav, codcli_, vencimento, parcela.valor)) return;
        dm_.SETAR_GENERATOR(QStringLiteral("CONTREC"), QString());
        vPosicao = posGravacao;
        dm_.Status(QStringLiteral("Aguarde, gravando dados CONTREC: ") + venda_.codCliente);
        const QString numero = QString::number(venda_.numDav);
        const text::Currency zero;
        fb::execute(tx_, kInsertContrec,
                    {zero, zero, int64_t{0}, codcli_, text::StrToInt(venda_.codVendedor), zero, agora_.date(),
                     vencimento, zero, QStringLiteral("DAV ") + numero, agora_.time(), zero, numero, venda_.numDav,
                     venda_.nomeCliente.trimmed().left(kMaxNome), venda_.nomeVendedor.left(kMaxNomeFunc),
                     numero + QLatin1Char('/') + QString::number(parcela.ordem), QStringLiteral("Prazo"),
                     parcela.valor, zero, parcela.valor, QStringLiteral("DAV")});
        fb::execute(tx_, kParcelaRecebivel, {nreg});
    }

    fb::Transaction &tx_;
    TDM_NEW &dm_;
    const VendaParcelada &venda_;
    const int codcli_;
    const QDateTime agora_;
};

}  // namespace

void EnviaContasReceber(fb::Transaction &tx, TDM_NEW &dm, const VendaParcelada &venda)
{
    Escritor(tx, dm, venda).escrever();
}

bool VerificaContrec(fb::Transaction &tx, TDM_NEW &dm, int numero, int codcli, const QDate &datavenc,
                     text::Currency valor)
{
    try {
        return fb::queryValue(tx, kContrecExiste, {codcli, datavenc, valor, QString::number(numero)}).has_value();
    } catch (const std::exception &e) {
        dm.LogError(kContrecExiste, errorMessage(e));
        return false;
    }
}

}  // namespace dav
