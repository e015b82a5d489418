#include "dav/core/sale/pdventry.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/scalelabel.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itementry.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <algorithm>

namespace dav {

namespace {

constexpr int kCodeLength = 20;  // what follows a "*" is at most this long
constexpr int kBarcodeLength = 13;
constexpr int kCodeBelow = 7;  // shorter texts are product codes
constexpr int kDescricaoNoPainel = 25;

bool startsWithDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0) >= u'0' && text.at(0) <= u'9';
}

bool secondIsLetter(const QString &text)
{
    return text.size() >= 2 && text.at(1) >= u'A' && text.at(1) <= u'Z';
}

bool soldByUnit(const QString &unit)
{
    return unit == QLatin1String("UN") || unit == QLatin1String("UND");
}

bool isWhole(text::Currency quantity)
{
    return text::Currency::fromUnits(quantity.truncToUnits()) == quantity;
}

// A 13-digit code starting with "2" is a scale label when the product whose
// own barcode it is is sold by weight, or no product has it.
bool readsAsLabel(TDM_NEW &dm, const QString &text)
{
    if (!isScaleLabel(text, LabelEntry::PdvGrid)) return false;
    const std::optional<ProductRecord> owner = productByOwnBarcode(dm, text);
    const QString unit = owner ? owner->ref : QString();
    return unit.isEmpty() || unit.compare(QLatin1String("KG"), Qt::CaseInsensitive) == 0;
}

}  // namespace

PdvPrefix readPdvPrefix(const QString &typed)
{
    PdvPrefix prefix;
    if (!typed.contains(u'*')) return prefix;
    prefix.given = true;
    const QString text = prefixedText(typed);
    const qsizetype star = text.lastIndexOf(u'*');
    prefix.quantity = text::StrToCurr(text.left(star));
    prefix.code = text.mid(star + 1, kCodeLength);
    return prefix;
}

std::optional<QString> refusedFraction(TDM_NEW &dm, const QString &code, text::Currency quantity)
{
    const std::optional<ProductRecord> product = productByOwnBarcode(dm, barcode13(code));
    if (!product || !soldByUnit(product->ref) || isWhole(quantity)) return std::nullopt;
    return product->descricao.left(kDescricaoNoPainel);
}

PdvCodeText classifyPdvText(const QString &typed, bool pqSwitch)
{
    PdvCodeText code{typed};
    if (!secondIsLetter(typed)) return code;
    if (pqSwitch && typed.startsWith(QLatin1String("PQ")) && typed.size() > 2) {
        code.quantityAndPrice = true;
        code.text = typed.mid(2).trimmed();
    }
    code.search = secondIsLetter(code.text);
    return code;
}

