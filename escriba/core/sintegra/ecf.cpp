// Register 60: per terminal and per day of its fiscal printer, the master
// record (60M), the day's products (60D) and coupon items (60I), then the
// day's totals per tax situation (60A), from the SINTEGRA database.
#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/pdvimport/sintegrarows.h"
#include "escriba/core/pdvimport/zrebuild.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/conftela.h"
#include "shared/core/texts.h"
#include "shared/core/utils.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <map>
#include <optional>

namespace escriba {

namespace {

const QString kUm13 = QStringLiteral("0000000000001");
const text::Currency kUm = text::Currency::fromUnits(1);

// A value of a printer's day that its records cannot carry: the day is
// left out, and this text says which column ("TABLE.COLUMN") and why.
class FieldFault : public text::ConversionError {
public:
    using ConversionError::ConversionError;
};

[[noreturn]] void notANumber(const QString &column, const QString &value)
{
    const QString trimmed = value.trimmed();
    throw FieldFault(trimmed.isEmpty() ? column + QStringLiteral(" vazio")
                                       : QStringLiteral("%1 '%2' não é número").arg(column, trimmed));
}

bool isOneOf(const QString &text, std::initializer_list<const char *> set)
{
    for (const char *item : set) {
        if (text == QLatin1String(item)) return true;
    }
    return false;
}

// A rate of the records in four digits, with the percentage it stands for:
// a printer's code of four digits ("1800") as it is, any other number a
// percentage ("18", "17,5", "17.5"). A text without a number fails, naming
// its column.
struct Rate {
    QString code;
    text::Currency percent;
};

Rate rateOf(const QString &column, const QString &text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    const QString trimmed = text.trimmed();
    if (fourDigits.match(trimmed).hasMatch())
        return {trimmed, text::Currency::fromRaw(trimmed.toLongLong() * (text::Currency::kScale / 100))};
    const std::optional<text::Currency> percent =
        text::tryStrToCurr(shared::TrocaCaractere(trimmed, QStringLiteral("."), QStringLiteral(",")));
    if (!percent) notANumber(column, text);
    return {TZero(4, *percent), *percent};
}

// The ICMS of `amount` at `rate`, as the records show it.
text::Currency icmsOf(const Rate &rate, text::Currency amount)
{
    return roundedAsShown(rate.percent * amount / text::Currency::fromUnits(100));
}

// The product code (CODIGOPRODUTO) of a stored row of `table`: its digits
// read as a number.
QString productCode(const char *table, const QString &text)
{
    const QString digits = shared::SoNumeros(text);
    if (digits.isEmpty()) notANumber(QLatin1String(table) + QStringLiteral(".CODIGOPRODUTO"), text);
    return codeOfDigits(digits);
}

// A coupon line's barcode (CODBARRA) read as a number, zero-filled to 14.
QString barcodeCode(const QString &barcode)
{
    const QString trimmed = barcode.trimmed();
    bool ok = false;
    const qulonglong number = trimmed.toULongLong(&ok);
    if (!ok) notANumber(QStringLiteral("CUPOM2.CODBARRA"), barcode);
    return codeOfDigits(QString::number(number));
}

// A whole number stored as text in `column`.
int64_t wholeNumber(const QString &column, const QString &text)
{
    bool ok = false;
    const int64_t number = text.trimmed().toLongLong(&ok);
    if (!ok) notANumber(column, text);
    return number;
}

// An amount of the reduction's `column`, one beyond money's range failing
// with its name.
text::Currency amountField(const fb::Row &row, const QString &column)
{
    try {
        return amountOf(row[column]);
    } catch (const std::overflow_error &) {
        throw FieldFault(QStringLiteral("RESUMOD.") + column + QStringLiteral(" fora do limite"));
    }
}

struct Terminal {
    int64_t codigo = 0;
    QString nome;
};

struct Confimp {
    QString modeloDocF;
    QString issSequencia;
};

// One day of a printer: its Z reduction.
struct Reducao {
    QString serie;  // NSERIEECF as stored
    QDate dia;
    QString croMov;
    QString cro;
    int64_t seqIni = 0;
    int64_t seqFin = 0;
    int64_t reducoes = 0;
    text::Currency vendaBruta;
    text::Currency totalGeral;
    std::array<QString, 15> t;
    std::array<text::Currency, 15> v;
};

// What the day's slots add up to.
text::Currency slotsTotal(const Reducao &r)
{
    text::Currency sum;
    for (const text::Currency &value : r.v) sum += value;
    return sum;
}

Reducao reducaoOf(const fb::Row &row)
{
    Reducao r{row["NSERIEECF"].asString(),
              row["DATA_MOV"].asDate(),
              row["CRO_MOV"].asString(),
              row.value("CRO").asString(),
              row["SEQINI"].asInt64(),
              row["SEQFIN"].asInt64(),
              row["NREDUCOES"].asInt64(),
              amountField(row, QStringLiteral("VLVENDAB")),
              amountField(row, QStringLiteral("VLTOTGERAL")),
              {},
              {}};
    for (size_t n = 0; n < 15; ++n) {
        r.t[n] = row[QStringLiteral("T%1").arg(n + 1)].asString();
        r.v[n] = amountField(row, QStringLiteral("V%1").arg(n + 1));
    }
    // A day without its Z reduction, one that the rebuild added from the
    // coupons, sold what its slots add up to: its 60M says so, and its 60A
    // are written as they stand.
    if (filledByRebuildAlone(row)) r.vendaBruta = slotsTotal(r);
    return r;
}

// A whole number of the reduction's `column` zero-filled to 3 (60M).
QString threeDigits(const char *column, const QString &text)
{
    const std::optional<int> number = text::tryStrToInt(text.trimmed());
    if (!number) notANumber(QStringLiteral("RESUMOD.") + QLatin1String(column), text);
    return StrZero(*number, 3);
}

struct TerminalDays {
    Confimp confimp;
    std::vector<fb::Row> days;  // its RESUMOD rows of the period
};

// A coupon line of a terminal's day.
struct CouponLine {
    QDate dia;
    int64_t cupom = 0;
    int64_t item = 0;
    QString barcode;   // as stored
    QString aliquota;  // trimmed
    QString descricao;
    text::Currency quantidade;
    text::Currency liquido;  // TOTAL - (PERC_DESC + RAT_DG) + RAT_ACRES
};

// The suite's product of a barcode, through BARRA.
struct Produto {
    QString descricao;
    QString ref;
    QString aliqEcf;
    QString nbm;
};

class Ecf {
public:
    // The step reads in one transaction on each database: a commit per
    // query would cost a write of the database's header each.
    explicit Ecf(Generation &g)
        : g_(g),
          sintegra_(g.dm.sintegra(), fb::TxOptions::readOnlyCommitted()),
          suite_(g.dm.suite(), fb::TxOptions::readOnlyCommitted()),
          sint60iVr_(shared::confTelaStatus(suite_, QStringLiteral("SINT_60I_VR")) == shared::kSim)
    {
    }

