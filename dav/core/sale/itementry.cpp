#include "dav/core/sale/itementry.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/typedtext.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/stockrelease.h"
#include "dav/core/sale/textgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"

#include <initializer_list>
#include <stdexcept>

namespace dav {

namespace {

const QString kLB = QStringLiteral("LB");

bool startsWithDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0) >= u'0' && text.at(0) <= u'9';
}

void warn(const QString &text)
{
    dialogs::messageBox(text, kAviso, dialogs::Icon::Warning);
}

void systemError(const QString &text)
{
    dialogs::messageBox(text, QStringLiteral("Aviso do Sistema"), dialogs::Icon::Error);
}

// A product put into a row replaces whatever the row held of an earlier one.
void clearRowFrom(TextGrid &grid, int row, std::initializer_list<int> columns)
{
    for (int column : columns) grid.setCell(column, row, QString());
}

void setPromotionDates(const ProductRecord &product)
{
    vDataIniPromocao = text::DateToStr(product.promoIni);
    vDataFimPromocao = text::DateToStr(product.promoFim);
}

// A unit price from the engine into the row; a promotion takes the discount away.
PriceQuote priceInto(TDM_NEW &dm, TextGrid &grid, int row, const QString &codigo)
{
    const PriceQuote quote = quotePrice(dm, codigo, grid.cell(ColQtde, row));
    grid.setCell(ColVrUnit, row, money2(quote.price));
    if (quote.promotionApplied) grid.setCell(ColDesconto, row, QStringLiteral("0"));
    return quote;
}

}  // namespace

QString prefixedText(const QString &text)
{
    QString s = text;
    s.replace(u'.', u',');
    if (s.startsWith(u',')) s.prepend(u'0');
    return s;
}

QuantityPrefix readQuantityPrefix(const QString &text)
{
    if (!text.contains(u'*')) return {text, {}};
    const QString s = prefixedText(text);
    const qsizetype star = s.indexOf(u'*');
    QuantityPrefix prefix{s, text::StrToCurr(s.left(star))};
    if (startsWithDigit(s) && prefix.quantity > text::Currency())
        prefix.text = shared::FormataNumeroZeros(13, 0, text::StrToCurr(s.mid(star + 1, 20)));
    return prefix;
}

CodeEntryRules orderGridCodeRules(TDM_NEW &dm)
{
    CodeEntryRules rules;
    rules.labels = LabelEntry::OrderGrid;
    rules.auxiliaryTable = dm.switchOn(QStringLiteral("HABIL_TABELA_PRECO"));
    rules.barcodeForNumbers = dm.switchOn(QStringLiteral("HAB_CBMOD_PEDIDO"));
    rules.textSearch = dm.VerParamConfTela(QStringLiteral("DAV_BUSCA_POS")) == QLatin1String("NAO")
                           ? ProductTextSearch::StartsWith
                           : ProductTextSearch::Contains;
    return rules;
}

