// Register 75: one record per product code of the scratch table, its
// description, unit and NCM found through the suite's products and
// barcodes and, for codes of the PDV text exports, the SINTEGRA database.
// The NCM is that of the product whose description the line takes, by
// whichever look-up finds it: the look-up of the step that gave the scratch
// row its description (a coupon's barcode row of register 60, a 61R
// product) or one of register 75's own.
#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"
#include "platform/fb/statement.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

namespace escriba {

namespace {

struct Produto {
    QString descricao;
    QString ref;
    QString nbm;
};

// Keeps the first value of a key, as the first row of a query.
template <class Key, class Value>
void insertFirst(QHash<Key, Value> &hash, const Key &key, const Value &value)
{
    if (!hash.contains(key)) hash.insert(key, value);
}

constexpr qsizetype kCodeLength = 14;

// The code read as a number and written back: without its leading zeros.
QString withoutLeadingZeros(const QString &code)
{
    return QString::number(text::StrToCurr(code).truncToUnits());
}

bool allDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A scratch row's code as the record writes it: read as a number and
// written with 14 digits, which leaves a code of 14 digits as it is.
QString codeOf(const QString &codigo)
{
    if (allDigits(codigo) && codigo.size() == kCodeLength) return codigo;
    return shared::FormataNumeroZeros(int(kCodeLength), 0, text::StrToCurr(codigo));
}

// The code a product's barcode stands for in the records: a barcode of at
// most 14 digits (blanks around it aside) read as a number, so that an
// EAN-13 is its code as well as a barcode of 14 digits; empty for any other.
QString codeOfBarcode(const QString &barcode)
{
    const QString trimmed = barcode.trimmed();
    const bool isCode = !trimmed.isEmpty() && trimmed.size() <= kCodeLength && allDigits(trimmed);
    return isCode ? trimmed.rightJustified(kCodeLength, u'0') : QString();
}

// The 14-digit code a barcode row of an EAN-13 stands for: its 13 digits
// (trailing blanks aside) after a zero; empty for any other barcode.
QString ean13CodeOf(const QString &codbarra)
{
    const QString digits = withoutTrailingBlanks(codbarra);
    return digits.size() == kCodeLength - 1 && allDigits(digits) ? QStringLiteral("0") + digits : QString();
}

// The product code of a code without its leading zeros, when it is short
// enough to be one (fewer than 8 digits).
std::optional<int64_t> shortCodeOf(const QString &code)
{
    const QString shortCode = withoutLeadingZeros(code);
    return shortCode.size() < 8 ? std::optional<int64_t>(shortCode.toLongLong()) : std::nullopt;
}

// The suite's products and barcodes, read as two sets, answering the
// look-ups of a code as the register's queries would: a product whose
// barcode stands for the code or equals it (trailing blanks aside), a
// product by its code, the product of the first barcode row LIKE a code or
// holding its EAN-13. Where several rows answer, the one of the lowest key
// does. Of the rows read, only those that can answer for a code of the
// scratch table are kept.
class ProductLookups {
public:
    ProductLookups(TDtm04 &dm, const ScratchProducts &scratch)
    {
        // Every code's product by its barcode, its barcode rows or its short
        // code: the product of the line gives its NCM whether or not the
        // scratch row has a description.
        QSet<QString> codes;
        QSet<int64_t> wanted;
        scratch.forEach([&](const ScratchProduct &row) {
            const QString code = codeOf(row.codigo);
            codes.insert(code);
            if (const std::optional<int64_t> shortCode = shortCodeOf(code)) wanted.insert(*shortCode);
        });
        dm.inSuite([&](fb::Transaction &tx) {
            fb::Statement barcodes(tx, QStringLiteral("SELECT CODBARRA, CODPRO FROM BARRA ORDER BY CODBARRA, CODPRO"));
            barcodes.execute(tx);
            while (barcodes.fetch()) {
                const QString codbarra = barcodes["CODBARRA"].asString();
                const QString ean13 = ean13CodeOf(codbarra);
                const bool ofCode =
                    codes.contains(codbarra) || (codbarra.startsWith(u'1') && codes.contains(codbarra.mid(1)));
                const bool ofEan13 = codes.contains(ean13);
                if (!ofCode && !ofEan13) continue;
                const int64_t codpro = barcodes["CODPRO"].asInt64();
                if (ofCode) insertFirst(barra_, codbarra, codpro);
                if (ofEan13) insertFirst(barraEan13_, ean13, codpro);
                wanted.insert(codpro);
            }
            fb::Statement products(
                tx, QStringLiteral("SELECT CODIGO, CODIGOBARRA, DESCRICAO, REF, NBM FROM PRODUTO ORDER BY CODIGO"));
            products.execute(tx);
            while (products.fetch()) {
                const int64_t codigo = products["CODIGO"].asInt64();
                const QString barcode = products["CODIGOBARRA"].asString();
                const QString code = codeOfBarcode(barcode);
                const bool isCode = codes.contains(code);
                if (!isCode && !wanted.contains(codigo)) continue;
                byCodigo_.insert(codigo, {products["DESCRICAO"].asString(), products["REF"].asString(),
                                          products["NBM"].asString()});
                if (!isCode) continue;
                insertFirst(byBarcode_, code, codigo);
                if (withoutTrailingBlanks(barcode) == code) insertFirst(byBarcodeEqual_, code, codigo);
            }
        });
    }