    void write()
    {
        for (const Terminal &terminal : terminals()) writeTerminal(terminal);
        sintegra_.commit();
        suite_.commit();
    }

private:
    // The active rows of TERMINAL; where nothing fills that table, the
    // printers the imports registered that have reductions in the period.
    std::vector<Terminal> terminals()
    {
        const std::vector<fb::Row> rows = [this] {
            fb::Transaction &tx = sintegra_;
            if (fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 COD_TERMINAL FROM TERMINAL")))
                return fb::queryAll(tx, QStringLiteral("SELECT COD_TERMINAL, NOME_TERMINAL FROM TERMINAL "
                                                       "WHERE DESATIVAR = 'NAO' OR DESATIVAR IS NULL "
                                                       "ORDER BY COD_TERMINAL"));
            return fb::queryAll(tx,
                                QStringLiteral("SELECT T.COD_TERMINAL, T.NOME_TERMINAL FROM TERMINALF T WHERE EXISTS "
                                               "(SELECT 1 FROM RESUMOD R WHERE R.COD_TERMINAL = T.COD_TERMINAL "
                                               "AND R.DATA_MOV BETWEEN ? AND ?) ORDER BY T.COD_TERMINAL"),
                                {g_.inicio, g_.fim});
        }();
        std::vector<Terminal> found;
        for (const fb::Row &row : rows)
            found.push_back({row["COD_TERMINAL"].asInt64(), row["NOME_TERMINAL"].asString()});
        return found;
    }

    TerminalDays read(const Terminal &terminal)
    {
        fb::Transaction &tx = sintegra_;
        TerminalDays read;
        if (const std::optional<fb::Row> confimp =
                fb::queryOne(tx,
                             QStringLiteral("SELECT FIRST 1 MODELODOCF, ISSSEQUENCIA FROM CONFIMP "
                                            "WHERE COD_TERMINAL = ? ORDER BY REGISTRO"),
                             {terminal.codigo}))
            read.confimp = {(*confimp)["MODELODOCF"].asString(), (*confimp)["ISSSEQUENCIA"].asString().trimmed()};
        for (const fb::Row &row :
             fb::queryAll(tx,
                          QStringLiteral("SELECT * FROM RESUMOD WHERE COD_TERMINAL = ? AND DATA_MOV BETWEEN ? AND ? "
                                         "ORDER BY DATA_MOV, NSERIEECF"),
                          {terminal.codigo, g_.inicio, g_.fim}))
            read.days.push_back(row);
        return read;
    }

    void writeTerminal(const Terminal &terminal)
    {
        const QString nome = terminal.nome.trimmed();
        g_.view.stepLabel(nome + QStringLiteral(" Tipo 60 Analítico"));
        g_.view.stepLabel(nome + QStringLiteral(" Tipo 60 Mestre"));
        TerminalDays days;
        try {
            days = read(terminal);
        } catch (const std::exception &e) {
            if (!isReadFailure(e)) throw;
            g_.view.information(QStringLiteral("Terminal ") + terminal.nome +
                                QStringLiteral(" indisponivel para tipo 60"));
            return;
        }
        confimp_ = days.confimp;
        terminal_ = terminal.codigo;
        g_.view.progressStart(int64_t(days.days.size()));
        for (const fb::Row &row : days.days) {
            const QString serie = row["NSERIEECF"].asString().trimmed();
            const QDate dia = row["DATA_MOV"].asDate();
            g_.view.itemLabel(QStringLiteral("ECF: ") + serie + QStringLiteral(" Tipo 60 Mestre ") +
                              text::DateToStr(dia));
            try {
                writeDay(reducaoOf(row));
            } catch (const std::exception &e) {
                if (!isValueFailure(e)) throw;
                // The day's records are left out whole; the next day follows.
                g_.linha.limpaLinha();
                g_.leaveOut(QStringLiteral("ECF %1 de %2: %3")
                                .arg(serie, text::DateToStr(dia), QString::fromUtf8(e.what())));
            }
            g_.view.rowDone();
        }
    }

    // A printer's day: its 60M, its 60D and 60I when ticked and its 60A,
    // written together once all of them are built, with the product codes
    // they give register 75.
    void writeDay(const Reducao &day)
    {
        lines_.clear();
        products_.clear();
        write60M(day);
        if (g_.input.registers.tipo60D) Tipo60D(day);
        if (g_.input.registers.tipo60I) Tipo60i(day);
        Monta_Tipo60A(day);
        for (size_t n = 0; n < lines_.size(); ++n) g_.counters.add(60);
        g_.writeLines(lines_);
        for (const ScratchProduct &product : products_) g_.scratch.add(product);
    }

    void writeLine()
    {
        lines_.push_back(g_.linha.bytes());
        g_.linha.limpaLinha();
    }

    // A product code of the day's records for register 75, the first that
    // gives a code deciding its row.
    void addProduct(const ScratchProduct &product) { products_.push_back(product); }

    void write60M(const Reducao &r)
    {
        RecordBuffer &l = g_.linha;
        l.MontaLinha(1, QStringLiteral("60M"));
        l.MontaLinha(4, yyyymmdd(r.dia));
        l.MontaLinha(12, r.serie.trimmed());
        l.MontaLinha(32, threeDigits("CRO_MOV", r.croMov));
        l.MontaLinha(35, QStringLiteral("2D"));
        l.MontaLinha(37, StrZero(r.seqIni, 6));
        l.MontaLinha(43, StrZero(r.seqFin, 6));
        l.MontaLinha(49, StrZero(r.reducoes, 6));
        const bool ownCro = !r.cro.trimmed().isEmpty();
        const QString cro = ownCro ? r.cro : r.croMov;
        l.MontaLinha(55, cro.trimmed().isEmpty() ? QStringLiteral("001") : threeDigits(ownCro ? "CRO" : "CRO_MOV", cro));
        l.MontaLinha(58, TZero(16, r.vendaBruta));
        l.MontaLinha(74, TZero(16, r.totalGeral));
        writeLine();
    }

    // The day's slots add up to its gross sales but for this difference.
    static text::Currency Vericar_Diferenca(const Reducao &r) { return slotsTotal(r) - r.vendaBruta; }

    // One record per slot that names a situation or rate; a difference of
    // up to 3,00 (or any below 0) is taken off the first rate, or off the
    // substitution total when the day has no first rate.
    void Monta_Tipo60A(const Reducao &r)
    {
        const text::Currency d = Vericar_Diferenca(r);
        const bool adjust = d <= text::Currency::fromUnits(3);
        const bool onFirstRate = r.v[0] > text::Currency();
        for (size_t n = 0; n < 15; ++n) {
            if (r.t[n].trimmed().isEmpty() || r.v[n] < text::Currency()) continue;
            const bool adjusted = adjust && ((n == 0 && onFirstRate) || (n == 10 && !onFirstRate));
            const bool asStored = n >= 10 || r.t[n].startsWith(QLatin1String("ISS"));
            RecordBuffer &l = g_.linha;
            l.MontaLinha(1, QStringLiteral("60A"));
            l.MontaLinha(4, yyyymmdd(r.dia));
            l.MontaLinha(12, r.serie);
            l.MontaLinha(32, asStored ? r.t[n] : rateOf(QStringLiteral("RESUMOD.T%1").arg(n + 1), r.t[n]).code);
            l.MontaLinha(36, TZero(12, adjusted ? r.v[n] - d : r.v[n]));
            writeLine();
        }
    }

    // The coupon lines of the printer's day, by coupon and item: a
    // terminal with two printers has each one's coupons under its own
    // reduction.
    std::vector<CouponLine> couponLines(const Reducao &r)
    {
        const std::vector<fb::Row> rows = fb::queryAll(
            sintegra_,
            QStringLiteral(
                "SELECT C.DATA, C.CUPOM, I.NITEM, I.CODBARRA, I.ALIQUOTA_IT, I.DESCR_IT, I.QUANTIDADE, I.TOTAL, "
                "I.PERC_DESC, I.RAT_DG, I.RAT_ACRES FROM CUPOM C JOIN CUPOM2 I ON I.CUPOM = C.CUPOM "
                "AND I.ORDEM = C.REGISTRO AND I.COD_TERMINAL = C.COD_TERMINAL AND I.NSERIEECF = C.NSERIEECF "
                "AND I.COD_EMPRESA = C.COD_EMPRESA "
                "WHERE C.COD_EMPRESA = 1 AND C.COD_TERMINAL = ? AND C.NSERIEECF = ? AND C.DATA = ? "
                "ORDER BY C.DATA, C.CUPOM, I.NITEM"),
            {terminal_, r.serie.trimmed(), r.dia});
        std::vector<CouponLine> lines;
        for (const fb::Row &row : rows) {
            lines.push_back(
                {row["DATA"].asDate(), row["CUPOM"].asInt64(), int64_t(row["NITEM"].asDouble()),
                 row["CODBARRA"].asString(), row["ALIQUOTA_IT"].asString().trimmed(), row["DESCR_IT"].asString(),
                 amountOf(row["QUANTIDADE"]),
                 amountOf(row["TOTAL"]) - (amountOf(row["PERC_DESC"]) + amountOf(row["RAT_DG"])) + amountOf(row["RAT_ACRES"])});
        }
        return lines;
    }

    // The stored rows of a table for the printer's day, in the order
    // imported.
    std::vector<fb::Row> storedRows(const char *table, const char *serieColumn, const Reducao &r)
    {
        return fb::queryAll(sintegra_,
                            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND DATAEMISSAO = ? ORDER BY NLANC")
                                .arg(QLatin1String(table), QLatin1String(serieColumn)),
                            {r.serie.trimmed(), r.dia});
    }

    const std::optional<Produto> &produto(const QString &barcode)
    {
        const QString key = withoutTrailingBlanks(barcode);
        auto found = produtos_.find(key);
        if (found != produtos_.end()) return *found;
        const std::optional<fb::Row> row =
            fb::queryOne(suite_,
                         QStringLiteral("SELECT FIRST 1 P.DESCRICAO, P.REF, P.ALIQ_ECF, P.NBM FROM BARRA B "
                                        "JOIN PRODUTO P ON P.CODIGO = B.CODPRO WHERE B.CODBARRA = ? ORDER BY B.CODPRO"),
                         {key});
        std::optional<Produto> produto;
        if (row)
            produto = Produto{(*row)["DESCRICAO"].asString(), (*row)["REF"].asString(),
                              (*row)["ALIQ_ECF"].asString().trimmed(), (*row)["NBM"].asString()};
        return *produtos_.insert(key, produto);
    }

    void Tipo60D(const Reducao &r)
    {
        const std::vector<fb::Row> stored = storedRows("TIPO60D", "NSERIEECF", r);
        if (stored.empty()) return write60DFromCoupons(r);
        for (const fb::Row &row : stored) {
            const QString codigo = row["CODIGOPRODUTO"].asString();
            const QString code = productCode("TIPO60D", codigo);
            g_.view.itemLabel(code);
            const QString bci = row["BCI"].asString().trimmed();
            const QString situacao = row["SIT_TRIB_ALIQ"].asString().trimmed();
            const QString icms = row["VALORICMS"].asString().trimmed();
            const bool taxed = !isOneOf(situacao, {"F", "I", "CANC"});
            RecordBuffer &l = g_.linha;
            l.MontaLinha(1, QStringLiteral("60D"));
            l.MontaLinha(4, yyyymmdd(row["DATAEMISSAO"].asDate()));
            l.MontaLinha(12, row["NSERIEECF"].asString().trimmed());
            l.MontaLinha(32, code);
            l.MontaLinha(46, row["QUANTIDADE"].asString().trimmed());
            l.MontaLinha(59, row["VALOR"].asString().trimmed());
            l.MontaLinha(75, bci == QLatin1String("0000000000000000") ? row["VALOR"].asString().trimmed() : bci);
            l.MontaLinha(91, situacao);
            l.MontaLinha(95, icms == QLatin1String("0000000000000") && taxed ? kUm13 : icms);
            writeLine();
            if (!codigo.trimmed().isEmpty()) addProduct({code, {}, {}, QStringLiteral("0"), {}});
        }
    }

    // Per barcode and rate of the day's coupon lines: quantity and net value.
    void write60DFromCoupons(const Reducao &r)
    {
        struct Group {
            QDate dia;
            QString barcode;
            QString aliquota;
            QString descricao;
            text::Currency quantidade;
            text::Currency liquido;
        };
        std::map<std::pair<QString, QString>, Group> groups;
        for (const CouponLine &line : couponLines(r)) {
            Group &group = groups
                               .try_emplace({withoutTrailingBlanks(line.barcode), line.aliquota},
                                            Group{line.dia, line.barcode, line.aliquota, line.descricao, {}, {}})
                               .first->second;
            group.quantidade += line.quantidade;
            group.liquido += line.liquido;
        }
        for (const auto &[key, group] : groups) {
            const std::optional<Produto> &produto = this->produto(group.barcode);
            const QString aliqEcf = produto ? produto->aliqEcf : QString();
            const QString a = group.aliquota;
            const text::Currency base = group.liquido > text::Currency() ? group.liquido : kUm;
            const QString code = barcodeCode(group.barcode);
            RecordBuffer &l = g_.linha;
            l.MontaLinha(1, QStringLiteral("60D"));
            l.MontaLinha(4, yyyymmdd(group.dia));
            l.MontaLinha(12, r.serie.trimmed());
            // The code as register 75 lists it.
            l.MontaLinha(32, code);
            l.MontaLinha(46, group.quantidade.isZero() ? TZero(13, kUm) : TZero3dec(13, group.quantidade));
            l.MontaLinha(59, TZero(16, base));
            l.MontaLinha(75, TZero(16, base));
            if (!isOneOf(a, {"F", "FF", "II", "I", "NN", "N", "CANC"}) && aliqEcf != QLatin1String("0")) {
                const Rate rate = aliqEcf.isEmpty() ? rateOf(QStringLiteral("CUPOM2.ALIQUOTA_IT"), a)
                                                    : rateOf(QStringLiteral("PRODUTO.ALIQ_ECF"), aliqEcf);
                const text::Currency icms = icmsOf(rate, group.liquido);
                l.MontaLinha(91, rate.code);
                l.MontaLinha(95, icms.isZero() ? kUm13 : TZero(13, icms));
            } else {
                l.MontaLinha(91, untaxedSituation(a, aliqEcf));
                l.MontaLinha(95, TZero(13, text::Currency()));
            }
            writeLine();
            addCouponProduct(code, produto, group.descricao, true);
        }
    }

    // The situation of an untaxed coupon group, the last rule that applies
    // winning.
    QString untaxedSituation(const QString &a, const QString &aliqEcf) const
    {
        QString situacao;
        if (isOneOf(a, {"F", "FF"}) || aliqEcf == QLatin1String("0") || a.isEmpty()) situacao = QStringLiteral("F");
        if (isOneOf(a, {"I", "II"})) situacao = QStringLiteral("I");
        if (isOneOf(a, {"N", "NN"})) situacao = QStringLiteral("N");
        if (!a.isEmpty() && a == confimp_.issSequencia) situacao = QStringLiteral("ISS");
        if (a == QLatin1String("CANC")) situacao = QStringLiteral("CANC");
        return situacao;
    }

    // The scratch row of a coupon's code: the suite's product when the
    // barcode has one (with its NCM where it gives the description), else
    // the coupon's own description (60D) as a unit.
    void addCouponProduct(const QString &code, const std::optional<Produto> &produto, const QString &descricao,
                          bool withDescription)
    {
        if (g_.scratch.contains(code)) return;
        if (!produto) {
            addProduct({code,
                        withDescription ? descricao.trimmed() : QString(),
                        QStringLiteral("UND"),
                        QStringLiteral("0"),
                        {}});
            return;
        }
        addProduct({code,
                    withDescription ? produto->descricao : QString(),
                    produto->ref,
                    produto->aliqEcf.isEmpty() ? QStringLiteral("0") : produto->aliqEcf,
                    {},
                    withDescription ? std::optional(produto->nbm) : std::nullopt});
    }

    // VALOR of a stored 60I: as stored, or its unit value when the suite
    // asks for it; a value beyond seven digits is written as 1 either way.
    QString valor60I(const fb::Row &row) const
    {
        const QString valor = row["VALOR"].asString();
        const int64_t value = wholeNumber(QStringLiteral("TIPO60I.VALOR"), valor);
        if (QString::number(value).size() > 7) return kUm13;
        if (!sint60iVr_) return valor;
        const int64_t quantidade = wholeNumber(QStringLiteral("TIPO60I.QUANTIDADE"), row["QUANTIDADE"].asString());
        if (quantidade == 0) throw FieldFault(QStringLiteral("TIPO60I.QUANTIDADE zero"));
        // Hundredths over thousandths: the unit value in hundredths.
        const QString unit = StrZero(text::divRoundHalfAwayFromZero(text::Int128(value) * 1000, quantidade), 13);
        return unit == QString(13, u'0') ? kUm13 : unit;
    }

    void Tipo60i(const Reducao &r)
    {
        const std::vector<fb::Row> stored = storedRows("TIPO60I", "NSERIEECFO", r);
        if (stored.empty()) return write60IFromCoupons(r);
        for (const fb::Row &row : stored) {
            const QString code = productCode("TIPO60I", row["CODIGOPRODUTO"].asString());
            g_.view.itemLabel(code);
            RecordBuffer &l = g_.linha;
            l.MontaLinha(1, QStringLiteral("60I"));
            l.MontaLinha(4, yyyymmdd(row["DATAEMISSAO"].asDate()));
            l.MontaLinha(12, row["NSERIEECFO"].asString());
            l.MontaLinha(32, row["MODELO"].asString());
            l.MontaLinha(34, row["NUMEROORDEM"].asString());
            l.MontaLinha(40, row["NUMEROITEM"].asString());
            l.MontaLinha(43, code);
            l.MontaLinha(57, row["QUANTIDADE"].asString());
            l.MontaLinha(70, valor60I(row));
            l.MontaLinha(83, row["BCI"].asString());
            l.MontaLinha(95, row["SIT_TRIB_ALIQ"].asString());
            l.MontaLinha(99, row["VALORICMS"].asString());
            writeLine();
            addProduct({code, {}, {}, QStringLiteral("0"), {}});
        }
    }

    void write60IFromCoupons(const Reducao &r)
    {
        const QString zeros12(12, u'0');
        for (const CouponLine &line : couponLines(r)) {
            const QString code = barcodeCode(line.barcode);
            const QString &a = line.aliquota;
            const text::Currency liquido = line.liquido > text::Currency() ? line.liquido : kUm;
            RecordBuffer &l = g_.linha;
            l.MontaLinha(1, QStringLiteral("60I"));
            l.MontaLinha(4, yyyymmdd(line.dia));
            l.MontaLinha(12, r.serie);
            l.MontaLinha(32, confimp_.modeloDocF);
            l.MontaLinha(34, StrZero(line.cupom, 6));
            l.MontaLinha(40, StrZero(line.item, 3));
            l.MontaLinha(43, code);
            l.MontaLinha(57, TZero3dec(13, line.quantidade));
            l.MontaLinha(70, TZero(13, liquido));
            l.MontaLinha(83, isOneOf(a, {"F", "FF", "I", "II", "N", "NN"}) ? zeros12 : TZero(12, liquido));
            if (!a.isEmpty() && !isOneOf(a, {"F", "FF", "I", "II", "N", "NN", "CANC"})) {
                const Rate rate = rateOf(QStringLiteral("CUPOM2.ALIQUOTA_IT"), a);
                l.MontaLinha(95, rate.code);
                l.MontaLinha(99, TZero(12, icmsOf(rate, line.liquido)));
            } else {
                l.MontaLinha(95, isOneOf(a, {"F", "FF"})   ? QStringLiteral("F")
                                 : isOneOf(a, {"I", "II"}) ? QStringLiteral("I")
                                 : isOneOf(a, {"N", "NN"}) ? QStringLiteral("N")
                                                           : a);
                l.MontaLinha(99, zeros12);
            }
            writeLine();
            // 60I looks its product up by the 14-digit code.
            addCouponProduct(code, produto(code), {}, false);
        }
    }

    Generation &g_;
    fb::Transaction sintegra_;
    fb::Transaction suite_;
    const bool sint60iVr_;
    Confimp confimp_;
    int64_t terminal_ = 0;
    QHash<QString, std::optional<Produto>> produtos_;
    // The printer's day being built: its records and the product codes they
    // give.
    std::vector<QByteArray> lines_;
    std::vector<ScratchProduct> products_;
};

}  // namespace

void writeRegister60(Generation &g)
{
    if (!g.dm.DB_SINT.isAttached()) return;
    g.tag = QStringLiteral("TIPO60");
    // A query the SINTEGRA database refuses ends the step; a day's value
    // leaves out that day alone.
    try {
        Ecf(g).write();
    } catch (const std::exception &e) {
        if (!isReadFailure(e)) throw;
        g.stepFailed(e);
    }
}

}  // namespace escriba
