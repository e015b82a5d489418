// Register 61: one line per consumer note of series D; per active terminal,
// one per day of authorised NFC-e (per model and series on a TARVOS
// terminal); and over the suite's own PDV terminals one 61R per product,
// rate and month in the whole file, whose codes go into the scratch table
// for register 75.
#include "escriba/core/sintegra/consumernotes.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/datamodule/terminaladdress.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace escriba {

namespace {

// The day's total in hundredths, as its "###0.00" text's digits.
QString hundredths(text::Currency total)
{
    return shared::SoNumeros(text::FormatFloat(QStringLiteral("###0.00"), total));
}

// The digits of a day value, "0" when there is none.
QString digitsOf(const std::optional<fb::Value> &vdado)
{
    const QString digits = vdado ? shared::SoNumeros(vdado->asString()) : QString();
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

const QString kZeros13(13, u'0');

// --- series D ---------------------------------------------------------------

void writeSerieD(Generation &g)
{
    g.view.stepLabel(QStringLiteral("Processando Registro tipo 61"));
    // By number: one that is no whole number fails the query, and with it
    // the generation, as its line would.
    const std::vector<fb::Row> notes = g.dm.inSuite([&g](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            QStringLiteral("SELECT * FROM NF_SERIE_D WHERE DATAEMISSAO BETWEEN ? AND ? "
                                           "ORDER BY CAST(TRIM(NUMERONOTA) AS BIGINT), NREG"),
                            {g.inicio, g.fim});
    });
    g.view.progressStart(int64_t(notes.size()));
    g.tag = QStringLiteral("TIPO61");
    for (const fb::Row &note : notes) {
        g.view.rowDone();
        g.view.itemLabel(note["NUMERONOTA"].asString());
        g.counters.add(61);
        const QString serie = note["SERIE"].asString();
        const QString numero = StrZero(text::StrToInt(note["NUMERONOTA"].asString()), 6);
        const text::Currency aliquota = note["ALIQUOTA"].asCurrency();
        RecordBuffer &l = g.linha;
        l.MontaLinha(1, QStringLiteral("61"));
        l.MontaLinha(31, yyyymmdd(note["DATAEMISSAO"].asDate()));
        l.MontaLinha(39, StrZero(text::StrToInt(note["MODELO"].asString()), 2));
        l.MontaLinha(41, serie.trimmed().isEmpty() ? QStringLiteral("D") : serie.left(1));
        l.MontaLinha(44, note["SUBSERIE"].asString().left(2));
        // One note a line: first and last number alike.
        l.MontaLinha(46, numero);
        l.MontaLinha(52, numero);
        l.MontaLinha(58, TZero(13, note["VALOR_GERAL"].asCurrency()));
        l.MontaLinha(71, TZero(13, note["B_CALC_ICMS"].asCurrency()));
        l.MontaLinha(84, TZero(12, note["VALOR_ICMS"].asCurrency()));
        l.MontaLinha(96, TZero(13, note["ISENTA_N_TRIB"].asCurrency()));
        l.MontaLinha(109, TZero(13, note["OUTRAS"].asCurrency()));
        l.MontaLinha(122, aliquota > text::Currency() ? TZero(4, aliquota) : QStringLiteral("0000"));
        g.writeLine();
    }
}

// --- a terminal's days ------------------------------------------------------

// One day of NFC-e as register 61 writes it.
struct Dia {
    QDate day;
    QString modelo;  // 2 digits
    QString serie;   // 3 digits
    QString primeiro;
    QString ultimo;
    QString total;  // hundredths
};

void writeDay(Generation &g, const Dia &dia)
{
    g.view.rowDone();
    g.view.itemLabel(text::DateToStr(dia.day));
    g.counters.add(61);
    const QString total = dia.total.rightJustified(13, u'0');
    RecordBuffer &l = g.linha;
    l.MontaLinha(1, QStringLiteral("61"));
    l.MontaLinha(31, yyyymmdd(dia.day));
    l.MontaLinha(39, dia.modelo);
    l.MontaLinha(41, dia.serie);
    l.MontaLinha(46, StrZero(text::StrToInt(dia.primeiro), 6));
    l.MontaLinha(52, StrZero(text::StrToInt(dia.ultimo), 6));
    l.MontaLinha(58, total);
    l.MontaLinha(71, kZeros13);
    l.MontaLinha(84, kZeros13.left(12));
    l.MontaLinha(96, kZeros13);
    l.MontaLinha(109, total);
    l.MontaLinha(122, QStringLiteral("0000"));
    g.writeLine();
}

// The suite's own PDV: its authorised NFC-e per day.
void writeGolmDays(Generation &g, const QString &terminal)
{
    const QString serie = StrZero(g.empresa.value("NFCE_SERIE").asInt64(), 3);
    g.dm.inFiscal([&](fb::Transaction &tx) {
        const std::vector<fb::Row> days = fb::queryAll(
            tx,
            QStringLiteral("SELECT CAST(NFCE_DATA_AUT AS DATE) AS DIA, SUM(TOTAL_VEN) AS TOTAL_VEN FROM VENDAS "
                           "WHERE NFCE_STATUS = 'Autorizada' AND CHAVE_NFCE IS NOT NULL AND OFFLINE = 0 "
                           "AND CANCELADA_VEN = 0 AND NFCE_CANCELADA = 'N' AND CAST(NFCE_DATA_AUT AS DATE) BETWEEN ? "
                           "AND ? AND NFCE_PROTOCOLO IS NOT NULL GROUP BY 1 ORDER BY 1"),
            {g.inicio, g.fim});
        g.view.progressStart(int64_t(days.size()));
        for (const fb::Row &row : days) {
            const QDate day = row["DIA"].asDate();
            const text::Currency total = row["TOTAL_VEN"].asCurrency();
            g.view.rowStatus(QStringLiteral("SINTEGRA TIPO 61 CAIXA ") + terminal.toUpper() +
                             QStringLiteral("  NFC-e: ") + text::DateToStr(day));
            writeDay(g, {day, QStringLiteral("65"), serie, Busca_DADOS_NFCe_GOLM(tx, day, DadoNfce::P, total),
                         Busca_DADOS_NFCe_GOLM(tx, day, DadoNfce::U, total),
                         Busca_DADOS_NFCe_GOLM(tx, day, DadoNfce::vTOT, total)});
        }
    });
}

// A TARVOS terminal: its authorised NFC-e per day, model and series.
void writeTarvosDays(Generation &g)
{
    g.dm.inFiscal([&](fb::Transaction &tx) {
        const std::vector<fb::Row> days = fb::queryAll(
            tx,
            QStringLiteral("SELECT CAST(C.DATA_LANC AS DATE) AS DIA, C.MODELO, C.SERIE FROM NFCE C "
                           "JOIN NFCE_ITEM I ON C.COD_NFCE = I.COD_NFCE WHERE C.SITUACAO_NFCE = 'Autorizada' "
                           "AND CAST(C.DATA_LANC AS DATE) BETWEEN ? AND ? GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
            {g.inicio, g.fim});
        g.view.progressStart(int64_t(days.size()));
        for (const fb::Row &row : days) {
            const QDate day = row["DIA"].asDate();
            const fb::Value &modelo = row["MODELO"];
            const fb::Value &serie = row["SERIE"];
            writeDay(g, {day, StrZero(text::StrToInt(modelo.asString()), 2),
                         StrZero(text::StrToInt(serie.asString()), 3),
                         Busca_DADOS_NFCe_TARVOS(tx, day, modelo, serie, DadoNfce::P),
                         Busca_DADOS_NFCe_TARVOS(tx, day, modelo, serie, DadoNfce::U),
                         Busca_DADOS_NFCe_TARVOS(tx, day, modelo, serie, DadoNfce::vTOT)});
        }
    });
}

// --- 61R ----------------------------------------------------------------------

// The scratch row of a 61R code: the description, unit and NCM of the
// suite's product of its barcode (the first by code where several share
// one); without description and unit when there is none.
ScratchProduct produtoDaBarra(TDtm04 &dm, const QString &code, const QString &barcode)
{
    const std::optional<fb::Row> produto = dm.inSuite([&barcode](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            QStringLiteral("SELECT FIRST 1 DESCRICAO, REF, NBM FROM PRODUTO WHERE CODIGOBARRA = ? "
                                           "ORDER BY CODIGO"),
                            {barcode});
    });
    if (!produto) return {code, {}, {}, QStringLiteral("0"), {}};
    return {code, (*produto)["DESCRICAO"].asString(), (*produto)["REF"].asString(), QStringLiteral("0"), {},
            (*produto)["NBM"].asString()};
}

// The code of a 61R line: the barcode read as a number, else the product's
// own code, which the message list then names.
QString codeOf61R(Generation &g, const fb::Row &row)
{
    const QString barcode = row["CODIGO_BARRA_PRO"].asString();
    try {
        return shared::FormataNumeroZeros(14, 0, text::StrToCurr(barcode));
    } catch (const text::ConversionError &e) {
        const QString codPro = row["COD_PRO"].asString();
        g.tag = QStringLiteral("61R - Verifique codigo=") + codPro + u' ';
        g.view.addMessage(g.tag + u' ' + QString::fromUtf8(e.what()));
        return shared::FormataNumeroZeros(14, 0, text::StrToCurr(codPro));
    }
}

// The month's summary by item of the whole file: one line per product
// code, rate and month of sale, the quantities, values and bases of every
// suite PDV terminal's days added up, in the order the terminals first give
// them (by terminal, then by its product number).
class Monthly61R {
public:
    void add(const QDate &month, const QString &code, text::Currency aliquota, text::Currency quantidade,
             text::Currency valor, text::Currency base)
    {
        const auto [at, added] = index_.try_emplace({code, month, aliquota}, lines_.size());
        if (added) {
            lines_.push_back({month, code, aliquota, quantidade, valor, base});
            return;
        }
        Line &line = lines_[at->second];
        line.quantidade += quantidade;
        line.valor += valor;
        line.base += base;
    }

