#include "dav/core/sale/totals.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/textgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <map>
#include <stdexcept>

namespace dav {

namespace {

const QString kPedido = QStringLiteral("PEDIDO");
const QString kPdv = QStringLiteral("PDV");

// Where each layout's grid keeps what the totals read.
struct TotalColumns {
    int codigo;
    int quantidade;
    int preco;
    int total;
};
constexpr TotalColumns kPedidoColumns{ColCodigo, ColQtde, ColVrUnit, ColVrTotal};
constexpr TotalColumns kPdvColumns{1, 3, 4, 5};

text::Currency amountOrZero(const QString &cell)
{
    return cell.isEmpty() ? text::Currency() : cellAmount(cell);
}

QString shown2(text::Currency value)
{
    return text::FormatFloat(QStringLiteral("###0.00"), value);
}

// quantity × price with its eight decimals, for sums shown only at the end.
text::Int128 exactProduct(text::Currency quantidade, text::Currency preco)
{
    return text::Int128(quantidade.raw()) * preco.raw();
}

constexpr int kExactDecimals = 2 * text::Currency::kDecimals;

// A row's amount; none for one beyond the money type, which the totals
// leave out (the revision pass refuses it).
std::optional<text::Currency> rowAmount(text::Currency quantidade, text::Currency preco)
{
    try {
        return rowTotal(quantidade, preco);
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

text::Currency pdvCashTotal(TextGrid &grid, const PermittedDiscount &permitted)
{
    text::Currency total;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const text::Currency quantidade = amountOrZero(grid.cell(kPdvColumns.quantidade, row));
        const text::Currency preco = amountOrZero(grid.cell(kPdvColumns.preco, row));
        vPrecoUnitario = preco;
        const std::optional<text::Currency> shown = rowAmount(quantidade, preco);
        if (!shown) continue;
        text::Currency amount = *shown;
        const QString codigo = grid.cell(kPdvColumns.codigo, row);
        if (!codigo.isEmpty()) {
            vDescPermitido = permitted(codigo);
            amount = rowTotal(quantidade, preco, vDescPermitido);
        }
        total += amount;
    }
    return total;
}

CashTotal pedidoCashTotal(TDM_NEW &dm, TextGrid &grid, const CashTotalInputs &in, const PermittedDiscount &permitted)
{
    CashTotal result;
    const std::optional<text::Currency> indice = indiceOf(dm, in.qtdePgto);
    const bool indiceAcima = indice && *indice > text::Currency();
    if (indiceAcima) vFatorIndice = fatorIndice(*indice);

    // The gross and term sums stay exact until they are shown.
    text::Int128 bruto = 0, prazo = 0;
    text::Currency liquido;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const text::Currency quantidade = amountOrZero(grid.cell(ColQtde, row));
        const text::Currency preco = amountOrZero(grid.cell(ColVrUnit, row));
        vPrecoUnitario = preco;
        const std::optional<text::Currency> shown = rowAmount(quantidade, preco);
        if (!shown) continue;
        const QString base = grid.cell(ColBase, row);
        // A row whose base price was never confirmed counts its own price.
        prazo += exactProduct(quantidade, base.isEmpty() ? preco : cellAmount(base));
        text::Currency amount = *shown;
        const QString codigo = grid.cell(ColCodigo, row);
        if (!codigo.isEmpty()) {
            vDescPermitido = permitted(codigo);
            amount = rowTotal(quantidade, preco, vDescPermitido);
            bruto += exactProduct(quantidade, preco);
            liquido += amount;
            const text::Int128 desconto = bruto - text::Int128(liquido.raw()) * text::Currency::kScale;
            const text::Currency percentual =
                bruto > 0 ? text::Currency::fromScaled(text::divRoundHalfAwayFromZero(text::mulExact(desconto, 10000), bruto), 2)
                          : text::Currency();
            result.descontoValor = QStringLiteral("R$ ") + shown2(text::roundShown(desconto, kExactDecimals, 2));
            result.descontoPerc = shown2(percentual) + u'%';
        }
        result.total += amount;
    }
    if (vUsarIndiceFinanceiro == kSim && indiceAcima) {
        vFatorIndice = fatorIndice(*indice);
        const text::Int128 raised = text::mulExact(prazo, text::StrToCurr(vFatorIndice).raw());
        result.totalPrazo = money2(text::roundShown(raised, kExactDecimals + text::Currency::kDecimals, 2));
    }
    return result;
}

// What the pass reads of a row's product, in one short read.
struct ProductFacts {
    QString venderNegativo;
    text::Currency estoque;
    text::Currency descMax;
    bool kit = false;
};

ProductFacts productFacts(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (!key) return {};
    return dm.read([&](fb::Transaction &tx) {
        ProductFacts facts;
        const auto product = fb::queryOne(
            tx, traced(QStringLiteral("SELECT VENDER_NEGATIVO, EST1, DESCMAXPERMITIDO FROM PRODUTO WHERE CODIGO = ?")),
            {int64_t{*key}});
        if (product) {
            facts.venderNegativo = (*product)["VENDER_NEGATIVO"].asString();
            facts.estoque = (*product)["EST1"].asCurrency();
            facts.descMax = (*product)["DESCMAXPERMITIDO"].asCurrency();
        }
        facts.kit = fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO_KIT WHERE CODIGO_VINCULO = ?")),
                                   {int64_t{*key}})
                        .has_value();
        return facts;
    });
}

bool operationMovesStock()
{
    return vOperacao != QStringLiteral("Devolução") && vOperacao != QStringLiteral("Orçamento");
}

void information(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Information, dialogs::Button::Ok);
}

