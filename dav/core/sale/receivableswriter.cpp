// The instalments of a saved DAV (PARCELAS) and the receivables made of them
// (CONTREC), written in the save's transaction.
#include "dav/core/sale/receivableswriter.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/chequeswriter.h"
#include "dav/core/sale/receivablesrows.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

#include <algorithm>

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

// One PARCELAS row to write: `ordem` is its grid row (1 for the whole term
// part); a row that becomes a receivable carries its two markers.
struct Parcela {
    fb::Value data;
    text::Currency valor;
    QString tipopar;
    QString qtdedia;
    int ordem = 1;
    QString conf = kNaoEnviada;
    QString posicao = QStringLiteral("PARCELAS");
    bool recebivel = false;
    QString posVerificacao, posGravacao;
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
    Parcela parcela;
    parcela.data = dataDaLinha(linha.data);
    parcela.valor = text::parseNumberOrZero(linha.valor);
    parcela.tipopar = QString::number(ordem);
    parcela.qtdedia = linha.dias;
    parcela.ordem = ordem;
    return parcela;
}

// The tab's rows stand for the term part only when it was used.
bool comLinhasDatadas(const VendaParcelada &venda)
{
    if (!venda.abaParcelas) return false;
    for (const LinhaParcela &linha : venda.parcelas) {
        if (!linha.data.isEmpty()) return true;
    }
    return false;
}

// The PARCELAS rows the sale writes, in order.
std::vector<Parcela> parcelasDa(const VendaParcelada &venda, const QDate &hoje)
{
    std::vector<Parcela> parcelas;
    if (venda.operacao == QLatin1String("C")) {
        if (!venda.abaParcelas) return parcelas;
        for (int i = 0; i < static_cast<int>(venda.parcelas.size()); ++i) {
            const LinhaParcela &linha = venda.parcelas[i];
            if (linha.valor.trimmed().isEmpty()) continue;
            Parcela parcela = daLinha(linha, i + 1);
            parcela.conf = kEnviada;
            parcela.posicao = QStringLiteral("PARCELAS CONDIC.");
            parcelas.push_back(parcela);
        }
        return parcelas;
    }
    if (!operacaoAPrazo(venda.operacao) || !enviar(venda)) return parcelas;
    if (comLinhasDatadas(venda)) {
        for (int i = 0; i < static_cast<int>(venda.parcelas.size()); ++i) {
            const LinhaParcela &linha = venda.parcelas[i];
            if (linha.data.isEmpty()) continue;
            Parcela parcela = daLinha(linha, i + 1);
            parcela.recebivel = receberLinha(venda);
            parcela.posVerificacao = QStringLiteral("POS9959");
            parcela.posGravacao = QStringLiteral("POS3372");
            parcelas.push_back(parcela);
        }
    } else if (!venda.somaPrazo.isZero()) {
        Parcela parcela;
        parcela.data = hoje.addDays(kDiasParcelaUnica);
        parcela.valor = venda.somaPrazo;
        parcela.qtdedia = QString::number(kDiasParcelaUnica);
        // Like the tab's rows, only a closed DAV owes it, and only once.
        parcela.recebivel = venda.envContrec && fechada(venda);
        parcela.posVerificacao = QStringLiteral("POS9995");
        parcela.posGravacao = QStringLiteral("contrec01");
        parcelas.push_back(parcela);
    }
    return parcelas;
}

class Escritor {
public:
    Escritor(fb::Transaction &tx, TDM_NEW &dm, const VendaParcelada &venda)
        : tx_(tx), dm_(dm), venda_(venda), codcli_(codigoDoCliente(venda.codCliente)), agora_(wallclock::now())
    {
    }

    void escrever()
    {
        const std::vector<Parcela> parcelas = parcelasDa(venda_, agora_.date());
        for (int i = 0; i < static_cast<int>(parcelas.size()); ++i) {
            const Parcela &parcela = parcelas[i];
            const int64_t nreg = venda_.nregParcelas[i];
            gravarParcela(parcela, nreg);
            if (parcela.recebivel) gravarRecebivel(parcela, nreg);
        }
    }

private:
    void gravarParcela(const Parcela &parcela, int64_t nreg)
    {
        dm_.Status(QStringLiteral("Aguarde, gravando dados PARCELAS"));
        vPosicao = parcela.posicao;
        fb::execute(tx_, kInsertParcela,
                    {nreg, venda_.numDav, parcela.data, parcela.valor, parcela.tipopar, parcela.qtdedia, agora_.date(),
                     parcela.conf});
    }

    // CONTREC's generator, which numbers the row, was raised to the table
    // with the sale's other numbers.
    void gravarRecebivel(const Parcela &parcela, int64_t nreg)
    {
        vPosicao = parcela.posVerificacao;
        const QDate vencimento = parcela.data.asDate();
        if (VerificaContrec(tx_, dm_, venda_.numDav, codcli_, vencimento, parcela.valor)) return;
        vPosicao = parcela.posGravacao;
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

std::vector<shared::NumberSource> fontesDasChaves(const VendaParcelada &venda)
{
    using shared::NumberSource;
    const std::vector<Parcela> parcelas = parcelasDa(venda, wallclock::today());
    std::vector<NumberSource> fontes{
        NumberSource::counter(QStringLiteral("NUM_PARCELAS"),
                              shared::KeyFloor{QStringLiteral("PARCELAS"), QStringLiteral("NREG")},
                              static_cast<int>(parcelas.size())),
        NumberSource::generator(shared::generatorTable(QStringLiteral("CHEQUE_PRE")), chequesAGravar(venda)),
    };
    if (std::any_of(parcelas.begin(), parcelas.end(), [](const Parcela &p) { return p.recebivel; }))
        fontes.push_back(NumberSource::generator(shared::generatorTable(QStringLiteral("CONTREC")), 0));
    return fontes;
}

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
