#include "dav/core/products/scalelabel.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace dav {

namespace {

constexpr LabelLayout kLayout1{1, 4, 4, 8, 5};
constexpr LabelLayout kLayout2{2, 2, 4, 6, 7};
constexpr LabelLayout kLayout3{3, 7, 6, 0, 0};
constexpr LabelLayout kLayout4{4, 2, 6, 8, 5};
constexpr LabelLayout kLayout5{5, 2, 5, 8, 5};

// The layout texts the company may choose from, compared character for
// character. Layouts 1 and 2 are also known by a marker inside the text.
const std::array<QString, 2> kLayout1Texts{QStringLiteral("mod 1[2001002002182 |cod=1002 pos.4,4|vr 2,18 pos.8,5]"),
                                           QStringLiteral("mod1 2001002002182 [cod=1002 pos=4,4] [Vr=2,18 pos=8,5]")};
const std::array<QString, 2> kLayout2Texts{QStringLiteral("mod 2[2100200000218 |cod=1002 pos.2,4|vr 2,18 pos.6,7]"),
                                           QStringLiteral("mod2 2100200000218 [cod=1002 pos=2,4] [Vr=2,18 pos=6,7]")};
const QString kLayout3Text = QStringLiteral("mod3 2010001148685 [cod=114868 pos=7,6]");
const QString kLayout4Text = QStringLiteral("mod4[2023869004956 [cod=023869 pos=2,6][vr 4,95 pos.8,5]");
const QString kLayout5Text = QStringLiteral("mod5[2123869004956 [cod=123869 pos=2,5][vr 4,95 pos.8,5]");

bool isOneOf(const QString &text, const std::array<QString, 2> &texts)
{
    return text == texts[0] || text == texts[1];
}

// The label's digits at a layout's 1-based position; a label cut short
// gives fewer digits, which then fail to convert.
QString digitsAt(const QString &label, int start, int length)
{
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
    const QString digits = label.mid(start - 1, length);
    if (!kDigits.match(digits).hasMatch())
        throw ScaleLabelError(QStringLiteral("Etiqueta de balança inválida: ") + label);
    return digits;
}

// The value digits with the decimal comma before the last two: 00218 is 2,18;
// a label cut after one value digit gives ,5.
text::Currency labelValue(const QString &label, const LabelLayout &layout)
{
    const QString digits = digitsAt(label, layout.valueStart, layout.valueLength);
    return text::StrToCurr(digits.left(std::max<qsizetype>(digits.size() - 2, 0)) + u',' + digits.right(2));
}

struct LabelProduct {
    int code = 0;
    QString description;
};

// The product whose own barcode is the scale code, else the one that has it
// among its further barcodes. Deactivated products count too.
std::optional<LabelProduct> findLabelProduct(TDM_NEW &dm, const QString &scaleCode)
{
    const auto row = dm.read([&](fb::Transaction &tx) {
        auto found = fb::queryOne(
            tx, traced(QStringLiteral("SELECT FIRST 1 CODIGO, DESCRICAO FROM PRODUTO WHERE CODIGOBARRA = ?")),
            {scaleCode});
        if (!found)
            found = fb::queryOne(tx,
                                 traced(QStringLiteral("SELECT FIRST 1 P.CODIGO, P.DESCRICAO FROM BARRA B "
                                                       "JOIN PRODUTO P ON P.CODIGO = B.CODPRO "
                                                       "WHERE B.CODBARRA = ?")),
                                 {scaleCode});
        return found;
    });
    if (!row) return std::nullopt;
    return LabelProduct{static_cast<int>((*row)["CODIGO"].asInt64()), (*row)["DESCRICAO"].asString()};
}

void showNotFound(const QString &scaleCode, const QString &layoutText)
{
    dialogs::messageDlg(QStringLiteral("Código d barra não encontrado: ") + scaleCode +
                            QStringLiteral("\nou etiqueta configurado errado no parametro, VERIFIQUE!\nExemplo:\n") +
                            layoutText,
                        dialogs::DlgType::Information, dialogs::Button::Ok);
}

}  // namespace