    void write(Generation &g) const
    {
        g.tag = QStringLiteral("61R");
        for (const Line &line : lines_) {
            g.counters.add(61);
            g.linha.MontaLinha(
                1, Monta_Tipo61R(line.month, line.code, line.quantidade, line.aliquota, line.base, line.valor));
            g.writeLine();
        }
    }

private:
    struct Line {
        QDate month;
        QString code;
        text::Currency aliquota;
        text::Currency quantidade;
        text::Currency valor;
        text::Currency base;
    };

    std::vector<Line> lines_;
    std::map<std::tuple<QString, QDate, text::Currency>, size_t> index_;
};

// A suite PDV terminal's products of the month, per product, rate and
// month of sale, into the month's summary; its codes go into the scratch
// table.
// A cancelled sale may leave its items unmarked (the online-system import
// writes them so), so the sale's own mark excludes them too; a sale without
// a mark counts as before.
void read61R(Generation &g, Monthly61R &monthly)
{
    const std::vector<fb::Row> rows = g.dm.inFiscal([&g](fb::Transaction &tx) {
        return fb::queryAll(
            tx,
            QStringLiteral(
                "SELECT SUM(I.QUANT) AS QUANT, SUM(TRUNC(I.VALOR * I.QUANT, 2)) AS VALOR, I.COD_PRO, G.TIPO_GRP, "
                "G.ALIQUOTA_GRP, EXTRACT(YEAR FROM V.DATA_VEN) AS ANO, EXTRACT(MONTH FROM V.DATA_VEN) AS MES, "
                "P.CODIGO_BARRA_PRO FROM ITENS_VENDA I "
                "INNER JOIN VENDAS V ON I.COD_VEN = V.COD_VEN INNER JOIN PRODUTO P ON I.COD_PRO = P.COD_PRO "
                "INNER JOIN GRUPO_ICMS G ON P.ICMS_CF_EST = G.COD_GRP "
                "WHERE V.DATA_VEN BETWEEN ? AND ? AND I.COD_EMP = ? "
                "AND (V.CODIFICACAO_FISCAL = '02' OR V.CODIFICACAO_FISCAL = '2D') AND I.CANCELADO = 0 "
                "AND COALESCE(V.CANCELADA_VEN, 0) = 0 "
                "GROUP BY I.COD_PRO, G.TIPO_GRP, G.ALIQUOTA_GRP, 6, 7, P.CODIGO_BARRA_PRO "
                "ORDER BY I.COD_PRO, 6, 7"),
            {g.inicio, g.fim, int64_t{1}});
    });
    g.view.progressStart(int64_t(rows.size()));
    for (const fb::Row &row : rows) {
        const QString barcode = row["CODIGO_BARRA_PRO"].asString();
        g.view.rowDone();
        g.view.rowStatus(QStringLiteral("SINTEGRA TIPO 61R - CODBARRA ") + barcode);
        g.tag = QStringLiteral("61R");
        const text::Currency valor = row["VALOR"].asCurrency();
        const text::Currency base =
            row["TIPO_GRP"].asString().trimmed() == QLatin1String("TRI") ? valor : text::Currency();
        const QString code = codeOf61R(g, row);
        const QDate month(int(row["ANO"].asInt64()), int(row["MES"].asInt64()), 1);
        monthly.add(month, code, row["ALIQUOTA_GRP"].asCurrency(), row["QUANT"].asCurrency(), valor, base);
        // The product is read only for a code new to the scratch table.
        if (!g.scratch.contains(code)) g.scratch.add(produtoDaBarra(g.dm, code, barcode));
    }
}

// The terminals whose database is named, in the order of their names.
std::vector<fb::Row> activeTerminals(TDtm04 &dm)
{
    return dm.inSuite([](fb::Transaction &tx) {
        return fb::queryAll(tx, QStringLiteral("SELECT TERMINAL, ENDERECO FROM TERMINAL "
                                               "WHERE DESATIVAR = 'NAO' OR DESATIVAR IS NULL "
                                               "ORDER BY TERMINAL, CODIGO"));
    });
}

// Each terminal's days; the suite PDV terminals' products into the month's
// summary, written after every terminal's days.
void writeTerminals(Generation &g, Monthly61R &monthly)
{
    for (const fb::Row &terminal : activeTerminals(g.dm)) {
        const QString endereco = terminal["ENDERECO"].asString();
        if (endereco.trimmed().isEmpty()) continue;
        try {
            g.dm.openFiscal(endereco);
        } catch (const std::exception &) {
            throw GenerationStop{QStringLiteral("Não foi possível conectar: ") + endereco};
        }
        const bool tarvos = isTarvos(endereco);
        tarvos ? writeTarvosDays(g) : writeGolmDays(g, terminal["TERMINAL"].asString());
        if (tarvos) continue;
        // A terminal's products that cannot be read fail alone: the next
        // terminal follows.
        try {
            read61R(g, monthly);
        } catch (const std::exception &e) {
            if (!isReadFailure(e)) throw;
            g.stepFailed(e);
        }
    }
}

QString withoutPunctuation(QString text)
{
    for (const char *mark : {".", "-", "/", ")", "(", ","})
        text = shared::TrocaCaractere(text, QLatin1String(mark), QString());
    return text;
}

// An amount of 61R: its text with the thousands separator, without
// punctuation or sign, zero-filled on the left to `width` and never cut.
QString numericPart(const QString &pattern, text::Currency amount, int width)
{
    return withoutPunctuation(text::FormatFloat(pattern, amount)).rightJustified(width, u'0');
}

}  // namespace

