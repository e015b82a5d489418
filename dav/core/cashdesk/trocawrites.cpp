#include "dav/core/cashdesk/trocawrites.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/datetimeformat.h"

#include <stdexcept>

namespace dav {

using text::Currency;

namespace {

// How often the whole exchange runs again when another desk changed one of
// its products meanwhile.
constexpr int kAttempts = 5;
constexpr int kDiasVencimento = 30;

// The DAV's customer and seller.
struct DavDaTroca {
    int64_t codFunc = 0;
    int64_t codc = 0;
    QString nomeFunc;
};

DavDaTroca readDav(fb::Transaction &tx, int numDav)
{
    const auto row = fb::queryOne(tx,
                                  traced(QStringLiteral("SELECT m.CODFUNC, m.CODC, f.NOME FROM MOV m "
                                                        "LEFT JOIN FUNCION f ON f.CODIGO = m.CODFUNC WHERE m.NUMERO = ?")),
                                  {int64_t{numDav}});
    if (!row) throw std::runtime_error(QStringLiteral("DAV %1 não encontrada").arg(numDav).toStdString());
    return {(*row)["CODFUNC"].asInt64(), (*row)["CODC"].asInt64(), (*row)["NOME"].asString()};
}

// The stock before and after the move, read in the statement that makes it,
// so that no other desk's sale can come between them.
struct ProdutoMovido {
    Currency antes;
    Currency depois;
    Currency pcusto;
    Currency pvenda;
    QString descricao;
};

ProdutoMovido moveStock(fb::Transaction &tx, const MovimentoTroca &movimento, const QDate &hoje)
{
    const Currency delta = movimento.tipo == QLatin1String("E") ? movimento.qtde : -movimento.qtde;
    const auto row = fb::queryOne(
        tx,
        traced(QStringLiteral("UPDATE PRODUTO SET EST1 = COALESCE(EST1, 0) + ?, EXP_FVENDA = ?, EXPORTAR = 1, "
                              "DATAULTIMAVENDA = ? WHERE CODIGO = ? RETURNING NEW.CODIGO AS CODIGO, "
                              "OLD.EST1 AS ANTES, NEW.EST1 AS DEPOIS, NEW.PCUSTO AS PCUSTO, NEW.PVENDA AS PVENDA, "
                              "NEW.DESCRICAO AS DESCRICAO")),
        {delta, hoje, text::DateToStr(hoje), int64_t{movimento.codigo}});
    // Stock that did not move must not be journaled as moved.
    if (!row || (*row)["CODIGO"].isNull())
        throw std::runtime_error(
            QStringLiteral("Produto %1 não encontrado, VERIFIQUE!").arg(movimento.codigo).toStdString());
    const fb::Row &r = *row;
    return {r["ANTES"].asCurrency(), r["DEPOIS"].asCurrency(), r["PCUSTO"].asCurrency(), r["PVENDA"].asCurrency(),
            r["DESCRICAO"].asString()};
}

void insertJournalRow(fb::Transaction &tx, const TrocaParaGravar &troca, const DavDaTroca &dav,
                      const MovimentoTroca &movimento, const ProdutoMovido &produto, const QDate &hoje)
{
    fb::execute(tx,
                traced(QStringLiteral(
                    "INSERT INTO ES (CODES, DATAES, TIPO, ESTATUAL_MEDIO, ESTOQUE, ORIGEM, ESTANTERIOR, QTDEES, "
                    "DESCRICAO, HISTORICO, CODFUNC, CODIGO, NNOTA, PCUSTO, PVENDA) "
                    "VALUES (?, ?, ?, 'M', ?, 'TROCA', ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
                {int64_t{movimento.codigo}, hoje, movimento.tipo, produto.depois, produto.antes, movimento.qtde,
                 produto.descricao.left(40),
                 QStringLiteral("TROCA: %1, F: %2").arg(troca.numDav).arg(dav.codc), dav.codFunc, dav.codc,
                 int64_t{troca.numDav}, produto.pcusto, produto.pvenda});
}

void insertReceivable(TDM_NEW &dm, fb::Transaction &tx, const TrocaParaGravar &troca, const DavDaTroca &dav,
                      const QDateTime &agora)
{
    vPosicao = QStringLiteral("troca01");
    dm.Status(QStringLiteral("Aguarde, gravando dados CONTREC"));
    dm.Status(QStringLiteral("Aguarde, gravando dados CONTREC: ") + QString::number(dav.codc));
    const QString numero = QString::number(troca.numDav);
    const Currency r = troca.pagamento.receber;
    fb::execute(tx,
                traced(QStringLiteral(
                    "INSERT INTO CONTREC (ABATER, CIMENTO, COMISSAO, DESCONTO, JUROS, VALOR_JUROS, COD_EMPRESA, "
                    "CODCLI, CODFUNC, DATALANC, DATAVENC, HISTORICO, HORA, NNOTA, NDAV, NOME, NOMEFUNC, NTITULO, "
                    "OPERACAO, VALOR, VALORINICIAL, ORIGEM) "
                    "VALUES (0, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Prazo', ?, ?, 'TROCA')")),
                {dav.codc, dav.codFunc, agora.date(), agora.date().addDays(kDiasVencimento),
                 QStringLiteral("TROCA DAV ") + numero, agora.time(), numero, int64_t{troca.numDav},
                 troca.nomeCliente.trimmed().left(40), dav.nomeFunc.left(35),
                 numero + QLatin1Char('/') + QString::number(troca.linhasGrade), r, r});
}

void insertCashBookRow(TDM_NEW &dm, fb::Transaction &tx, const TrocaParaGravar &troca, const DavDaTroca &dav,
                       const QDate &hoje)
{
    vPosicao = QStringLiteral("TROCA_LancFunc");
    dm.Status(QStringLiteral("Aguarde, gravando dados LANCFUNC"));
    const PagamentoTroca &p = troca.pagamento;
    const QString numero = QString::number(troca.numDav);
    fb::execute(tx,
                traced(QStringLiteral(
                    "INSERT INTO LANCFUNC (CODCLI, NOMECLI, DATALANC, DATAVENC, ORIGEM, NTITULO, CPLANOCONTA, "
                    "CODFUNC, NOMEFUNC, VALORNOTA, VALOR, NNOTA, DESCONTO, ACRESCIMO, HISTORICO, FORMAPGTO) "
                    "VALUES (?, ?, ?, ?, ?, '', '', ?, ?, ?, ?, ?, 0, 0, ?, ?)")),
                {dav.codc, troca.nomeCliente.left(40), hoje, hoje,
                 p.caixa > Currency() ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA"), dav.codFunc,
                 dav.nomeFunc.left(35), p.caixa, p.caixa, numero,
                 QStringLiteral("TROCA ") + p.forma + QStringLiteral(" CONF. O DAV N. ") + numero, p.forma});
}

}  // namespace

void gravarTroca(TDM_NEW &dm, const TrocaParaGravar &troca)
{
    // Keys the database gives new receivables must pass every existing one.
    if (troca.pagamento.lancaReceber()) dm.SETAR_GENERATOR(QStringLiteral("CONTREC"), QString());
    fb::retryOnConflict(
        dm.IBDatabaseGolm(), txOptions(TxKind::General),
        [&](fb::Transaction &tx) {
            const QDateTime agora = wallclock::now();
            const QDate hoje = agora.date();
            vNumDAV = troca.numDav;
            const DavDaTroca dav = readDav(tx, troca.numDav);
            for (const MovimentoTroca &movimento : troca.movimentos) {
                vCodigoProduto = QString::number(movimento.codigo);
                vPosicao = QStringLiteral("POS6214");
                dm.Status(QStringLiteral("Aguarde, gravando dados ES ") + vCodigoProduto);
                const ProdutoMovido produto = moveStock(tx, movimento, hoje);
                insertJournalRow(tx, troca, dav, movimento, produto, hoje);
            }
            if (troca.pagamento.lancaReceber()) insertReceivable(dm, tx, troca, dav, agora);
            if (troca.pagamento.lancaCaixa()) insertCashBookRow(dm, tx, troca, dav, hoje);
        },
        kAttempts);
}

}  // namespace dav