    const Produto *byCodigo(int64_t codigo) const
    {
        const auto found = byCodigo_.constFind(codigo);
        return found == byCodigo_.cend() ? nullptr : &*found;
    }
    const Produto *byShortCode(const QString &code) const
    {
        const std::optional<int64_t> codigo = shortCodeOf(code);
        return codigo ? byCodigo(*codigo) : nullptr;
    }
    const Produto *byBarcode(const QString &code) const { return productOf(byBarcode_, code); }
    const Produto *byBarcodeEqual(const QString &code) const { return productOf(byBarcodeEqual_, code); }
    // The product code of the first barcode row of `code` (LIKE it), if any.
    std::optional<int64_t> barraOf(const QString &code) const { return valueOf(barra_, code); }
    // The product code of the first barcode row holding the EAN-13 that
    // `code` stands for, if any.
    std::optional<int64_t> barraOfEan13(const QString &code) const { return valueOf(barraEan13_, code); }

private:
    static std::optional<int64_t> valueOf(const QHash<QString, int64_t> &codes, const QString &code)
    {
        const auto found = codes.constFind(code);
        return found == codes.cend() ? std::nullopt : std::optional<int64_t>(*found);
    }
    const Produto *productOf(const QHash<QString, int64_t> &codes, const QString &code) const
    {
        const std::optional<int64_t> codigo = valueOf(codes, code);
        return codigo ? byCodigo(*codigo) : nullptr;
    }

    QHash<int64_t, Produto> byCodigo_;
    QHash<QString, int64_t> byBarcode_;
    QHash<QString, int64_t> byBarcodeEqual_;
    QHash<QString, int64_t> barra_;
    QHash<QString, int64_t> barraEan13_;
};

// The descriptions of the SINTEGRA database's TIPO75, read as one set the
// first time one is asked for. When the database cannot read them there
// are none, and the generation goes on, telling the failure at its end.
class SintegraDescriptions {
public:
    explicit SintegraDescriptions(Generation &g) : g_(g) {}

    QString of(const QString &code)
    {
        if (!descriptions_) load();
        return descriptions_->value(withoutTrailingBlanks(code));
    }

private:
    void load()
    {
        descriptions_.emplace();
        try {
            g_.dm.inSintegra([this](fb::Transaction &tx) {
                fb::Statement rows(tx, QStringLiteral("SELECT CODIGOPRODUTO, DESCRICAO FROM TIPO75 ORDER BY NLANC"));
                rows.execute(tx);
                while (rows.fetch())
                    insertFirst(*descriptions_, withoutTrailingBlanks(rows["CODIGOPRODUTO"].asString()),
                                rows["DESCRICAO"].asString());
            });
        } catch (const std::exception &e) {
            if (!isReadFailure(e)) throw;
            // The records then carry "Produto", as for a code found nowhere.
            descriptions_->clear();
            g_.stepFailed(e);
        }
    }