LabelLayout labelLayout(const QString &layoutText, LabelEntry entry)
{
    // Later matches override earlier ones: the texts of layouts 4 and 5
    // carry the layout-1 marker, and an entry that does not know them reads
    // them by layout 1.
    LabelLayout layout;
    if (isOneOf(layoutText, kLayout1Texts) || layoutText.contains(QLatin1String("pos.8,5]"))) layout = kLayout1;
    if (isOneOf(layoutText, kLayout2Texts) || layoutText.isEmpty() || layoutText.contains(QLatin1String("pos.6,7]")))
        layout = kLayout2;
    if (entry == LabelEntry::OrderGrid && layoutText == kLayout3Text) layout = kLayout3;
    if (entry == LabelEntry::PdvGrid && layoutText == kLayout4Text) layout = kLayout4;
    if (entry == LabelEntry::PdvGrid && layoutText == kLayout5Text) layout = kLayout5;
    return layout;
}

bool isScaleLabel(const QString &text, LabelEntry entry)
{
    if (!text.startsWith(u'2') || text.contains(u'*')) return false;
    switch (entry) {
    case LabelEntry::OrderGrid: return text.size() >= 8;
    case LabelEntry::ItemPanel: return text.size() >= 6;
    case LabelEntry::PdvGrid: return text.size() == 13;
    }
    return false;
}

DecodedLabel DecodificarEtiquetaBalanca(TDM_NEW &dm, const QString &label, const QString &layoutText, LabelEntry entry)
{
    DecodedLabel decoded;
    decoded.entryText = label;
    if (!isScaleLabel(label, entry)) return decoded;
    const LabelLayout layout = labelLayout(layoutText, entry);
    if (layout.number == 0) {
        decoded.outcome = DecodedLabel::Outcome::NoLayout;
        return decoded;
    }

    decoded.scaleCode = shared::FormataNumeroZeros(
        13, 0, text::Currency::fromUnits(digitsAt(label, layout.codeStart, layout.codeLength).toLongLong()));
    const auto product = findLabelProduct(dm, decoded.scaleCode);
    if (!product) {
        showNotFound(decoded.scaleCode, layoutText);
        decoded.outcome = DecodedLabel::Outcome::NotFound;
        return decoded;
    }
    decoded.productCode = product->code;
    decoded.description = product->description;
    decoded.price = quotePrice(dm, QString::number(product->code), QString());
    const text::Currency unitPrice = decoded.price.price;

    if (layout.valueStart > 0) {
        decoded.value = labelValue(label, layout);
    } else {
        // The price goes through its shown text, which a price of 1.000,00
        // or more carries with a thousands separator that does not read back.
        const QString shown = text::moneyText(unitPrice);
        const auto value = text::tryStrToCurr(shown);
        if (!value) throw ScaleLabelError(QStringLiteral("Preço do produto na etiqueta de balança inválido: ") + shown);
        decoded.value = *value;
    }

    if (unitPrice <= text::Currency())
        throw ScaleLabelError(QStringLiteral("Produto sem preço de venda para a etiqueta de balança: ") +
                              decoded.scaleCode);
    decoded.quantity = decoded.value / unitPrice;
    // The entry reads the quantity before "*" without thousands separators.
    if (decoded.quantity <= text::Currency() || decoded.quantity >= text::Currency::fromUnits(1000))
        throw ScaleLabelError(QStringLiteral("Quantidade da etiqueta de balança fora do limite: ") +
                              text::FormatFloat(QStringLiteral("###,###,##0.000"), decoded.quantity));

    decoded.entryText =
        text::FormatFloat(QStringLiteral("###,###,##0.000"), decoded.quantity) + u'*' + decoded.scaleCode;
    decoded.outcome = DecodedLabel::Outcome::Decoded;
    return decoded;
}

}  // namespace dav
