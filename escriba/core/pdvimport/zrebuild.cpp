#include "escriba/core/pdvimport/zrebuild.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/pdvimport/sintegrarows.h"
#include "escriba/core/program/errors.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/connectionlost.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace escriba {

namespace {

using text::Currency;

// The bar of pass 2, whatever the number of summary rows.
constexpr int kSummarySteps = 240;
constexpr int kRateSlots = 10;
constexpr int kSlots = 15;

struct Terminal {
    int64_t codigo = 0;
};

struct Summary {
    QDate day;
    QString serie;     // NSERIEECF of the coupons, the printer that printed them
    QString situacao;  // ALIQUOTA_IT, trimmed
    Currency value;    // the sum of the items' net values

    // Whether the other row is of the same printer's day.
    bool sameDay(const Summary &other) const { return day == other.day && serie == other.serie; }
};

// The keys of a terminal's RESUMOD rows but the printer: the company and
// terminal of its CONFIMP row.
struct Printer {
    fb::Value empresa;
    int64_t terminal = 0;
};

// The coupons (C) of the SINTEGRA database joined to their items (I). The
// printer's serial is part of the coupon: two printers' coupons of the same
// numbers (a printer replaced at a terminal) never share their items.
const QString kCouponItems = QStringLiteral(
    "CUPOM C JOIN CUPOM2 I ON I.CUPOM = C.CUPOM AND I.ORDEM = C.REGISTRO "
    "AND I.COD_TERMINAL = C.COD_TERMINAL AND I.COD_EMPRESA = C.COD_EMPRESA AND I.NSERIEECF = C.NSERIEECF ");

// An amount of the item, an empty one as 0, exact.
QString exact(const char *column)
{
    return QStringLiteral("CAST(COALESCE(I.%1, 0) AS NUMERIC(18,4))").arg(QLatin1String(column));
}

// Two decimals as the amount written with "###0.00" and read back.
Currency twoDecimals(Currency value)
{
    return text::StrToCurr(text::FormatFloat(text::kPlainDecimalPattern, value));
}

std::vector<Terminal> terminals(TDtm04 &dm)
{
    return dm.inSintegra([](fb::Transaction &tx) {
        std::vector<Terminal> found;
        for (const fb::Row &row :
             fb::queryAll(tx, QStringLiteral("SELECT COD_TERMINAL FROM TERMINALF ORDER BY COD_TERMINAL")))
            found.push_back({row["COD_TERMINAL"].asInt64()});
        return found;
    });
}

// --- Pass 1 -----------------------------------------------------------------------

struct Coupon {
    int64_t registro = 0;
    int64_t cupom = 0;
    fb::Value serie;
    QString acresDesc;
    fb::Value valor;
};

// Each item's share of the coupon's discount or surcharge, in cents, the
// last item taking what the others' rounding left, so that they add up.
void spreadCoupon(TDtm04 &dm, const Terminal &terminal, const Coupon &coupon)
{
    const QString column = coupon.acresDesc == u'D' ? QStringLiteral("RAT_DG") : QStringLiteral("RAT_ACRES");
    const Currency amount = amountOf(coupon.valor);
    dm.inSintegra([&](fb::Transaction &tx) {
        const std::vector<fb::Row> items = fb::queryAll(
            tx,
            QStringLiteral("SELECT NITEM, TOTAL FROM CUPOM2 WHERE CUPOM = ? AND ORDEM = ? AND NSERIEECF = ? "
                           "AND COD_TERMINAL = ? AND COD_EMPRESA = 1 ORDER BY NITEM"),
            {coupon.cupom, coupon.registro, coupon.serie, terminal.codigo});
        Currency total;
        for (const fb::Row &item : items) total += amountOf(item["TOTAL"]);
        if (total <= Currency()) return;
        Currency given;
        for (size_t i = 0; i < items.size(); ++i) {
            const Currency share = i + 1 == items.size()
                                       ? amount - given
                                       : (amountOf(items[i]["TOTAL"]) * amount / total).rounded(2);
            given += share;
            updateRows(tx, QStringLiteral("CUPOM2"),
                       {{"CUPOM", coupon.cupom},
                        {"ORDEM", coupon.registro},
                        {"COD_TERMINAL", terminal.codigo},
                        {"COD_EMPRESA", int64_t(1)},
                        {"NSERIEECF", coupon.serie},
                        {"NITEM", items[i]["NITEM"]}},
                       {{column, share}});
        }
    });
}

void spreadDiscounts(TDtm04 &dm, const Terminal &terminal, const QDate &first, const QDate &last,
                     RebuildView &view)
{
    const std::vector<fb::Row> rows = dm.inSintegra([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            QStringLiteral("SELECT REGISTRO, CUPOM, NSERIEECF, ACRES_DESC, VALORACRES_DESC FROM CUPOM "
                                           "WHERE COD_TERMINAL = ? AND COD_EMPRESA = 1 AND DATA BETWEEN ? AND ? "
                                           "ORDER BY DATA, CUPOM, REGISTRO"),
                            {terminal.codigo, first, last});
    });
    view.progressStart(int(rows.size()));
    for (const fb::Row &row : rows) {
        const Coupon coupon{row["REGISTRO"].asInt64(), row["CUPOM"].asInt64(), row["NSERIEECF"],
                            row["ACRES_DESC"].asString().trimmed(), row["VALORACRES_DESC"]};
        view.progressStep();
        if (coupon.acresDesc != u'D' && coupon.acresDesc != u'A') continue;
        if (coupon.valor.isNull() || amountOf(coupon.valor) <= Currency()) continue;
        spreadCoupon(dm, terminal, coupon);
    }
}