CodeEntry identifyProduct(TDM_NEW &dm, const QString &typed, const CodeEntryRules &rules)
{
    CodeEntry entry;
    const auto failed = [&entry](CodeEntry::Outcome outcome) {
        entry.outcome = outcome;
        entry.error = std::current_exception();
        return entry;
    };
    vChamadaBalanca = 0;
    vCodigoDigitado = typed;
    if (!typed.isEmpty()) {
        vQtdeInformada = {};
        try {
            const DecodedLabel label = DecodificarEtiquetaBalanca(dm, typed, vModeloEtiqueta, rules.labels);
            if (label.outcome == DecodedLabel::Outcome::NotFound || label.outcome == DecodedLabel::Outcome::NoLayout)
                return entry;
            if (label.outcome == DecodedLabel::Outcome::Decoded) {
                vCodigoDigitado = label.entryText;
                entry.labelDecoded = true;
            }
        } catch (const std::exception &) {
            return failed(CodeEntry::Outcome::LabelFailed);
        }
        if (!shared::TemMaiuscula(vCodigoDigitado)) {
            try {
                const QuantityPrefix prefix = readQuantityPrefix(vCodigoDigitado);
                vCodigoDigitado = prefix.text;
                vQtdeInformada = prefix.quantity;
            } catch (const std::exception &) {
                return failed(CodeEntry::Outcome::PrefixFailed);
            }
        }
    }

    if (rules.auxiliaryTable && !entry.labelDecoded) {
        entry.auxiliary = auxiliaryItem(dm, vCodigoDigitado);
        if (entry.auxiliary) {
            entry.outcome = CodeEntry::Outcome::Auxiliary;
            return entry;
        }
    }

    const bool texto = !startsWithDigit(vCodigoDigitado) || vCodigoDigitado.contains(u'A');
    if (vCodigoDigitado.size() > kLongestTypedText) {
        entry.outcome = texto ? CodeEntry::Outcome::TextNotFound : CodeEntry::Outcome::BarcodeNotFound;
        return entry;
    }
    try {
        if (texto) {
            vBuscaTexto = 1;
            entry.hits = searchActiveProducts(dm, typed.toUpper(), rules.textSearch);
            entry.outcome = entry.hits.empty() ? CodeEntry::Outcome::TextNotFound : CodeEntry::Outcome::TextHits;
            return entry;
        }
        if (rules.barcodeForNumbers)
            vCodigoDigitado = shared::FormataNumeroZeros(13, 0, text::StrToCurr(vCodigoDigitado));
        if (vCodigoDigitado.size() >= 7) {
            vCodigoDigitado = vCodigoDigitado.rightJustified(13, u'0');
            entry.product = activeProductByBarcode(dm, vCodigoDigitado);
            entry.outcome = entry.product ? CodeEntry::Outcome::Barcode : CodeEntry::Outcome::BarcodeNotFound;
            return entry;
        }
        vBuscaCodigo = 1;
        entry.product = activeProductByCode(dm, vCodigoDigitado);
        entry.outcome = entry.product ? CodeEntry::Outcome::Code : CodeEntry::Outcome::CodeNotFound;
    } catch (const std::exception &) {
        return failed(CodeEntry::Outcome::LookupFailed);
    }
    return entry;
}

void fillAuxiliaryRow(TextGrid &grid, int row, const AuxiliaryItem &item)
{
    clearRowFrom(grid, row, {ColQtde, ColDesconto, ColVrTotal, ColNSerie, ColBase});
    grid.setCell(ColCodigo, row, QString::number(item.codProd));
    grid.setCell(ColDescricao, row, item.descricao);
    grid.setCell(ColVrUnit, row, money2(item.precVenda));
    grid.setCell(ColLB, row, kLB);
    vPrecoTabela = vPrecoPromocao = money2(item.precVenda);
    vPrecoUnitario = cellAmount(grid.cell(ColVrUnit, row));
}

PriceQuote fillRowComplete(TDM_NEW &dm, TextGrid &grid, int row, const ProductRecord &product)
{
    clearRowFrom(grid, row, {ColDesconto, ColLB, ColNSerie, ColBase});
    grid.setCell(ColCodigo, row, product.code());
    grid.setCell(ColDescricao, row, product.descricao);
    grid.setCell(ColQtde, row, vQtdeInformada.isZero() ? QStringLiteral("1") : quantity3(vQtdeInformada));
    setPromotionDates(product);
    const PriceQuote quote = priceInto(dm, grid, row, product.code());
    vEstoqueItem = product.est1;
    vPrecoTabela = money2(product.pvenda);
    vPrecoPromocao = money2(product.promocao);
    vQuantidadeItem = cellAmount(grid.cell(ColQtde, row));
    vPrecoUnitario = cellAmount(grid.cell(ColVrUnit, row));
    grid.setCell(ColVrTotal, row, money2(rowTotal(vQuantidadeItem, vPrecoUnitario)));
    return quote;
}

