#include "dav/core/pricing/margin.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

namespace dav {

namespace {

using text::Currency;

// The product's costs and the percentages that make its price. A code
// without a product leaves all of them 0.
struct ProductCosts {
    Currency custoMedio, pcusto, custoContab;
    // percentages of the cost
    Currency desconto, ipi, substituicao, frete, difIcms;
    // percentages of the sale price
    Currency custoFixo, impostoOutros, financeiro, margem;
};

ProductCosts readProductCosts(TDM_NEW &dm, const QString &codigo)
{
    ProductCosts c;
    const std::optional<int> key = integerKey(codigo);
    if (!key) return c;
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT CUSTOMEDIO, PCUSTO, CUSTOCONTAB, DESCONTO, IPI, SUBSTITUICAO, "
                                                  "FRETE, DIF_ICMS, CUSTOFIXO, IMPOSTOOUTROS, FINANCEIRO, MARGEM "
                                                  "FROM PRODUTO WHERE CODIGO = ?")),
                            {int64_t{*key}});
    });
    if (!row) return c;
    const fb::Row &r = *row;
    c.custoMedio = r["CUSTOMEDIO"].asCurrency();
    c.pcusto = r["PCUSTO"].asCurrency();
    c.custoContab = r["CUSTOCONTAB"].asCurrency();
    c.desconto = r["DESCONTO"].asCurrency();
    c.ipi = r["IPI"].asCurrency();
    c.substituicao = r["SUBSTITUICAO"].asCurrency();
    c.frete = r["FRETE"].asCurrency();
    c.difIcms = r["DIF_ICMS"].asCurrency();
    c.custoFixo = r["CUSTOFIXO"].asCurrency();
    c.impostoOutros = r["IMPOSTOOUTROS"].asCurrency();
    c.financeiro = r["FINANCEIRO"].asCurrency();
    c.margem = r["MARGEM"].asCurrency();
    return c;
}

void writeMargin(TextGrid &lucro, int row, const TVRetornoLucrativ &margem)
{
    lucro.setCell(LucPerc, row, text::moneyText(margem.Lucro_Perc) + u'%');
    lucro.setCell(LucValor, row, text::moneyText(margem.Lucro_VR));
}

}  // namespace

MarginBreakdown analyseMargin(TDM_NEW &dm, const QString &codigo, Currency Qtde, Currency vpvenda, Currency Descon)
{
    const ProductCosts c = readProductCosts(dm, codigo);
    MarginBreakdown m;

    if (c.custoMedio > Currency()) {
        m.custoBase = c.custoMedio;
    } else if (dm.switchOn(QStringLiteral("DAV_LUC_PCONT"))) {
        m.custoBase = c.custoContab;
        m.custoContabil = true;
    } else {
        m.custoBase = c.pcusto;
    }
    const Currency base = m.custoBase;

    // The purchase additions, each rounded before it is added, in this order.
    const Currency finalCost = dm.switchOn(QStringLiteral("CALC_LUCRATIV"))
                                   ? base
                                   : base - percentOf(base, c.desconto) + percentOf(base, c.ipi) +
                                         percentOf(base, c.substituicao) + percentOf(base, c.frete) +
                                         percentOf(base, c.difIcms);
    const Currency totalCost = finalCost + percentOf(vpvenda, c.custoFixo) + percentOf(vpvenda, c.impostoOutros) +
                               percentOf(vpvenda, c.financeiro);
    const Currency net = lessPercent(vpvenda, Descon);
    const Currency hundred = Currency::fromUnits(100);

    Currency unitProfit;
    if (vFormacaoPreco == QLatin1String("SEBRAE") || vFormacaoPreco == QLatin1String("SEBRAE_2")) {
        if (!net.isZero()) m.retorno.Lucro_Perc = (Currency::fromUnits(1) - totalCost / net) * hundred;
        unitProfit = percentOf(vpvenda, c.margem);
    } else if (vFormacaoPreco == QLatin1String("COMUM")) {
        unitProfit = net - totalCost;
        // The ratio takes four decimals, as SEBRAE's does: the percentage then
        // holds the two decimals the profit tab shows, rounded once.
        if (!totalCost.isZero()) m.retorno.Lucro_Perc = unitProfit / totalCost * hundred;
    }
    m.retorno.Lucro_VR = Qtde * unitProfit;
    m.retorno.Total_VR = Qtde * net;
    return m;
}

bool BucarItemLucro(TDM_NEW &dm, const TextGrid &itens, TextGrid &lucro)
{
    lucro.clearCells();
    lucro.setRowCount(1);
    bool contabil = false;
    int row = 0;
    for (int item = 0; item < itens.rowCount(); ++item) {
        const QString codigo = itens.cell(ColCodigo, item).trimmed();
        if (itens.cell(ColDescricao, item).isEmpty() || codigo.isEmpty() || codigo == QLatin1String("0")) continue;
        lucro.setRowCount(row + 1);
        for (int column = LucCodigo; column <= LucVrTotal; ++column) lucro.setCell(column, row, itens.cell(column, item));
        vCodigoProduto = codigo;
        const MarginBreakdown m = analyseMargin(dm, codigo, cellAmount(itens.cell(ColQtde, item)),
                                                cellAmount(itens.cell(ColVrUnit, item)),
                                                text::parseNumberOrZero(itens.cell(ColDesconto, item)));
        contabil = contabil || m.custoContabil;
        lucro.setCell(LucCusto, row, text::moneyText(m.custoBase));
        writeMargin(lucro, row, m.retorno);
        ++row;
    }
    return contabil;
}

TTotalLucrativ BuscaTotal_Lucrativ(const TextGrid &lucro)
{
    TTotalLucrativ totals;
    for (int row = 0; row < lucro.rowCount(); ++row) {
        if (TiraPonto(lucro.cell(LucVrTotal, row)).trimmed().isEmpty()) continue;
        totals.Total_venda += cellAmount(lucro.cell(LucVrTotal, row));
        totals.Total_Lucro += text::parseNumberOrZero(lucro.cell(LucValor, row));
    }
    return totals;
}

bool recomputeProfitRow(TDM_NEW &dm, TextGrid &lucro, int row)
{
    const QString codigo = lucro.cell(LucCodigo, row).trimmed();
    const QString qtde = lucro.cell(LucQtde, row).trimmed();
    const QString preco = lucro.cell(LucVrUnit, row).trimmed();
    if (codigo.isEmpty() || qtde.isEmpty() || preco.isEmpty()) return false;
    vCodigoProduto = codigo;
    const TVRetornoLucrativ margem = CalcularMargem(dm, codigo, cellAmount(qtde), cellAmount(preco),
                                                    text::parseNumberOrZero(lucro.cell(LucDesconto, row)));
    lucro.setCell(LucVrTotal, row, text::moneyText(margem.Total_VR));
    writeMargin(lucro, row, margem);
    return true;
}

}  // namespace dav