// --- Pass 2 -----------------------------------------------------------------------

std::optional<Printer> printerOf(TDtm04 &dm, const Terminal &terminal)
{
    return dm.inSintegra([&](fb::Transaction &tx) -> std::optional<Printer> {
        const std::optional<fb::Row> row = fb::queryOne(
            tx,
            QStringLiteral("SELECT FIRST 1 COD_EMPRESA, COD_TERMINAL FROM CONFIMP "
                           "WHERE COD_TERMINAL = ? AND COD_EMPRESA = 1"),
            {terminal.codigo});
        if (!row) return std::nullopt;
        return Printer{(*row)["COD_EMPRESA"], (*row)["COD_TERMINAL"].asInt64()};
    });
}

// The items' net values summed per day, printer and situation, by day,
// then by printer, then by situation: each printer of a terminal's day has
// its own reduction.
std::vector<Summary> summaries(TDtm04 &dm, const Terminal &terminal, const QDate &first, const QDate &last)
{
    return dm.inSintegra([&](fb::Transaction &tx) {
        std::vector<Summary> found;
        for (const fb::Row &row : fb::queryAll(
                 tx,
                 QStringLiteral("SELECT C.DATA, C.NSERIEECF, I.ALIQUOTA_IT, SUM(%1 - (%2 + %3) + %4) AS VALOR FROM ")
                         .arg(exact("TOTAL"), exact("RAT_DG"), exact("PERC_DESC"), exact("RAT_ACRES")) +
                     kCouponItems +
                     QStringLiteral("WHERE C.COD_TERMINAL = ? AND C.COD_EMPRESA = 1 AND C.DATA BETWEEN ? AND ? "
                                    "GROUP BY C.DATA, C.NSERIEECF, I.ALIQUOTA_IT "
                                    "ORDER BY C.DATA, C.NSERIEECF, I.ALIQUOTA_IT"),
                 {terminal.codigo, first, last}))
            found.push_back({row["DATA"].asDate(), row["NSERIEECF"].asString(),
                             row["ALIQUOTA_IT"].asString().trimmed(), row["VALOR"].asCurrency()});
        return found;
    });
}