    Generation &g_;
    std::optional<QHash<QString, QString>> descriptions_;
};

// The products the look-ups of a code find, in the order the register
// asks them for a description: the product whose barcode stands for the
// code; the product of the code's first barcode row (of the code, else of
// "1" and the code, else of its EAN-13); the product whose barcode equals
// the code; the product of the code itself. A look-up that finds nothing
// leaves a null.
std::array<const Produto *, 4> lookUps(const ProductLookups &products, const QString &code)
{
    std::optional<int64_t> codpro = products.barraOf(code);
    if (!codpro) codpro = products.barraOf(QStringLiteral("1") + code);
    // A barcode row may hold an EAN-13 as its 13 digits, as the PDVs read
    // it, where the code has a zero before them.
    if (!codpro) codpro = products.barraOfEan13(code);
    return {products.byBarcode(code), codpro ? products.byCodigo(*codpro) : nullptr, products.byBarcodeEqual(code),
            products.byShortCode(code)};
}

// The NCM of a line, as stored: that of the product whose description the
// scratch row took from the suite; else that of the first product the
// look-ups find with a description, the one whose description the line
// takes when the scratch row has none; else that of the first one they find
// at all; none when they find nothing.
QString nbmOfLine(const ScratchProduct &row, const std::array<const Produto *, 4> &found)
{
    if (row.nbm && !row.descricao.trimmed().isEmpty()) return *row.nbm;
    for (const Produto *produto : found)
        if (produto && !produto->descricao.isEmpty()) return produto->nbm;
    for (const Produto *produto : found)
        if (produto) return produto->nbm;
    return {};
}

// Positions 33-40: the digits of the stored NCM ("0806.10.00" is
// 08061000), eight of them, zero-filled on the left; "00000000" for none.
QString ncmField(const QString &nbm)
{
    const QString digits = shared::SoNumeros(nbm);
    return digits.isEmpty() ? QStringLiteral("00000000") : digits.left(8).rightJustified(8, u'0');
}

// "0000" when the rate is empty or no number (a code such as "FF").
QString aliquota(const QString &aliq)
{
    if (aliq.isEmpty()) return QStringLiteral("0000");
    const std::optional<text::Currency> rate = text::tryStrToCurr(aliq);
    return rate ? TZero(4, *rate) : QStringLiteral("0000");
}

class ProductRecords {
public:
    explicit ProductRecords(Generation &g)
        : g_(g), products_(g.dm, g.scratch), sintegra_(g), inicio_(yyyymmdd(g.inicio)), fim_(yyyymmdd(g.fim)),
          asksSintegra_(g.input.registers.tipo60 && !g.company("CAMINHO_SINTEGRA").isEmpty())
    {
    }

    void write(const ScratchProduct &row)
    {
        g_.view.rowDone();
        const QString code = codeOf(row.codigo);
        g_.view.itemLabel(code);
        g_.counters.add(75);
        const std::array<const Produto *, 4> found = lookUps(products_, code);
        const Produto *first = found[0];
        QString descricao = row.descricao.trimmed();
        QString unidade = row.ref.trimmed();
        if (descricao.isEmpty() && first) descricao = first->descricao;
        if (unidade.isEmpty() && first) unidade = first->ref;
        // While the description is empty, each look-up that finds a product
        // gives description and unit.
        for (size_t n = 1; n < found.size() && descricao.isEmpty(); ++n) {
            if (!found[n]) continue;
            descricao = found[n]->descricao;
            unidade = found[n]->ref;
        }
        if (descricao.isEmpty() && asksSintegra_) descricao = sintegraDescription(code);

        unidade = unidade.trimmed();
        RecordBuffer &l = g_.linha;
        l.MontaLinha(1, QStringLiteral("75"));
        l.MontaLinha(3, inicio_);
        l.MontaLinha(11, fim_);
        l.MontaLinha(19, code);
        l.MontaLinha(33, ncmField(nbmOfLine(row, found)));
        l.MontaLinha(41, (descricao.isEmpty() ? QStringLiteral("Produto") : descricao.left(40).trimmed()) + Space(13));
        l.MontaLinha(94, unidade.isEmpty() ? QStringLiteral("UND   ") : unidade.left(3) + Space(3));
        // No IPI rate, no reduction of the base, no substitution base.
        l.MontaLinha(100, QStringLiteral("00000"));
        l.MontaLinha(105, aliquota(row.aliq));
        l.MontaLinha(109, QStringLiteral("00000"));
        l.MontaLinha(114, QStringLiteral("0000000000000"));
        g_.writeLine();
    }

private:
    QString sintegraDescription(const QString &code)
    {
        const QString found = sintegra_.of(code);
        return found.isEmpty() ? sintegra_.of(withoutLeadingZeros(code)) : found;
    }

    Generation &g_;
    ProductLookups products_;
    SintegraDescriptions sintegra_;
    const QString inicio_;
    const QString fim_;
    const bool asksSintegra_;
};

}  // namespace

void writeRegister75(Generation &g)
{
    const int64_t rows = g.scratch.count();
    g.view.progressStart(rows);
    if (rows == 0) return;
    g.tag = QStringLiteral("TIPO75");
    ProductRecords records(g);
    g.scratch.forEach([&records](const ScratchProduct &row) { records.write(row); });
}

}  // namespace escriba