bool isTarvos(const QString &endereco)
{
    return addressFileName(endereco).toUpper() == QLatin1String("FISCAL.FDB");
}

QString Busca_DADOS_NFCe_GOLM(fb::Transaction &tx, const QDate &day, DadoNfce dado, text::Currency total)
{
    // The numbers of the day's authorised NFC-e.
    const QString numbers = QStringLiteral(
        "SELECT %1(NFCE_NUM) FROM VENDAS WHERE NFCE_STATUS = 'Autorizada' AND CAST(NFCE_DATA_AUT AS DATE) = ? "
        "AND CHAVE_NFCE IS NOT NULL AND OFFLINE = 0 AND NFCE_CANCELADA = 'N' AND NFCE_NUM > 0 "
        "AND NFCE_PROTOCOLO IS NOT NULL");
    switch (dado) {
    case DadoNfce::P: return digitsOf(fb::queryValue(tx, numbers.arg(QLatin1String("MIN")), {day}));
    case DadoNfce::U: return digitsOf(fb::queryValue(tx, numbers.arg(QLatin1String("MAX")), {day}));
    case DadoNfce::vTOT: break;
    }
    const std::optional<fb::Value> sold = fb::queryValue(
        tx,
        QStringLiteral("SELECT SUM(TOTAL_VEN) FROM VENDAS WHERE NFCE_STATUS = 'Autorizada' AND CHAVE_NFCE IS NOT NULL "
                       "AND OFFLINE = 0 AND CANCELADA_VEN = 0 AND CAST(NFCE_DATA_AUT AS DATE) = ? "
                       "AND NFCE_PROTOCOLO IS NOT NULL"),
        {day});
    return sold && !sold->isNull() ? hundredths(total) : QStringLiteral("0");
}