// The slot of a situation that is no rate: 11 "F", 12 "I", 13 "N", 14
// "CANC"; 0 for any other.
int situationSlot(const QString &situacao)
{
    if (situacao == QStringLiteral("FF") || situacao == QStringLiteral("F")) return 11;
    if (situacao == QStringLiteral("II") || situacao == QStringLiteral("I")) return 12;
    if (situacao == QStringLiteral("NN") || situacao == QStringLiteral("N")) return 13;
    if (situacao == QStringLiteral("CANC")) return 14;
    return 0;
}

const QString kSlotNames[] = {QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("CANC")};

// What a situation that is no rate puts into its slot: the day's amounts of
// every situation sharing that slot ("F" and "FF" both go to 11), so that
// the first of them writes the whole and the second finds the slot filled.
Currency slotTotal(const std::vector<Summary> &rows, const Summary &summary)
{
    const int slot = situationSlot(summary.situacao);
    Currency total;
    for (const Summary &other : rows)
        if (other.sameDay(summary) && situationSlot(other.situacao) == slot) total += other.value;
    return total;
}

// The rate of a situation in the terminal's ALIQ rows. The situations that
// are no rate are looked up as 0; another text that is no number fails the
// lookup, which shows "erro" and finds nothing.
std::optional<double> rateOf(TDtm04 &dm, const Terminal &terminal, const QString &situacao, RebuildView &view)
{
    QString r = situationSlot(situacao) > 0 ? QStringLiteral("0") : situacao;
    if (const qsizetype comma = r.indexOf(u','); comma >= 0) r[comma] = u'.';
    bool number = false;
    const double wanted = r.toDouble(&number);
    if (number) {
        try {
            return dm.inSintegra([&](fb::Transaction &tx) -> std::optional<double> {
                const std::optional<fb::Value> found = fb::queryValue(
                    tx,
                    QStringLiteral("SELECT FIRST 1 ALIQ FROM ALIQ WHERE ALIQ = ? AND COD_TERMINAL = ? "
                                   "AND COD_EMPRESA = 1"),
                    {wanted, terminal.codigo});
                if (!found) return std::nullopt;
                return found->asDouble();
            });
        } catch (const std::exception &e) {
            // A lost connection is no failed look-up: it ends the rebuild.
            if (shared::isConnectionLost(e)) throw;
        }
    }
    view.information(QStringLiteral("erro"));
    return std::nullopt;
}

// The figures of a printer's Z reduction in its day's row. A row without
// any holds only what an earlier rebuild put there: a terminal's reduction
// and the text import bring them, and a row corrected by hand is saved only
// when its slots add up to its gross sales. The order number (CRO_MOV) is
// none of them: the rebuild gives its rows the printer's own.
const char *const kReductionFigures[] = {"SEQINI", "SEQFIN", "NREDUCOES", "VLVENDAB", "VLTOTGERAL"};

ColumnValues emptySlots()
{
    ColumnValues values;
    for (int n = 1; n <= kSlots; ++n) {
        values.push_back({QStringLiteral("T%1").arg(n), fb::Value()});
        values.push_back({QStringLiteral("V%1").arg(n), fb::Value()});
    }
    return values;
}

class DaySummaries {
public:
    DaySummaries(TDtm04 &dm, const Terminal &terminal, const Printer &printer, RebuildView &view)
        : dm_(dm), terminal_(terminal), printer_(printer), view_(view)
    {
    }