PriceQuote fillRowForQuantity(TDM_NEW &dm, TextGrid &grid, int row, const ProductRecord &product)
{
    clearRowFrom(grid, row, {ColQtde, ColDesconto, ColVrTotal, ColLB, ColNSerie, ColBase});
    grid.setCell(ColCodigo, row, product.code());
    PriceQuote quote;
    if (product.altdesc != kSim) {
        grid.setCell(ColDescricao, row, product.descricao);
        setPromotionDates(product);
        quote = priceInto(dm, grid, row, product.code());
        vPrecoTabela = vPrecoPromocao = grid.cell(ColVrUnit, row);
    } else {
        grid.setCell(ColDescricao, row, u'!' + product.descricao);
        grid.setCell(ColVrUnit, row, money2(product.pvenda));
        quote = quotePrice(dm, product.code(), grid.cell(ColQtde, row));
        if (quote.promotionApplied) grid.setCell(ColDesconto, row, QStringLiteral("0"));
        vPrecoTabela = vPrecoPromocao = money2(quote.price);
    }
    vEstoqueItem = product.est1;
    return quote;
}

void applyWeight(TextGrid &grid, int row, const QString &peso)
{
    grid.setCell(ColQtde, row, peso);
    vTotalItem = rowTotal(cellAmount(peso), cellAmount(grid.cell(ColVrUnit, row)));
    grid.setCell(ColVrTotal, row, money2(vTotalItem));
}

void fillWeighedRow(TextGrid &grid, int row, const QString &codigo, const QString &descricao, const QString &peso,
                    text::Currency preco)
{
    grid.setCell(ColCodigo, row, codigo);
    grid.setCell(ColDescricao, row, descricao);
    grid.setCell(ColVrUnit, row, money2(preco));
    applyWeight(grid, row, peso);
}

PriceQuote confirmQuantityText(TDM_NEW &dm, TextGrid &grid, int row)
{
    grid.setCell(ColQtde, row, grid.cell(ColQtde, row).replace(u'.', u','));
    if (grid.cell(ColLB, row) == kLB) return {};
    return priceInto(dm, grid, row, grid.cell(ColCodigo, row));
}

const QString kQuantidadeObrigatoria = QStringLiteral("Quantidade é obrigatório e tem que ser maior que 0!");

bool negativeOutsideReturn(text::Currency quantidade)
{
    return quantidade.isNegative() && vOperacao != QStringLiteral("Devolução");
}

QuantityStep checkQuantity(TDM_NEW &dm, const QString &codigo, const QString &quantidade, bool supermercado)
{
    QuantityStep step;
    if (quantidade.size() >= 13) {
        warn(QStringLiteral("Quantidade maior que 12 digitos, VERIFIQUE!"));
        step.outcome = QuantityStep::Outcome::Refused;
        return step;
    }
    const std::optional<text::Currency> valor = text::tryStrToCurr(quantidade);
    const bool negativa = valor && negativeOutsideReturn(*valor);
    if ((quantidade == QLatin1String("0") && !supermercado) || negativa) {
        warn(kQuantidadeObrigatoria);
        step.outcome = QuantityStep::Outcome::Refused;
        return step;
    }
    if (quantidade == QLatin1String("0")) return step;
    vDescPermitido = maxDiscountOf(dm, codigo);
    if (Verificar_se_temComp(dm, codigo) != QLatin1String("N")) return step;
    const StockCheck stock = checkStock(dm, StockStep::Quantity, codigo, quantidade);
    if (stock.verdict == StockCheck::Verdict::Blocked) {
        step.outcome = QuantityStep::Outcome::Blocked;
        step.globalBlock = stock.globalBlock;
        return step;
    }
    if (stock.verdict == StockCheck::Verdict::InvalidQuantity) {
        step.outcome = QuantityStep::Outcome::InvalidQuantity;
        step.error = stock.error;
        return step;
    }
    vEstoqueItem = {};
    step.stockChecked = true;
    return step;
}

