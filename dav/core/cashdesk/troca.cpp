#include "dav/core/cashdesk/troca.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/datamodule/typedtext.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/texts.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"

#include <array>

namespace dav {

using text::Currency;

namespace {

const QString kQtdeMask = QStringLiteral("###0.00");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

std::vector<fb::Row> readAll(TDM_NEW &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    return dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql), params); });
}

int intOf(const fb::Value &value)
{
    return static_cast<int>(value.asInt64());
}

QString formatted(Currency value)
{
    return text::FormatFloat(kQtdeMask, value);
}

void writeSide(TextGrid &grid, int row, const QString &tipo, const LadoTroca &side)
{
    grid.setCell(kColCodigo, row, side.codigo);
    grid.setCell(kColES, row, tipo);
    grid.setCell(kColDescricao, row, side.descricao);
    grid.setCell(kColQtde, row, formatted(side.qtde));
    grid.setCell(kColVrUnit, row, formatted(side.valorUnit));
    grid.setCell(kColVrTotal, row, formatted(side.total));
}

// A "Prazo" row goes to the customer's account unless the method's row
// clearly sends it neither to receivables nor to cheques.
bool prazoVaiParaReceber(TDM_NEW &dm)
{
    const auto row = dm.read([](fb::Transaction &tx) {
        return fb::queryOne(tx, traced(QStringLiteral("SELECT FIRST 1 IR_CONTREC, IR_CONTCHEQUE FROM CONTROLE "
                                                      "WHERE DESCRICAO = 'Prazo' ORDER BY ID")));
    });
    if (!row) return true;
    auto setOtherThanSim = [](const QString &flag) { return !flag.isEmpty() && flag != kSim; };
    return !(setOtherThanSim((*row)["IR_CONTCHEQUE"].asString()) && setOtherThanSim((*row)["IR_CONTREC"].asString()));
}

// The payment names a cash-book row of an exchange records.
bool nomeiaFormaDoCaixa(const QString &entry)
{
    static const std::array<QString, 7> names{QStringLiteral("DINHEIRO"),      QStringLiteral("CHEQUE PRE"),
                                              QStringLiteral("NOTA"),          QStringLiteral("CARTAO DEBITO"),
                                              QStringLiteral("CARTAO CREDITO"), QStringLiteral("PICPAY"),
                                              QStringLiteral("PIX")};
    for (const QString &name : names) {
        if (entry == name) return true;
    }
    return false;
}

}  // namespace

std::vector<DavTroca> buscarDavs(TDM_NEW &dm, const BuscaDav &busca)
{
    QString sql = QStringLiteral("SELECT NUMERO, DATAMOV, CODC, NOMECLI, VALORVENDA, CODFUNC, STATUS FROM MOV");
    std::vector<fb::Value> params;
    const QString texto = busca.texto.trimmed();
    if (busca.periodo) {
        sql += QStringLiteral(" WHERE DATAMOV BETWEEN ? AND ?");
        params = {busca.de, busca.ate};
    } else if (!texto.isEmpty() && isDigit(texto.at(0))) {
        // A number that is no DAV number finds none.
        const std::optional<int> numero = text::tryStrToInt(texto);
        if (!numero) return {};
        sql += QStringLiteral(" WHERE NUMERO = ?");
        params = {int64_t{*numero}};
    } else if (!texto.isEmpty()) {
        sql += QStringLiteral(" WHERE NOMECLI LIKE ") + kTypedText;
        params = {QLatin1Char('%') + texto + QLatin1Char('%')};
    }
    sql += QStringLiteral(" ORDER BY NUMERO DESC");
    std::vector<DavTroca> davs;
    for (const fb::Row &row : readAll(dm, sql, params)) {
        davs.push_back({intOf(row["NUMERO"]), row["DATAMOV"].asDate(), intOf(row["CODC"]), row["NOMECLI"].asString(),
                        row["VALORVENDA"].asCurrency(), intOf(row["CODFUNC"]), row["STATUS"].asString()});
    }
    return davs;
}