    // `slotAmount`: what the summary writes when it is no rate.
    void write(const Summary &summary, Currency slotAmount)
    {
        const QString dia = text::DateToStr(summary.day);
        const std::optional<double> rate = rateOf(dm_, terminal_, summary.situacao, view_);
        dm_.inSintegra([&](fb::Transaction &tx) {
            std::optional<fb::Row> row = reduction(tx, summary);
            const bool dayStarts = !last_ || !last_->sameDay(summary);
            last_ = summary;
            if (row && dayStarts && filledByRebuildAlone(*row)) {
                // Worked out afresh: the coupons may have changed since, and
                // a coupon cancelled at the terminal would otherwise stay in
                // its rate's slot while "CANC" counts it again. A row an
                // earlier build left without the order number gets it.
                ColumnValues afresh = emptySlots();
                if (row->value("CRO_MOV").isNull())
                    afresh.push_back({QStringLiteral("CRO_MOV"), orderNumber(tx, summary)});
                update(tx, summary, afresh);
                row = reduction(tx, summary);
            }
            if (!row) {
                fb::execute(tx,
                            QStringLiteral("INSERT INTO RESUMOD (COD_EMPRESA, NSERIEECF, COD_TERMINAL, DATA_MOV, "
                                           "CRO_MOV) VALUES (?, ?, ?, ?, ?)"),
                            {printer_.empresa, summary.serie, printer_.terminal, summary.day,
                             orderNumber(tx, summary)});
                view_.progress(QStringLiteral("Atualizando: ") + dia);
                row = reduction(tx, summary);
            }
            view_.progress(QStringLiteral("Atualizando: ") + dia + u'-' + summary.situacao);
            if (rate) writeRate(tx, *row, summary, *rate);
            else writeSituation(tx, *row, summary, slotAmount);
        });
    }

    // At the end of a printer's day: the discount slot, when it is not
    // "DESC" yet, with the discounts of that printer's coupons.
    void endDay(const Summary &day)
    {
        slot_ = 1;
        const QString dia = text::DateToStr(day.day);
        dm_.inSintegra([&](fb::Transaction &tx) {
            if (reduction(tx, day)->value("T15").asString().trimmed() == QStringLiteral("DESC")) return;
            update(tx, day, {{"T15", "DESC"}});
            view_.progress(QStringLiteral("Atualizando: ") + dia + QStringLiteral("-DESC"));
            const Currency items = sum(tx,
                                       QStringLiteral("SELECT SUM(%1) FROM ").arg(exact("PERC_DESC")) + kCouponItems +
                                           QStringLiteral("WHERE C.DATA = ? AND C.NSERIEECF = ? AND C.COD_TERMINAL = ? "
                                                          "AND C.COD_EMPRESA = 1"),
                                       day);
            const Currency coupons = sum(tx,
                                         QStringLiteral("SELECT SUM(CAST(VALORACRES_DESC AS NUMERIC(18,4))) FROM CUPOM "
                                                        "WHERE DATA = ? AND NSERIEECF = ? AND COD_TERMINAL = ? "
                                                        "AND COD_EMPRESA = 1 AND ACRES_DESC = 'D'"),
                                         day);
            if (items > Currency() || coupons > Currency())
                update(tx, day, {{"T15", "DESC"}, {"V15", coupons + items}});
        });
    }

private:
    // The row of the summary's printer and day.
    std::optional<fb::Row> reduction(fb::Transaction &tx, const Summary &day)
    {
        return fb::queryOne(tx,
                            QStringLiteral("SELECT * FROM RESUMOD WHERE COD_EMPRESA = ? AND NSERIEECF = ? "
                                           "AND COD_TERMINAL = ? AND DATA_MOV = ?"),
                            {printer_.empresa, day.serie, printer_.terminal, day.day});
    }

    // The printer's order number (CRO_MOV) for a day of its own that has no
    // Z reduction: from its row of the nearest earlier day that has one,
    // the number it had when the day began; else from the nearest later
    // day's. Null when none of its rows has one, or for a blank serial,
    // which names no printer.
    fb::Value orderNumber(fb::Transaction &tx, const Summary &day)
    {
        if (day.serie.trimmed().isEmpty()) return {};
        for (const char *nearest : {"DATA_MOV < ? ORDER BY DATA_MOV DESC", "DATA_MOV > ? ORDER BY DATA_MOV"}) {
            if (const std::optional<fb::Value> found = fb::queryValue(
                    tx,
                    QStringLiteral("SELECT FIRST 1 CRO_MOV FROM RESUMOD WHERE COD_EMPRESA = ? AND NSERIEECF = ? "
                                   "AND CRO_MOV IS NOT NULL AND ") +
                        QLatin1String(nearest),
                    {printer_.empresa, day.serie, day.day}))
                return *found;
        }
        return {};
    }