PdvLookup identifyPdvProduct(TDM_NEW &dm, const QString &typed, text::Currency quantity)
{
    PdvLookup found;
    const auto failed = [&found](PdvLookup::Outcome outcome) {
        found.outcome = outcome;
        found.error = std::current_exception();
        return found;
    };
    QString s = typed;
    text::Currency q = quantity;
    try {
        if (readsAsLabel(dm, s)) {
            const DecodedLabel label = DecodificarEtiquetaBalanca(dm, s, vModeloEtiqueta, LabelEntry::PdvGrid);
            if (label.outcome == DecodedLabel::Outcome::NotFound) {
                found.outcome = PdvLookup::Outcome::LabelNotFound;
                return found;
            }
            if (label.outcome == DecodedLabel::Outcome::NoLayout) {
                found.outcome = PdvLookup::Outcome::Stopped;
                return found;
            }
            s = label.entryText;
        }
    } catch (const std::exception &) {
        return failed(PdvLookup::Outcome::Failed);
    }
    if (q.isZero()) q = text::Currency::fromUnits(1);

    try {
        // The code follows the last "*" or "-"; a "*" has the quantity before it.
        const qsizetype cut = std::max(s.lastIndexOf(u'*'), s.lastIndexOf(u'-'));
        QString code = s;
        if (cut >= 0) {
            code = s.mid(cut + 1, kCodeLength);
            if (s.at(cut) == u'*') q = text::StrToCurr(prefixedText(s.left(cut)));
        }
        const QString barcode = startsWithDigit(s) ? barcode13(code) : QString(kBarcodeLength, u'0');
        // A positive quantity always goes with a barcode.
        if (q > text::Currency()) s = barcode;
    } catch (const std::exception &) {
        return failed(PdvLookup::Outcome::SplitFailed);
    }
    found.quantity = q;

    try {
        if (startsWithDigit(s) && !s.contains(u'A')) {
            if (s.size() < kCodeBelow) {
                found.product = activeProductByCode(dm, s);
                if (!found.product) found.outcome = PdvLookup::Outcome::NotFound;
            } else {
                found.product = activeProductByAnyBarcode(dm, s.rightJustified(kBarcodeLength, u'0'));
                if (!found.product) found.outcome = PdvLookup::Outcome::BarcodeNotFound;
            }
        } else {
            // The list searches the entry row's text, which this grid never holds.
            found.hits = searchActiveProducts(dm, QString(), ProductTextSearch::StartsWithDescOrRef);
            found.outcome = found.hits.empty() ? PdvLookup::Outcome::NotFound : PdvLookup::Outcome::List;
        }
    } catch (const std::exception &) {
        return failed(PdvLookup::Outcome::LookupFailed);
    }
    return found;
}

bool pdvWeighs(const ProductRecord &product, const QString &typed, bool quantityWithCode, bool habBalKg)
{
    vProdutoPesado = habBalKg ? product.pesado : (product.pesado == kSim ? kSim : QStringLiteral("NAO"));
    const bool labelLike = typed.startsWith(u'2') && typed.size() >= kCodeBelow;
    return !labelLike && !quantityWithCode &&
           ((habBalKg && product.ref == QLatin1String("KG")) || vProdutoPesado == kSim);
}

QString pdvReleaseMark(text::Currency valor)
{
    const std::optional<text::Currency> tabela = text::tryStrToCurr(TiraPonto(vPrecoTabela));
    return tabela && *tabela > valor ? QStringLiteral("LB") : QString();
}

void fillPdvRow(TDM_NEW &dm, TextGrid &grid, int row, const ProductRecord &product, const PdvItem &item)
{
    grid.setCell(PdvColItem, row, text::FormatFloat(QStringLiteral("####0"), vItemPDV));
    grid.setCell(PdvColCodigo, row, product.code());
    grid.setCell(PdvColDescricao, row, product.descricao);
    const QString quantidade = quantity3(item.quantity);
    grid.setCell(PdvColQtde, row, quantidade);
    vDataIniPromocao = text::DateToStr(product.promoIni);
    vDataFimPromocao = text::DateToStr(product.promoFim);
    const text::Currency preco = item.dialogPrice ? *item.dialogPrice : BuscarPV(dm, product.code(), quantidade);
    grid.setCell(PdvColVrUnit, row, money2(preco));

    vPrecoTabela = money2(product.pvenda);
    vPrecoPromocao = money2(product.promocao);
    vEstoqueItem = product.est1;
    vQuantidadeItem = cellAmount(quantidade);
    vPrecoUnitario = cellAmount(grid.cell(PdvColVrUnit, row));
    grid.setCell(PdvColVrTotal, row, money2(rowTotal(vQuantidadeItem, vPrecoUnitario)));
    grid.setCell(PdvColLB, row, item.releaseMark);
}

bool removePdvItem(TextGrid &grid, int Linha)
{
    const int items = grid.rowCount() - 1;  // the last row is the empty entry row
    if (Linha < 1 || Linha > items) return false;
    grid.removeRow(Linha - 1);
    --vItemPDV;
    return true;
}

}  // namespace dav
