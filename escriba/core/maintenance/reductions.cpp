#include "escriba/core/maintenance/reductions.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/pdvimport/sintegrarows.h"
#include "platform/fb/query.h"

namespace escriba {

using text::Currency;

namespace {

const QString kColumns = QStringLiteral(
    "COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, NREDUCOES, VLVENDAB, VLTOTGERAL, CRO_MOV, "
    "T1, V1, T2, V2, T3, V3, T4, V4, T5, V5, T6, V6, T7, V7, T8, V8, T9, V9, T10, V10, "
    "T11, V11, T12, V12, T13, V13, T14, V14, T15, V15");

int intOf(const fb::Value &value) { return static_cast<int>(value.asInt64()); }

std::optional<int> integerOrBlank(const fb::Value &value)
{
    return value.isNull() ? std::nullopt : std::optional(intOf(value));
}

std::optional<Currency> amountOrBlank(const fb::Value &value)
{
    return value.isNull() ? std::nullopt : std::optional(amountOf(value));
}

// A blank figure, slot or rate name goes into the row as NULL.
fb::Value valueOrNull(const std::optional<int> &value) { return value ? fb::Value(int64_t{*value}) : fb::Value(); }
fb::Value valueOrNull(const std::optional<Currency> &value) { return value ? fb::Value(*value) : fb::Value(); }

fb::Value textOrNull(const QString &text) { return text.isEmpty() ? fb::Value() : fb::Value(text); }

Reduction reductionOf(const fb::Row &row)
{
    Reduction r;
    r.key = {intOf(row["COD_TERMINAL"]), row["NSERIEECF"].asString().trimmed(), intOf(row["COD_EMPRESA"]),
             row["DATA_MOV"].asDate()};
    r.SEQINI = integerOrBlank(row["SEQINI"]);
    r.SEQFIN = integerOrBlank(row["SEQFIN"]);
    r.NREDUCOES = integerOrBlank(row["NREDUCOES"]);
    r.VLVENDAB = amountOrBlank(row["VLVENDAB"]);
    r.VLTOTGERAL = amountOrBlank(row["VLTOTGERAL"]);
    r.CRO_MOV = integerOrBlank(row["CRO_MOV"]);
    for (int n = 0; n < kReductionSlots; ++n) {
        r.T[n] = row[QStringLiteral("T%1").arg(n + 1)].asString().trimmed();
        r.V[n] = amountOrBlank(row[QStringLiteral("V%1").arg(n + 1)]);
    }
    return r;
}

ColumnValues keyColumns(const ReductionKey &key)
{
    return {{"COD_TERMINAL", int64_t{key.COD_TERMINAL}},
            {"NSERIEECF", key.NSERIEECF},
            {"COD_EMPRESA", int64_t{key.COD_EMPRESA}},
            {"DATA_MOV", key.DATA_MOV}};
}

// The row's columns with their values, in the order of kColumns.
ColumnValues columnsOf(const Reduction &r)
{
    ColumnValues columns = keyColumns(r.key);
    const ColumnValues figures{{"SEQINI", valueOrNull(r.SEQINI)},       {"SEQFIN", valueOrNull(r.SEQFIN)},
                               {"NREDUCOES", valueOrNull(r.NREDUCOES)}, {"VLVENDAB", valueOrNull(r.VLVENDAB)},
                               {"VLTOTGERAL", valueOrNull(r.VLTOTGERAL)}, {"CRO_MOV", valueOrNull(r.CRO_MOV)}};
    columns.insert(columns.end(), figures.begin(), figures.end());
    for (int n = 0; n < kReductionSlots; ++n) {
        columns.push_back({QStringLiteral("T%1").arg(n + 1), textOrNull(r.T[n])});
        columns.push_back({QStringLiteral("V%1").arg(n + 1), valueOrNull(r.V[n])});
    }
    return columns;
}

std::vector<Reduction> selectReductions(TDtm04 &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    return dm.inSintegra([&](fb::Transaction &tx) {
        std::vector<Reduction> out;
        for (const fb::Row &row : fb::queryAll(tx, sql + QStringLiteral(" ORDER BY DATA_MOV, COD_TERMINAL, NSERIEECF"),
                                               params))
            out.push_back(reductionOf(row));
        return out;
    });
}

}  // namespace

std::vector<Reduction> listReductions(TDtm04 &dm, const ReductionFilter &filter)
{
    QString sql = QStringLiteral("SELECT %1 FROM RESUMOD WHERE ").arg(kColumns);
    std::vector<fb::Value> params;
    if (filter.from) {
        sql += QStringLiteral("DATA_MOV >= ? AND NSERIEECF = ?");
        params = {*filter.from, filter.serial};
    } else {
        sql += QStringLiteral("POSITION(? IN NSERIEECF) > 0");
        params = {filter.serial};
    }
    if (filter.codTerminal) {
        sql += QStringLiteral(" AND COD_TERMINAL = ?");
        params.emplace_back(int64_t{*filter.codTerminal});
    }
    return selectReductions(dm, sql, params);
}

std::vector<Reduction> reductionsOfDay(TDtm04 &dm, const QDate &day)
{
    return selectReductions(dm, QStringLiteral("SELECT %1 FROM RESUMOD WHERE DATA_MOV = ?").arg(kColumns), {day});
}

Currency slotSum(const Reduction &reduction)
{
    Currency sum;
    for (const std::optional<Currency> &v : reduction.V) sum += v.value_or(Currency());
    return sum;
}

Currency divergence(const Reduction &reduction)
{
    return slotSum(reduction) - reduction.VLVENDAB.value_or(Currency());
}

bool diverges(const Reduction &reduction) { return !divergence(reduction).rounded(2).isZero(); }

void saveReduction(TDtm04 &dm, const std::optional<ReductionKey> &original, const Reduction &reduction)
{
    dm.inSintegra([&](fb::Transaction &tx) {
        if (original)
            updateRows(tx, QStringLiteral("RESUMOD"), keyColumns(*original), columnsOf(reduction));
        else
            insertRow(tx, QStringLiteral("RESUMOD"), columnsOf(reduction));
    });
}

void deleteReduction(TDtm04 &dm, const ReductionKey &key)
{
    dm.inSintegra([&](fb::Transaction &tx) { deleteRows(tx, QStringLiteral("RESUMOD"), keyColumns(key)); });
}

QString mesAno(const QDate &day) { return day.toString(QStringLiteral("MMyyyy")); }

BrowseRows browseImports(TDtm04 &dm, ImportBrowse browse, const ReductionKey &reduction)
{
    QString sql;
    std::vector<fb::Value> params;
    switch (browse) {
        case ImportBrowse::Tipo60I:
            sql = QStringLiteral("SELECT * FROM TIPO60I WHERE DATAEMISSAO = ? AND NSERIEECFO = ? ORDER BY NLANC");
            params = {reduction.DATA_MOV, reduction.NSERIEECF};
            break;
        case ImportBrowse::Tipo60D:
            sql = QStringLiteral("SELECT * FROM TIPO60D WHERE DATAEMISSAO = ? AND NSERIEECF = ? ORDER BY NLANC");
            params = {reduction.DATA_MOV, reduction.NSERIEECF};
            break;
        case ImportBrowse::Tipo60R:
            sql = QStringLiteral("SELECT * FROM TIPO60R WHERE MES_ANO = ? ORDER BY NLANC");
            params = {mesAno(reduction.DATA_MOV)};
            break;
        case ImportBrowse::Tipo75:
            sql = QStringLiteral("SELECT * FROM TIPO75 WHERE DATAINICIAL >= ? ORDER BY NLANC");
            params = {reduction.DATA_MOV};
            break;
    }
    return browseSintegra(dm, sql, params);
}

}  // namespace escriba