std::vector<ItemDavTroca> itensDav(TDM_NEW &dm, int numero)
{
    const QString sql = QStringLiteral(
        "SELECT CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CODFUNC FROM MOVPROD WHERE NUMERO = ? ORDER BY CODLANC");
    std::vector<ItemDavTroca> items;
    for (const fb::Row &row : readAll(dm, sql, {int64_t{numero}})) {
        items.push_back({intOf(row["CODP"]), row["DESCRICAO"].asString(), row["QTDEMOV"].asCurrency(),
                         row["VALORUNIT"].asCurrency(), row["VALORTOTAL"].asCurrency(), intOf(row["CODFUNC"])});
    }
    return items;
}

std::optional<ProdutoTroca> produtoTroca(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> code = text::tryStrToInt(codigo);
    if (!code) return std::nullopt;
    const auto rows =
        readAll(dm, QStringLiteral("SELECT CODIGO, DESCRICAO, PVENDA FROM PRODUTO WHERE CODIGO = ?"), {int64_t{*code}});
    if (rows.empty()) return std::nullopt;
    return ProdutoTroca{intOf(rows[0]["CODIGO"]), rows[0]["DESCRICAO"].asString(), rows[0]["PVENDA"].asCurrency()};
}

QString DefinirCampoBusca(const QString &Texto)
{
    return verif_codigo_descricao(Texto);
}

std::vector<ProdutoPesquisa> BuscaPeloCampo(TDM_NEW &dm, const QString &texto)
{
    std::vector<ProdutoPesquisa> products;
    for (const ProductRecord &p : searchByCodeOrDescription(dm, texto))
        products.push_back({p.codigo, p.codigoBarra, p.descricao, p.ref, p.est1, p.pvenda, p.fabricante, p.nfabrica,
                            p.npeca, p.promocao, p.promoIni, p.promoFim});
    return products;
}

std::optional<QString> recusaQuantidade(Currency devolvida, Currency vendida)
{
    if (devolvida <= Currency())
        return QStringLiteral("A quantidade a trocar deve ser maior que zero, VERIFIQUE!");
    if (devolvida > vendida)
        return QStringLiteral("A quantidade a trocar não pode passar da vendida na DAV (%1), VERIFIQUE!")
            .arg(formatted(vendida));
    return std::nullopt;
}

Currency totalDevolvido(Currency devolvida, Currency vendida, Currency valorTotal)
{
    if (devolvida == vendida) return valorTotal;
    return (valorTotal * devolvida / vendida).rounded(2);
}

void inserirParTroca(TextGrid &grid, const LadoTroca &entrada, const LadoTroca &saida)
{
    if (grid.rowCount() == 0) grid.insertRow(0);
    const int e = grid.rowCount() - 1;
    writeSide(grid, e, QStringLiteral("E"), entrada);
    grid.insertRow(grid.rowCount());
    const int s = e + 1;
    writeSide(grid, s, QStringLiteral("S"), saida);
    grid.setCell(kColDiferenca, s, formatted(saida.total - entrada.total));
    grid.insertRow(grid.rowCount());
}

Currency BuscaValorTroca(const TextGrid &grid)
{
    Currency sum;
    for (int row = 0; row < grid.rowCount(); ++row) sum += text::parseNumberOrZero(grid.cell(kColDiferenca, row));
    return sum;
}

std::vector<MovimentoTroca> movimentosTroca(const TextGrid &grid)
{
    std::vector<MovimentoTroca> moves;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString codigo = grid.cell(kColCodigo, row);
        if (codigo.isEmpty()) continue;
        moves.push_back({text::StrToInt(codigo), grid.cell(kColES, row), text::parseNumber(grid.cell(kColQtde, row))});
    }
    return moves;
}

PagamentoTroca escanearPagamento(TDM_NEW &dm, const PaymentSplit &split)
{
    PagamentoTroca pagamento;
    const bool prazoReceber = prazoVaiParaReceber(dm);
    // The payment rows come first; the first without a method id ends them.
    // A row's condition may be empty (conditions switched off).
    for (int first = 0; first < split.size() && !split.entry(first).isEmpty(); first += PaymentSplit::kEntriesPerRow) {
        const QString metodo = split.entry(first + 1);
        const Currency valor = text::parseNumber(split.entry(first + 2));
        if (metodo == QLatin1String("Prazo") && prazoReceber)
            pagamento.receber += valor;
        else
            pagamento.caixa += valor;
    }
    for (const QString &entry : split.entries()) {
        if (nomeiaFormaDoCaixa(entry)) pagamento.forma = entry;
    }
    return pagamento;
}

}  // namespace dav