RowTotalOutcome recalcularRow(TextGrid &grid, int row, bool colunaDesconto)
{
    vDescontoItem = {};
    RowFigures figures;
    try {
        figures = rowFigures(grid, row, colunaDesconto);
    } catch (const text::ConversionError &) {
        return RowTotalOutcome::Unreadable;
    }
    vQuantidadeItem = figures.quantidade;
    vPrecoUnitario = figures.preco;
    vDescontoItem = figures.desconto;
    // Beyond the permitted discount the row is totalled without it, unless
    // its price was fixed by the supervisor or the auxiliary table.
    const bool semDesconto = (vDescontoItem > vDescPermitido || vDescPermitido <= text::Currency()) &&
                             grid.cell(ColLB, row) != kLB;
    try {
        grid.setCell(ColVrTotal, row,
                     money2(rowTotal(vQuantidadeItem, vPrecoUnitario, semDesconto ? text::Currency() : vDescontoItem)));
    } catch (const std::overflow_error &) {
        return RowTotalOutcome::TooLarge;
    }
    return RowTotalOutcome::Written;
}

TypedPrice judgeTypedPrice(TDM_NEW &dm, const QString &codigo, text::Currency reference, text::Currency typed,
                           const QString &quantidade, const QString &codCliente,
                           const std::function<void()> &excessWarning)
{
    TypedPrice judged;
    if (reference <= typed) return judged;
    const Promotion promotion = productPromotion(dm, codigo);
    vDataIniPromocao = text::DateToStr(promotion.first);
    vDataFimPromocao = text::DateToStr(promotion.last);
    if (promotion.running) {
        vPrecoDigitado = {};
        judged.outcome = TypedPrice::Outcome::Promotion;
        judged.promotion = promotion.price;
        return judged;
    }
    vPrecoTabela = money2(BuscarPV(dm, codigo, quantidade));
    judged.lista = text::StrToCurr(vPrecoTabela);
    vDescPermitido = Buscar_DescPermit(dm, codigo, codCliente);
    vPrecoDigitado = typed;
    vDescontoValor = judged.lista - vPrecoDigitado;
    vDescontoPerc = judged.lista > text::Currency() ? vDescontoValor * 100 / judged.lista : text::Currency();
    judged.outcome = TypedPrice::Outcome::Accepted;
    if (!dm.switchOn(QStringLiteral("ACEITAR_PV_MENOR"))) {
        if (vDescontoValor > text::Currency()) judged.outcome = TypedPrice::Outcome::Release;
    } else if (vDescontoPerc > vDescPermitido) {
        excessWarning();
        judged.outcome = TypedPrice::Outcome::Release;
    }
    return judged;
}

PriceStep confirmTypedPrice(TDM_NEW &dm, TextGrid &grid, int row, const QString &codCliente, bool supermercado,
                            bool everyLowerPriceReleased)
{
    PriceStep step;
    const QString typed = QString(grid.cell(ColVrUnit, row)).replace(u'.', u',');
    const std::optional<text::Currency> price = text::tryStrToCurr(typed);
    if (!supermercado && (typed.trimmed().isEmpty() || (price && *price <= text::Currency()))) {
        warn(QStringLiteral("Valor unitário é obrigatório e tem que ser maior que 0,00!"));
        step.outcome = PriceStep::Outcome::Refused;
        return step;
    }
    const QString codigo = grid.cell(ColCodigo, row);
    try {
        if (!price) text::StrToCurr(typed);
        grid.setCell(ColBase, row, typed);
        grid.setCell(ColVrUnit, row, text::FormatFloat(QStringLiteral("####0.000"), *price));
        if (codigo.isEmpty()) return step;
        vPrecoPromocao = Buscar_Result_Parametro(dm, QStringLiteral("PRECOPROMOCAO_DAV"), codigo);
        if (vPrecoPromocao.isEmpty()) vPrecoPromocao = QStringLiteral("0");
        const auto reference = text::tryStrToCurr(TiraPonto(vPrecoTabela));
        if (!reference) return step;
        if (everyLowerPriceReleased) {
            if (cellAmount(grid.cell(ColVrUnit, row)) < *reference) step.outcome = PriceStep::Outcome::Release;
            return step;
        }

        const TypedPrice judged =
            judgeTypedPrice(dm, codigo, *reference, cellAmount(grid.cell(ColVrUnit, row)), grid.cell(ColQtde, row),
                            codCliente, [] {
                                systemError(QStringLiteral("Desconto maior que permitido ") +
                                            text::CurrToStr(vDescPermitido) + u'%');
                            });
        switch (judged.outcome) {
        case TypedPrice::Outcome::NotLowered: break;
        case TypedPrice::Outcome::Promotion:
            // The promotion also becomes the base price the closing may recompute from.
            grid.setCell(ColVrUnit, row, money2(judged.promotion));
            grid.setCell(ColBase, row, text::CurrToStr(judged.promotion));
            step.outcome = PriceStep::Outcome::Promotion;
            break;
        case TypedPrice::Outcome::Release: step.outcome = PriceStep::Outcome::Release; break;
        case TypedPrice::Outcome::Accepted:
            if (dm.VerParamConfTela(QStringLiteral("COLOC_PERC_DESC")) == QLatin1String("NAO")) {
                grid.setCell(ColVrUnit, row, grouped3(vPrecoDigitado));
                grid.setCell(ColDesconto, row, QString());
            } else {
                grid.setCell(ColVrUnit, row, grouped3(judged.lista));
                grid.setCell(ColDesconto, row, grouped3(vDescontoPerc));
            }
            break;
        }
    } catch (const std::exception &) {
        step.outcome = PriceStep::Outcome::Failed;
        step.error = std::current_exception();
    }
    return step;
}

