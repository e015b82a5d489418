#include "dav/core/sale/stockrelease.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/textgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <optional>
#include <vector>

namespace dav {

namespace {

enum class StockRule { Warning, PerProduct, Global };

std::vector<StockRule> rulesOf(StockStep step)
{
    switch (step) {
    case StockStep::CompletedAtOnce: return {StockRule::Global, StockRule::Warning};
    case StockStep::Quantity: return {StockRule::Warning, StockRule::PerProduct, StockRule::Global};
    case StockStep::Discount: return {StockRule::PerProduct};
    }
    return {};
}

// Returns and exchanges of goods and estimates move no goods out of the shop.
bool operationMovesStock()
{
    return vOperacao != QStringLiteral("Devolução") && vOperacao != QStringLiteral("Orçamento");
}

void warn(const QString &text)
{
    dialogs::messageBox(text, kAviso, dialogs::Icon::Warning);
}

// The step's quantity, read once and only when a rule needs it.
class StepQuantity {
public:
    explicit StepQuantity(const QString &text) : text_(text) {}
    // nullopt when the text is no number; the failure is kept.
    std::optional<text::Currency> get()
    {
        if (!value_ && !error_) {
            try {
                value_ = text::StrToCurr(TiraPonto(text_));
            } catch (const text::ConversionError &) {
                error_ = std::current_exception();
            }
        }
        return value_;
    }
    std::exception_ptr error() const { return error_; }

private:
    QString text_;
    std::optional<text::Currency> value_;
    std::exception_ptr error_;
};

}  // namespace

StockCheck checkStock(TDM_NEW &dm, StockStep step, const QString &codigo, const QString &quantidade)
{
    StockCheck check;
    if (!operationMovesStock()) return check;
    StepQuantity quantity(quantidade);
    const auto invalid = [&] {
        warn(QStringLiteral("Valor da quantidade inválido. Verifique a quantidade!"));
        return StockCheck{StockCheck::Verdict::InvalidQuantity, false, quantity.error()};
    };
    const auto blocked = [](StockRule rule) {
        warn(QStringLiteral("Bloqueado venda quant maior que o estoque. Verifique!"));
        return StockCheck{StockCheck::Verdict::Blocked, rule == StockRule::Global, nullptr};
    };
    for (StockRule rule : rulesOf(step)) {
        switch (rule) {
        case StockRule::Warning: {
            if (!dm.switchOn(QStringLiteral("DAV_EST_AVIS")) || dm.switchOn(QStringLiteral("DAV_SUPERMEC")) ||
                vModeloDAV == QLatin1String("PDV"))
                break;
            const auto q = quantity.get();
            if (!q) return invalid();
            const text::Currency stock = vEstoqueItem.isZero() ? Buscar_EstMedio(dm, codigo) : vEstoqueItem;
            if (stock < *q && dm.VerParamConfTela(QStringLiteral("DAV_EST_BLOQ")) == QLatin1String("NAO"))
                warn(QStringLiteral("Quantidade informada maior do que o Estoque. Verifique!"));
            break;
        }
        case StockRule::PerProduct:
        case StockRule::Global: {
            const bool applies = rule == StockRule::PerProduct ? Bloque_pelo_Produto(dm, codigo) == kSim
                                                               : dm.switchOn(QStringLiteral("DAV_EST_BLOQ"));
            if (!applies) break;
            const auto q = quantity.get();
            if (!q) return invalid();
            if (Buscar_EstMedio(dm, codigo) < *q) return blocked(rule);
            break;
        }
        }
    }
    return check;
}

bool VerificarEstoqueItens(TDM_NEW &dm, const TextGrid &grid)
{
    vListaCodigos.clear();
    bool short_ = false;
    dm.Status(QStringLiteral("Aguarde, verificando estoque"));
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString codigo = grid.cell(ColCodigo, row);
        dm.Status(QStringLiteral("Aguarde, verificando estoque - codigo: ") + codigo);
        const QString quantidade = grid.cell(ColQtde, row);
        if (quantidade.isEmpty() || codigo.isEmpty()) continue;
        if (Buscar_EstMedio(dm, codigo) < cellAmount(quantidade)) {
            vListaCodigos += codigo + QStringLiteral("   ");
            short_ = true;
        }
    }
    dm.Status({});
    return short_;
}

bool releasePasswordMatches(TDM_NEW &dm, const QString &typed)
{
    const auto stored = dm.read([](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 SALTPRECOTELAVENDAR FROM PWSUPER")));
    });
    const QString password = stored ? stored->asString() : QString();
    if (password.trimmed().isEmpty()) return false;
    return typed.trimmed() == password;
}

QString refusedReleasePrice(TDM_NEW &dm, const QString &codigo)
{
    const Promotion promotion = productPromotion(dm, codigo);
    vPrecoPromocao = promotion.price.isZero() ? QStringLiteral("0") : text::CurrToStr(promotion.price);
    if (!promotion.running) return Buscar_PVENDA(dm, codigo);
    vPrecoTabela = quantity3(promotion.price);
    return money2(promotion.price);
}

}  // namespace dav