// A row without total, or without a quantity above 0, cannot be sold.
bool rowIncomplete(const TextGrid &grid, int row)
{
    if (grid.cell(ColVrTotal, row).isEmpty() && grid.cell(ColDescricao, row).trimmed() != QLatin1String("0"))
        return true;
    const auto quantidade = text::tryStrToCurr(TiraPonto(grid.cell(ColQtde, row)));
    return !quantidade || quantidade->isZero();
}

QString erroNoItem(int row)
{
    return QStringLiteral("Erro no item ") + QString::number(row + 1) + QStringLiteral(" VERIFIQUE!");
}

QString stockBlockText(const QString &codigo, text::Currency somada, text::Currency estoque)
{
    return QStringLiteral("Bloqueado venda quant maior que o estoque\nCódigo...........: ") + codigo +
           QStringLiteral("\nQtdeSomada.: ") + text::FormatFloat(QStringLiteral("###0.000"), somada) +
           QStringLiteral("\nEst. Medio.....: ") + text::FormatFloat(QStringLiteral("###0.000"), estoque);
}

}  // namespace

std::optional<text::Currency> indiceOf(TDM_NEW &dm, const QString &qtdePgto)
{
    const std::optional<int> parcelas = text::tryStrToInt(qtdePgto);
    if (!parcelas) return std::nullopt;
    const auto indice = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT INDICE FROM INDICE WHERE NPARCELA = ?")),
                              {int64_t{*parcelas}});
    });
    if (!indice) return std::nullopt;
    return indice->asCurrency();
}

QString fatorIndice(text::Currency indice)
{
    return text::CurrToStr(text::Currency::fromUnits(1) + percentOf(text::Currency::fromUnits(1), indice));
}

text::Currency BuscaValorTotal(TextGrid &grid, const QString &Modelo_DAV)
{
    if (Modelo_DAV != kPedido && Modelo_DAV != kPdv) return {};
    if (Modelo_DAV == kPdv) {
        vModeloDAV = kPdv;
        for (int row = 0; row < grid.rowCount(); ++row) grid.setCell(0, row, QString::number(row + 1));
    }
    const int column = Modelo_DAV == kPdv ? kPdvColumns.total : kPedidoColumns.total;
    text::Currency total;
    for (int row = 0; row < grid.rowCount(); ++row) total += amountOrZero(grid.cell(column, row));
    return total;
}