DiscountStep confirmDiscount(TDM_NEW &dm, TextGrid &grid, int row, bool colunaDesconto, const QString &codCliente,
                             bool promotionRefusesDiscount)
{
    DiscountStep step;
    const QString codigo = grid.cell(ColCodigo, row);
    const StockCheck stock = checkStock(dm, StockStep::Discount, codigo, grid.cell(ColQtde, row));
    if (stock.verdict == StockCheck::Verdict::Blocked) {
        step.outcome = DiscountStep::Outcome::Blocked;
        return step;
    }
    if (stock.verdict == StockCheck::Verdict::InvalidQuantity) {
        step.outcome = DiscountStep::Outcome::InvalidQuantity;
        step.error = stock.error;
        return step;
    }
    if (grid.cell(ColQtde, row).isEmpty() || grid.cell(ColVrUnit, row).isEmpty()) return step;

    RowFigures figures;
    try {
        grid.setCell(ColQtde, row, grid.cell(ColQtde, row).replace(u'.', u','));
        vDescPermitido = Buscar_DescPermit(dm, codigo, codCliente);
        figures = rowFigures(grid, row, colunaDesconto);
    } catch (const std::exception &) {
        warn(QStringLiteral("Confira a quantidade e o preço unitário deste item!"));
        step.outcome = DiscountStep::Outcome::Unreadable;
        return step;
    }
    vQuantidadeItem = figures.quantidade;
    vPrecoUnitario = figures.preco;
    vDescontoItem = figures.desconto;
    const bool typed = !grid.cell(ColDesconto, row).isEmpty();
    if (typed && promotionRefusesDiscount && vPromocaoAplicada == QLatin1String("S")) {
        systemError(QStringLiteral("Desconto não permitido, utilizando pv promocional"));
        grid.setCell(ColDesconto, row, QString());
        vDescontoItem = {};
    } else if (typed && vDescontoItem > vDescPermitido && vPrecoLiberado != QLatin1String("S")) {
        const QString permitido = text::CurrToStr(vDescPermitido);
        systemError(QStringLiteral("Desconto máximo permitido é de ") + permitido + QStringLiteral("%\nValor Produto.: ") +
                    vPrecoTabela + QStringLiteral("\nDesc.Permitido: ") + permitido);
        step.outcome = DiscountStep::Outcome::Release;
        return step;
    }
    try {
        vTotalItem = rowTotal(vQuantidadeItem, vPrecoUnitario, vDescontoItem);
    } catch (const std::overflow_error &) {
        // A stale total must not be counted for a row that has none.
        grid.setCell(ColVrTotal, row, QString());
        warn(QStringLiteral("Confira a quantidade e o preço unitário deste item!"));
        step.outcome = DiscountStep::Outcome::Unreadable;
        return step;
    }
    grid.setCell(ColVrTotal, row, money2(vTotalItem));
    return step;
}

}  // namespace dav