QString Busca_DADOS_NFCe_TARVOS(fb::Transaction &tx, const QDate &day, const fb::Value &modelo, const fb::Value &serie,
                                DadoNfce dado)
{
    // The day's authorised NFC-e of one model and series, with their items.
    const QString sql = QStringLiteral(
        "SELECT %1 FROM NFCE C JOIN NFCE_ITEM I ON C.COD_NFCE = I.COD_NFCE WHERE C.SITUACAO_NFCE = 'Autorizada' "
        "AND CAST(C.DATA_LANC AS DATE) = ? AND C.MODELO IS NOT DISTINCT FROM ? AND C.SERIE IS NOT DISTINCT FROM ?");
    const std::vector<fb::Value> params{day, modelo, serie};
    switch (dado) {
    case DadoNfce::P: return digitsOf(fb::queryValue(tx, sql.arg(QLatin1String("MIN(C.NUM_NF)")), params));
    case DadoNfce::U: return digitsOf(fb::queryValue(tx, sql.arg(QLatin1String("MAX(C.NUM_NF)")), params));
    case DadoNfce::vTOT: break;
    }
    const std::optional<fb::Value> total = fb::queryValue(
        tx,
        sql.arg(QLatin1String("SUM(COALESCE(I.VPROD, 0) - COALESCE(I.VDESC, 0) + COALESCE(I.VFRETE, 0) "
                              "+ COALESCE(I.VSEG, 0) + COALESCE(I.VOUTRO, 0))")),
        params);
    return total && !total->isNull() ? hundredths(total->asCurrency()) : QStringLiteral("0");
}

QString Monta_Tipo61R(const QDate &day, const QString &code, text::Currency quantidade, text::Currency aliquota,
                      text::Currency base, text::Currency valor)
{
    return QStringLiteral("61R") + day.toString(QStringLiteral("MMyyyy")) + code.leftJustified(14) +
           numericPart(text::kQuantityPattern, quantidade, 13) +
           numericPart(text::kMoneyPattern, valor, 16) + numericPart(text::kMoneyPattern, base, 16) +
           numericPart(text::kMoneyPattern, aliquota, 4) + Space(54);
}

void writeRegister61(Generation &g)
{
    writeSerieD(g);
    // What a terminal's database cannot read ends the step, and the file
    // goes on with register 70; a terminal that cannot be opened stops it
    // all, as a connection lost on the way does.
    Monthly61R monthly;
    try {
        writeTerminals(g, monthly);
    } catch (const std::exception &e) {
        if (!isReadFailure(e)) throw;
        g.view.Status({});
        g.stepFailed(e);
    }
    // The products read until then: the register reads 61, then 61R.
    monthly.write(g);
}

}  // namespace escriba
