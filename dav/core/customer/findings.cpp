// A customer's held cheques and receivables, and the lines of the findings.
#include "dav/core/customer/findings.h"

#include "dav/core/customer/customer.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

const QString kSeparador(97, QLatin1Char('_'));
const QString kCabecalhoCheques = QStringLiteral("DATAVENC              VALOR          SITUAÇÃO");

namespace {

const QString kDezEspacos(10, QLatin1Char(' '));

}  // namespace

QString valorAlinhado(text::Currency valor)
{
    return shared::PreencheCopiaEsquerda(text::FormatFloat(QStringLiteral("#####0.00"), valor), 10,
                                         QLatin1Char(' '));
}

QString linhaDatada(const QDate &data, text::Currency valor, const QString &resto)
{
    return textoData(data) + kDezEspacos + valorAlinhado(valor) + kDezEspacos + resto;
}

std::vector<ChequePendente> chequesPendentes(TDM_NEW &dm, int codcli)
{
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            traced(QStringLiteral("SELECT DATAVENC, VALOR, SITUACAO_CHEQUE FROM CHEQUE_PRE "
                                                  "WHERE CODCLI = ? AND MARCAR IS NULL ORDER BY DATAVENC, CODIGO")),
                            {int64_t{codcli}});
    });
    std::vector<ChequePendente> cheques;
    for (const fb::Row &row : rows)
        cheques.push_back({row["DATAVENC"].asDate(), row["VALOR"].asCurrency(), row["SITUACAO_CHEQUE"].asString()});
    return cheques;
}

QStringList linhasCheques(const std::vector<ChequePendente> &cheques)
{
    if (cheques.empty()) return {};
    text::Currency total;
    for (const ChequePendente &cheque : cheques) total += cheque.valor;
    QStringList linhas{QStringLiteral("- Qtde de cheque-Pré: ") + QString::number(cheques.size()) +
                           QString(40, QLatin1Char(' ')) + QStringLiteral("Valor Total Cheques: ") +
                           valorAlinhado(total),
                       kCabecalhoCheques};
    for (const ChequePendente &cheque : cheques) linhas << linhaDatada(cheque.vencimento, cheque.valor, cheque.situacao);
    linhas << kSeparador;
    return linhas;
}

text::Currency somaContrec(TDM_NEW &dm, int codcli)
{
    const auto soma = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT SUM(VALOR) FROM CONTREC WHERE CODCLI = ?")),
                              {int64_t{codcli}});
    });
    return soma ? soma->asCurrency() : text::Currency();
}

std::vector<ContaAberta> contasAbertas(TDM_NEW &dm, int codcli)
{
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            traced(QStringLiteral("SELECT DATAVENC, VALOR FROM CONTREC WHERE CODCLI = ? "
                                                  "AND PREVBAIXA IS NULL AND DATAVENC IS NOT NULL "
                                                  "ORDER BY DATAVENC, CONTLANC")),
                            {int64_t{codcli}});
    });
    std::vector<ContaAberta> contas;
    for (const fb::Row &row : rows) contas.push_back({row["DATAVENC"].asDate(), row["VALOR"].asCurrency()});
    return contas;
}

QString linhaLimite(text::Currency limite, const QString &rotuloTotal, text::Currency total,
                    text::Currency excedido)
{
    return QStringLiteral("- Limite de Compras R$ ") + text::CurrToStr(limite) + kDezEspacos + rotuloTotal +
           valorAlinhado(total) + kDezEspacos + QStringLiteral("Total excedido: ") + valorAlinhado(excedido);
}

}  // namespace dav