    Currency sum(fb::Transaction &tx, const QString &sql, const Summary &day)
    {
        const fb::Value total =
            fb::queryValue(tx, sql, {day.day, day.serie, terminal_.codigo}).value_or(fb::Value());
        return total.isNull() ? Currency() : total.asCurrency();
    }

    // Columns of the row of the summary's printer and day.
    void update(fb::Transaction &tx, const Summary &day, const ColumnValues &values)
    {
        updateRows(tx, QStringLiteral("RESUMOD"),
                   {{"COD_EMPRESA", printer_.empresa},
                    {"NSERIEECF", day.serie},
                    {"COD_TERMINAL", printer_.terminal},
                    {"DATA_MOV", day.day}},
                   values);
    }

    void writeRate(fb::Transaction &tx, const fb::Row &row, const Summary &summary, double rate)
    {
        const int n = slot_++;
        if (n > kRateSlots) {
            logError(QStringLiteral("Redução de %1 do terminal %2: a alíquota %3 não cabe nas %4 posições")
                         .arg(text::DateToStr(summary.day))
                         .arg(terminal_.codigo)
                         .arg(summary.situacao)
                         .arg(kRateSlots));
            return;
        }
        if (!row.value(QStringLiteral("V%1").arg(n)).isNull()) return;
        update(tx, summary,
               {{QStringLiteral("T%1").arg(n), text::CurrToStr(text::currencyOfDouble(rate))},
                {QStringLiteral("V%1").arg(n), twoDecimals(summary.value)}});
    }

    void writeSituation(fb::Transaction &tx, const fb::Row &row, const Summary &summary, Currency amount)
    {
        const int n = situationSlot(summary.situacao);
        if (n == 0) return;
        ColumnValues values;
        const QString t = QStringLiteral("T%1").arg(n);
        const QString v = QStringLiteral("V%1").arg(n);
        if (row.value(t).asString().trimmed().isEmpty()) values.push_back({t, kSlotNames[n - 11]});
        if (amountOf(row.value(v)) == Currency()) values.push_back({v, twoDecimals(amount)});
        if (!values.empty()) update(tx, summary, values);
    }

    TDtm04 &dm_;
    const Terminal &terminal_;
    const Printer &printer_;
    RebuildView &view_;
    int slot_ = 1;
    std::optional<Summary> last_;  // the summary row written last
};

void summarise(TDtm04 &dm, const Terminal &terminal, const QDate &first, const QDate &last, RebuildView &view)
{
    const std::optional<Printer> printer = printerOf(dm, terminal);
    if (!printer) {
        logError(QStringLiteral("Terminal %1 sem CONFIMP: redução não atualizada").arg(terminal.codigo));
        return;
    }
    const std::vector<Summary> rows = summaries(dm, terminal, first, last);
    view.progressStart(kSummarySteps);
    DaySummaries days(dm, terminal, *printer, view);
    for (size_t i = 0; i < rows.size(); ++i) {
        view.pump();
        days.write(rows[i], slotTotal(rows, rows[i]));
        if (i + 1 == rows.size() || !rows[i + 1].sameDay(rows[i])) days.endDay(rows[i]);
        view.progressStep();
    }
}

}  // namespace

bool filledByRebuildAlone(const fb::Row &row)
{
    for (const char *column : kReductionFigures)
        if (!row.value(QLatin1String(column)).isNull()) return false;
    return true;
}

QString filledByRebuildAloneSql(const QString &alias)
{
    QStringList nulls;
    for (const char *column : kReductionFigures)
        nulls << alias + u'.' + QLatin1String(column) + QStringLiteral(" IS NULL");
    return nulls.join(QStringLiteral(" AND "));
}

void rebuildReductions(TDtm04 &dm, const QDate &first, const QDate &last, RebuildView &view)
{
    const std::vector<Terminal> all = terminals(dm);
    for (const Terminal &terminal : all) spreadDiscounts(dm, terminal, first, last, view);
    for (const Terminal &terminal : all) summarise(dm, terminal, first, last, view);
    view.progress(QStringLiteral("CONCLUIDO"));
}

}  // namespace escriba
