#include "acerto/core/receivables/list.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/receivables/selectionsql.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

#include <vector>

namespace acerto {

namespace {

QString diasAtraso(const QDate &vencimento, const QDate &hoje)
{
    const int64_t dias = vencimento.isValid() ? vencimento.daysTo(hoje) : 0;
    return QString::number(dias > 0 ? dias : 0);
}

void preencher(shared::TextGrid &grid, int linha, const fb::Row &conta, const QDate &hoje)
{
    const QDate vencimento = conta["DATAVENC"].asDate();
    const std::pair<int, QString> cells[] = {
        {coluna::kDesc, text::moneyText(conta["DESCONTO"].asCurrency())},
        {coluna::kTitulo, conta["NTITULO"].asString()},
        {coluna::kNota, conta["NNOTA"].asString()},
        {coluna::kComprou, text::DateToStr(conta["DATALANC"].asDate())},
        {coluna::kVencimento, text::DateToStr(vencimento)},
        {coluna::kAtraso, diasAtraso(vencimento, hoje)},
        {coluna::kFunc, conta["CODFUNC"].asString()},
        {coluna::kValor, text::moneyText(conta["VALOR"].asCurrency())},
        {coluna::kInicial, text::moneyText(conta["VALORINICIAL"].asCurrency())},
        {coluna::kJuros, text::moneyText(conta["JUROS"].asCurrency())},
        {coluna::kValorJuros, text::moneyText(conta["VALOR_JUROS"].asCurrency())},
        {coluna::kHistorico, conta["HISTORICO"].asString()},
        {coluna::kNome, conta["NOME"].asString()},
        {coluna::kId, conta["CONTLANC"].asString()},
    };
    for (const auto &[column, text] : cells) grid.setCell(column, linha, text);
}

}  // namespace

std::optional<TotaisLista> BuscaContasReceber(TDM &dm, const Selecao &selecao, Ordem ordem, const QDate &hoje,
                                              shared::TextGrid &grid)
{
    grid.clearCells(1);
    const std::vector<fb::Row> contas = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            QStringLiteral("SELECT C.DESCONTO, C.NTITULO, C.NNOTA, C.DATALANC, C.DATAVENC, C.CODFUNC, "
                                           "C.VALOR, C.VALORINICIAL, C.JUROS, C.VALOR_JUROS, C.HISTORICO, C.NOME, "
                                           "C.CONTLANC ") +
                                deContas(selecao) + QLatin1Char(' ') + ordenadasPor(ordem),
                            parametrosDe(selecao));
    });
    if (contas.empty()) return std::nullopt;
    grid.setRowCount(static_cast<int>(contas.size()) + 1);
    TotaisLista totais;
    for (int linha = 1; const fb::Row &conta : contas) {
        preencher(grid, linha++, conta, hoje);
        totais.valor += conta["VALOR"].asCurrency();
        totais.valorJuros += conta["VALOR_JUROS"].asCurrency();
    }
    return totais;
}

}  // namespace acerto