CashTotal BuscaValorTotalAVista(TDM_NEW &dm, TextGrid &grid, const QString &Modelo_DAV, const CashTotalInputs &in,
                                const PermittedDiscount &permitted)
{
    const PermittedDiscount discount =
        permitted ? permitted : [&](const QString &codigo) { return Buscar_DescPermit(dm, codigo, in.codCliente); };
    if (Modelo_DAV == kPedido) return pedidoCashTotal(dm, grid, in, discount);
    if (Modelo_DAV == kPdv) return CashTotal{pdvCashTotal(grid, discount), {}, {}, {}};
    return {};
}

RevisionResult Revisar_Valores(TDM_NEW &dm, TextGrid &grid, const RevisionInputs &in)
{
    RevisionResult result;
    vListaCodigos.clear();
    const bool bloqueioGeral = dm.switchOn(QStringLiteral("DAV_EST_BLOQ"));
    const bool descontoPorGrupo = dm.switchOn(QStringLiteral("HB_TAB_DESC"));
    std::map<QString, ProductFacts> facts;

    int row = 0;
    while (row < grid.rowCount()) {
        dm.Status(QStringLiteral("Aguarde, conferindo valores... Código: ") + grid.cell(ColCodigo, row));
        const QString descricao = grid.cell(ColDescricao, row);
        if (descricao.isEmpty() || descricao == QLatin1String("0")) {
            // The entry row at the end stays, emptied; any other empty row goes,
            // the row that moves up into its place is looked at next, and the
            // grid keeps an empty row to type the next item into.
            const bool last = row == grid.rowCount() - 1;
            if (last) {
                grid.clearCells(row);
                ++row;
            } else {
                DeletaLinha(grid, row);
                openEntryRow(grid, ColDescricao);
            }
            result.row = grid.rowCount() - 1;
            result.column = ColDescricao;
            continue;
        }

        const QString codigo = grid.cell(ColCodigo, row);
        const text::Currency somada = Soma_CodigoRepetido(grid, codigo);
        if (rowIncomplete(grid, row)) {
            information(erroNoItem(row));
            if (row + 1 < grid.rowCount() && grid.cell(ColDescricao, row + 1).isEmpty()) DeletaLinha(grid, row + 1);
            result = {false, true, row, ColDescricao, {}};
            break;
        }
        if (!codigo.isEmpty()) {
            const ProductFacts &product = facts.try_emplace(codigo, productFacts(dm, codigo)).first->second;
            const bool bloqueia = bloqueioGeral || product.venderNegativo == kSim;
            if (operationMovesStock() && !product.kit && bloqueia && product.estoque < somada) {
                information(stockBlockText(codigo, somada, product.estoque));
                result = {false, true, row, ColQtde, {}};
                break;
            }
        }
        const QString quantidade = grid.cell(ColQtde, row);
        const QString preco = grid.cell(ColVrUnit, row);
        if (!quantidade.isEmpty() && !preco.isEmpty()) {
            const RowFigures figures = rowFigures(grid, row, in.colunaDesconto);
            try {
                grid.setCell(ColVrTotal, row, money2(rowTotal(figures.quantidade, figures.preco, figures.desconto)));
            } catch (const std::overflow_error &) {
                // A total beyond the money type cannot be sold either.
                information(erroNoItem(row));
                result = {false, true, row, ColQtde, {}};
                break;
            }
        }
        if (descontoPorGrupo && !codigo.isEmpty() &&
            !VerificarDescontoGrupo(dm, codigo, grid.cell(ColDesconto, row))) {
            result.ok = false;
            vListaCodigos += codigo + QStringLiteral("   ");
        }
        ++row;
    }

    const PermittedDiscount permitted = [&](const QString &codigo) {
        const auto known = facts.find(codigo);
        if (descontoPorGrupo || known == facts.end()) return Buscar_DescPermit(dm, codigo, in.cash.codCliente);
        return known->second.descMax;
    };
    result.footer.total = BuscaValorTotal(grid, kPedido);
    result.footer.cash = BuscaValorTotalAVista(dm, grid, kPedido, in.cash, permitted);
    return result;
}

}  // namespace dav
