#include "escriba/core/pdvimport/terminalimport.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/pdvimport/registration.h"
#include "escriba/core/pdvimport/serial.h"
#include "escriba/core/pdvimport/sintegrarows.h"
#include "escriba/core/pdvimport/terminaltables.h"
#include "escriba/core/program/errors.h"
#include "platform/fb/query.h"
#include "platform/pdvtables/table.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/db/connectionlost.h"

#include <map>
#include <vector>

namespace escriba {

namespace {

const QString kInconsistency = QStringLiteral("Foi corrigido uma inconsistencia nos dados, favor importar novamente!");
const QString kCancelado = QStringLiteral("CANCELADO");

struct RegisteredTerminal {
    int64_t codigo = 0;
    QString nome;
    QString endereco;
};

std::vector<RegisteredTerminal> registeredTerminals(TDtm04 &dm)
{
    return dm.inSintegra([](fb::Transaction &tx) {
        std::vector<RegisteredTerminal> found;
        for (const fb::Row &row : fb::queryAll(
                 tx, QStringLiteral("SELECT COD_TERMINAL, NOME_TERMINAL, END_TERMINAL FROM TERMINALF "
                                    "ORDER BY COD_TERMINAL")))
            found.push_back({row["COD_TERMINAL"].asInt64(), row["NOME_TERMINAL"].asString().trimmed(),
                             row["END_TERMINAL"].asString().trimmed()});
        return found;
    });
}

// One terminal's copy. What it writes anew is stored under the terminal's
// printer serial: a terminal whose serial cannot be read copies nothing, so
// that the next import copies it once, under its own serial. A coupon or a
// day's Z reduction the terminal gave before stays under the serial it was
// first stored with: a printer replaced at the terminal leaves its own
// under its serial, not copied again under the new printer's.
class TerminalCopy {
public:
    TerminalCopy(TDtm04 &dm, const PdvPeriod &period, const SerieTables &tables, PdvImportView &view)
        : dm_(dm), period_(period), tables_(tables), view_(view)
    {
    }

    void run(const RegisteredTerminal &terminal)
    {
        terminal_ = terminal;
        view_.terminalName(terminal.nome);
        openTables();
        if (!resolveSerial()) return;
        adoptBlankSerialRows();
        copyRates();
        copyCoupons();
        copyReductions();
        copyConfiguration();
    }

private:
    QString code() const { return QString::number(terminal_.codigo); }

    std::optional<pdv::Table> open(const QString &file, const QString &failure)
    {
        try {
            return pdv::Table::open(terminal_.endereco, file);
        } catch (const pdv::TableError &) {
            view_.information(failure);
            return std::nullopt;
        }
    }

    // A coupon or reduction that could not be written: the message, with
    // what failed, shown and logged. (A lost connection is no fault of the
    // row: the callers let it end the import, once.)
    void tellInconsistency(const std::exception &failure)
    {
        const QString message = kInconsistency + u'\n' + QString::fromUtf8(failure.what());
        logError(message);
        view_.information(message);
    }

    QString cannotOpen(const char *table) const
    {
        return QStringLiteral("Terminal: ") + code() + QStringLiteral(" não é possível abrir ") +
               QString::fromLatin1(table) + QStringLiteral(" do ") + code() + QStringLiteral(", VERIFIQUE!");
    }

    void openTables()
    {
        cupom_ = open(terminal::kCupomFile, cannotOpen("CUPOM"));
        resumoD_ = open(terminal::kResumoDFile, cannotOpen("RESUMOD"));
        cupom2_ = open(terminal::kCupom2File,
                       QStringLiteral("Terminal: ") + code() + QStringLiteral(" não é possível abrir CUPOM2 do ") +
                           code() + QStringLiteral("\n- Saia do sistema entre novamente para restruturar."));
        confImp_ = open(terminal::kConfImpFile, cannotOpen("CONFIMP"));
        aliq_ = open(terminal::kAliqFile, cannotOpen("ALIQ"));
    }

    // False, when told, for a ConfImp without its record or whose serial is
    // blank: a serial that cannot be established either way.
    bool resolveSerial()
    {
        confImpRecord_.reset();
        if (confImp_) {
            pdv::Cursor cursor = confImp_->walk();
            if (cursor.next()) confImpRecord_ = cursor.record();
        }
        if (confImpRecord_)
            serial_ = printerSerial((*confImpRecord_)["CaminhoMapear"].asString(),
                                    (*confImpRecord_)["NSerieMaq"].asString(), tables_);
        if (!confImpRecord_ || serial_.trimmed().isEmpty()) {
            view_.information(QStringLiteral("Terminal: ") + code() +
                              QStringLiteral(" não foi possível abrir  CONFIMP, verifique!\n") +
                              QStringLiteral("- Os dados deste terminal não foram copiados, importe novamente."));
            return false;
        }
        return true;
    }

    // The terminal's rows that an earlier import left under a blank serial
    // (before such a serial stopped the copy), moved under the serial now
    // established, the one every copy of the terminal's tables takes: a row
    // stored already (copied again once the serial was set) is dropped
    // instead, so that each coupon, item, rate and day counts once (of two
    // rows of a day, one with a Z reduction's figures stays). A coupon, its
    // items and a day's Z reduction are stored already under any printer of
    // the terminal that gave them; rates and a day's row that only a
    // rebuild filled are the serial's own. A day's row moved or kept that
    // only a rebuild filled is worked out again by the next rebuild of its
    // day: for the import's period, the one that follows the import. One
    // transaction: all of it or nothing.
    void adoptBlankSerialRows()
    {
        struct Table {
            const char *name;
            const char *key;  // the columns that, with the serial, name a row
            bool anyPrinter;  // stored already under any serial of the terminal
        };
        static const Table kTables[] = {
            {"CUPOM2", "T.CUPOM = B.CUPOM AND T.ORDEM = B.ORDEM AND T.NITEM = B.NITEM", true},
            {"CUPOM", "T.REGISTRO = B.REGISTRO AND T.CUPOM = B.CUPOM AND T.DATA = B.DATA", true},
            {"ALIQ", "T.SEQUENCIA = B.SEQUENCIA AND T.ALIQ = B.ALIQ", false},
            {"RESUMOD", "T.DATA_MOV = B.DATA_MOV", false},
        };
        dm_.inSintegra([&](fb::Transaction &tx) {
            // Items under a blank serial came with their coupon: without such
            // a coupon, rate or day there is nothing to move.
            if (!fb::queryOne(tx,
                              QStringLiteral("SELECT FIRST 1 1 FROM RDB$DATABASE WHERE "
                                             "EXISTS (SELECT 1 FROM CUPOM WHERE %1) OR "
                                             "EXISTS (SELECT 1 FROM ALIQ WHERE %1) OR "
                                             "EXISTS (SELECT 1 FROM RESUMOD WHERE %1)")
                                  .arg(QStringLiteral("COD_TERMINAL = ? AND COD_EMPRESA = 1 AND NSERIEECF = ''")),
                              {terminal_.codigo, terminal_.codigo, terminal_.codigo}))
                return;
            // The terminal's day rows that `gone` names (alias G) of a day
            // that has a row `kept` names (alias K).
            const auto dropDays = [&](const QString &gone, const QString &kept, std::vector<fb::Value> params) {
                params.insert(params.begin(), terminal_.codigo);
                fb::execute(tx,
                            QStringLiteral("DELETE FROM RESUMOD G WHERE G.COD_TERMINAL = ? AND G.COD_EMPRESA = 1 "
                                           "AND %1 AND EXISTS (SELECT 1 FROM RESUMOD K "
                                           "WHERE K.COD_TERMINAL = G.COD_TERMINAL AND K.COD_EMPRESA = 1 "
                                           "AND K.DATA_MOV = G.DATA_MOV AND %2)")
                                .arg(gone, kept),
                            params);
            };
            const auto zReduction = [](const char *alias) {
                return QStringLiteral("NOT (%1)").arg(filledByRebuildAloneSql(QLatin1String(alias)));
            };
            // Where the blank serial's row of a day has a Z reduction's figures
            // and the serial's has only what a rebuild wrote, the first stays.
            dropDays(QStringLiteral("G.NSERIEECF = ? AND ") + filledByRebuildAloneSql(QStringLiteral("G")),
                     QStringLiteral("K.NSERIEECF = '' AND ") + zReduction("K"), {serial_});
            // A day's Z reduction that a printer of the terminal has already.
            dropDays(QStringLiteral("G.NSERIEECF = '' AND ") + zReduction("G"),
                     QStringLiteral("K.NSERIEECF <> '' AND ") + zReduction("K"), {});
            for (const Table &table : kTables) {
                std::vector<fb::Value> params{terminal_.codigo};
                if (!table.anyPrinter) params.push_back(serial_);
                fb::execute(tx,
                            QStringLiteral("DELETE FROM %1 B WHERE B.COD_TERMINAL = ? AND B.COD_EMPRESA = 1 "
                                           "AND B.NSERIEECF = '' AND EXISTS (SELECT 1 FROM %1 T "
                                           "WHERE T.COD_TERMINAL = B.COD_TERMINAL AND T.COD_EMPRESA = 1 "
                                           "AND %2 AND %3)")
                                .arg(QLatin1String(table.name),
                                     table.anyPrinter ? QStringLiteral("T.NSERIEECF <> ''")
                                                      : QStringLiteral("T.NSERIEECF = ?"),
                                     QLatin1String(table.key)),
                            params);
            }
            // A day's row that only a rebuild filled sums the coupons of its
            // serial: of a day on which the serial will have none (those
            // under the blank serial being stored under another printer
            // already), it would count that printer's coupons a second time.
            fb::execute(tx,
                        QStringLiteral("DELETE FROM RESUMOD G WHERE G.COD_TERMINAL = ? AND G.COD_EMPRESA = 1 "
                                       "AND G.NSERIEECF = '' AND %1 AND NOT EXISTS (SELECT 1 FROM CUPOM C "
                                       "WHERE C.COD_TERMINAL = G.COD_TERMINAL AND C.COD_EMPRESA = 1 "
                                       "AND C.NSERIEECF IN ('', ?) AND C.DATA = G.DATA_MOV)")
                            .arg(filledByRebuildAloneSql(QStringLiteral("G"))),
                        {terminal_.codigo, serial_});
            for (const Table &table : kTables)
                fb::execute(tx,
                            QStringLiteral("UPDATE %1 SET NSERIEECF = ? WHERE COD_TERMINAL = ? AND COD_EMPRESA = 1 "
                                           "AND NSERIEECF = ''")
                                .arg(QLatin1String(table.name)),
                            {serial_, terminal_.codigo});
        });
    }

    // The rates the SINTEGRA database lacks; those it has stay as they are.
    void copyRates()
    {
        view_.progress(QStringLiteral("Importando :ALIQUOTA"));
        currentRates_.clear();
        if (!aliq_) return;
        for (pdv::Cursor cursor = aliq_->walk(terminal::kAliqByAliq); cursor.next();) {
            currentRates_.try_emplace(cursor.record()["Sequencia"].asString().trimmed(),
                                      cursor.record()["Aliq"].asDouble());
            const ColumnValues rate{{"COD_EMPRESA", int64_t(1)},
                                    {"COD_TERMINAL", terminal_.codigo},
                                    {"SEQUENCIA", cursor.record()["Sequencia"]},
                                    {"ALIQ", cursor.record()["Aliq"]},
                                    {"NSERIEECF", serial_}};
            dm_.inSintegra([&](fb::Transaction &tx) {
                if (fb::queryOne(tx,
                                 QStringLiteral("SELECT 1 FROM ALIQ WHERE COD_EMPRESA = ? AND COD_TERMINAL = ? "
                                                "AND SEQUENCIA = ? AND ALIQ = ? AND NSERIEECF = ?"),
                                 {rate[0].value, rate[1].value, rate[2].value, rate[3].value, rate[4].value}))
                    return;
                insertRow(tx, QStringLiteral("ALIQ"), rate);
            });
        }
    }

    // The first day of the period that has a coupon.
    std::optional<QDate> firstDay() const
    {
        for (QDate day = period_.first; day <= period_.last; day = day.addDays(1)) {
            if (cupom_->findKey(terminal::kCupomByData, {day})) return day;
        }
        return std::nullopt;
    }

    void copyCoupons()
    {
        if (!cupom_ || !cupom2_) return;
        const std::optional<QDate> first = firstDay();
        if (!first) {
            view_.information(QStringLiteral("Nenhum registro encontrado neste perído"));
            return;
        }
        for (pdv::Cursor cursor = cupom_->walk(terminal::kCupomByData, {*first}); cursor.next();) {
            const pdv::Record &coupon = cursor.record();
            if (coupon["data"].asDate() > period_.last) break;
            view_.pump();
            try {
                dm_.inSintegra([&](fb::Transaction &tx) { copyCoupon(tx, coupon); });
            } catch (const std::exception &e) {
                if (shared::isConnectionLost(e)) throw;
                tellInconsistency(e);
                return;
            }
            if (view_.stopCopy()) return;
        }
    }

    void copyCoupon(fb::Transaction &tx, const pdv::Record &coupon)
    {
        const ColumnValues keys{{"COD_EMPRESA", int64_t(1)},
                                {"COD_TERMINAL", terminal_.codigo},
                                {"REGISTRO", coupon["registro"]},
                                {"CUPOM", coupon["cupom"]},
                                {"DATA", coupon["data"]},
                                {"NSERIEECF", serial_}};
        // Under whichever serial it was stored: the terminal's rows under a
        // blank one were moved under the serial before the copy.
        const std::optional<fb::Row> stored = fb::queryOne(
            tx,
            QStringLiteral("SELECT FIRST 1 STATUS_CP, NSERIEECF FROM CUPOM WHERE COD_EMPRESA = ? AND COD_TERMINAL = ? "
                           "AND REGISTRO = ? AND CUPOM = ? AND DATA = ? ORDER BY NSERIEECF"),
            {keys[0].value, keys[1].value, keys[2].value, keys[3].value, keys[4].value});
        if (stored) {
            view_.progress(QStringLiteral("Importando :CUPOM CANCELADO"));
            if (cancelledAtTerminal(coupon) && (*stored)["STATUS_CP"].asString().trimmed().isEmpty())
                cancel(tx, coupon, (*stored)["NSERIEECF"]);
            return;
        }
        view_.progress(QStringLiteral("Importando :CUPOM"));
        ColumnValues row = copiedByName(coupon, terminal::cupomColumns(), QStringLiteral("CUPOM"));
        for (const ColumnValue &key : keys) setColumn(row, key.column, key.value);
        insertRow(tx, QStringLiteral("CUPOM"), row);
        for (pdv::Cursor items = cupom2_->walk(terminal::kCupom2ByCupom, {coupon["cupom"], coupon["registro"]});
             items.next();) {
            const pdv::Record &item = items.record();
            if (item["Cupom"].asInt64() != coupon["cupom"].asInt64() ||
                item["ordem"].asInt64() != coupon["registro"].asInt64())
                break;
            view_.pump();
            copyItem(tx, item);
        }
        // Cancelled before its first copy, it is stored as one cancelled
        // after it: its items count as cancelled, whatever their rate at the
        // terminal.
        if (cancelledAtTerminal(coupon)) cancel(tx, coupon, serial_);
    }

    void copyItem(fb::Transaction &tx, const pdv::Record &item)
    {
        ColumnValues row = copiedByName(item, terminal::cupom2Columns(), QStringLiteral("CUPOM2"),
                                        {QStringLiteral("registro")});
        setColumn(row, "COD_EMPRESA", int64_t(1));
        setColumn(row, "COD_TERMINAL", terminal_.codigo);
        setColumn(row, "NSERIEECF", serial_);
        if (columnValue(row, "DESCR_IT").asString().isEmpty()) setColumn(row, "DESCR_IT", "0");
        for (const char *discount : {"PERC_DESC", "RAT_DG", "RAT_ACRES"}) {
            if (columnValue(row, discount).isNull()) setColumn(row, discount, text::Currency());
        }
        setColumn(row, "ALIQUOTA_IT", slotRate(tx, columnValue(row, "ALIQUOTA_IT").asString()));
        ColumnValues keys;
        for (const char *key : {"COD_EMPRESA", "COD_TERMINAL", "CUPOM", "ORDEM", "NSERIEECF", "NITEM"})
            keys.push_back({key, columnValue(row, key)});
        upsertRow(tx, QStringLiteral("CUPOM2"), keys, row);
    }

    // A printer slot ("T1" or "01" to "T8" or "08") becomes the rate this
    // terminal's printer has in it; empty when it has none. The printer's
    // table as it is now comes first: ALIQ keeps a reprogrammed slot's old
    // rate beside the new one.
    QString slotRate(fb::Transaction &tx, const QString &aliquota)
    {
        QString slot = aliquota.trimmed();
        for (int n = 1; n <= 8; ++n) {
            const QString sequencia = QStringLiteral("0%1").arg(n);
            if (slot != QStringLiteral("T%1").arg(n) && slot != sequencia) continue;
            const auto current = currentRates_.find(sequencia);
            const std::optional<double> rate =
                current != currentRates_.end() ? std::optional(current->second) : storedRate(tx, sequencia);
            slot = rate ? text::FloatToStr(*rate).trimmed() : QString();
        }
        return slot;
    }

    std::optional<double> storedRate(fb::Transaction &tx, const QString &sequencia)
    {
        const std::optional<fb::Value> rate = fb::queryValue(
            tx,
            QStringLiteral("SELECT FIRST 1 ALIQ FROM ALIQ WHERE SEQUENCIA = ? AND COD_TERMINAL = ? "
                           "AND NSERIEECF = ? AND COD_EMPRESA = 1"),
            {sequencia, terminal_.codigo, serial_});
        if (!rate) return std::nullopt;
        return rate->asDouble();
    }

    static bool cancelledAtTerminal(const pdv::Record &coupon)
    {
        return coupon["status_cp"].asString().trimmed() == kCancelado;
    }

    // A coupon cancelled at the terminal, stored under `serie`: the coupon
    // and its items marked cancelled, the items' rate "CANC".
    void cancel(fb::Transaction &tx, const pdv::Record &coupon, const fb::Value &serie)
    {
        fb::execute(tx,
                    QStringLiteral("UPDATE CUPOM SET STATUS_CP = ? WHERE COD_EMPRESA = 1 AND COD_TERMINAL = ? "
                                   "AND REGISTRO = ? AND CUPOM = ? AND DATA = ? AND NSERIEECF = ?"),
                    {kCancelado, terminal_.codigo, coupon["registro"], coupon["cupom"], coupon["data"], serie});
        fb::execute(tx,
                    QStringLiteral("UPDATE CUPOM2 SET STATUS_IT = ?, ALIQUOTA_IT = 'CANC' WHERE COD_EMPRESA = 1 "
                                   "AND COD_TERMINAL = ? AND CUPOM = ? AND ORDEM = ? AND NSERIEECF = ?"),
                    {kCancelado, terminal_.codigo, coupon["cupom"], coupon["registro"], serie});
    }

    void copyReductions()
    {
        view_.progress(QStringLiteral("Importando :RESUMO DIÁRIO"));
        if (!resumoD_) return;
        for (pdv::Cursor cursor = resumoD_->walk(terminal::kResumoDByData, {period_.first}); cursor.next();) {
            const pdv::Record &reduction = cursor.record();
            if (reduction["Data_Mov"].asDate() > period_.last) break;
            view_.pump();
            try {
                dm_.inSintegra([&](fb::Transaction &tx) {
                    const ColumnValues row =
                        copiedByName(reduction, terminal::resumoDColumns(), QStringLiteral("RESUMOD"));
                    upsertRow(tx, QStringLiteral("RESUMOD"),
                              {{"COD_EMPRESA", int64_t(1)},
                               {"NSERIEECF", reductionSerial(tx, reduction["Data_Mov"])},
                               {"DATA_MOV", reduction["Data_Mov"]},
                               {"COD_TERMINAL", terminal_.codigo}},
                              row);
                });
            } catch (const std::exception &e) {
                if (shared::isConnectionLost(e)) throw;
                tellInconsistency(e);
            }
        }
    }

    // The serial a day's Z reduction is stored under: the one a printer of
    // the terminal has its Z reduction of the day under, the terminal's
    // serial first; else that of a printer of the terminal that printed
    // coupons that day, the terminal's serial first (the printer replaced
    // after its last day, whose coupons an earlier import copied, gave that
    // day's Z reduction); else the terminal's serial. A row of the day that
    // a rebuild added under that serial takes the Z reduction's figures.
    fb::Value reductionSerial(fb::Transaction &tx, const fb::Value &day)
    {
        return fb::queryValue(
                   tx,
                   QStringLiteral("SELECT FIRST 1 S FROM ("
                                  "SELECT R.NSERIEECF AS S, CASE WHEN R.NSERIEECF = ? THEN 0 ELSE 1 END AS P "
                                  "FROM RESUMOD R WHERE R.COD_EMPRESA = 1 AND R.COD_TERMINAL = ? "
                                  "AND R.DATA_MOV = ? AND R.NSERIEECF <> '' AND NOT (%1) UNION ALL "
                                  "SELECT C.NSERIEECF, CASE WHEN C.NSERIEECF = ? THEN 2 ELSE 3 END FROM CUPOM C "
                                  "WHERE C.COD_EMPRESA = 1 AND C.COD_TERMINAL = ? AND C.DATA = ? "
                                  "AND C.NSERIEECF <> '') ORDER BY P, S")
                       .arg(filledByRebuildAloneSql(QStringLiteral("R"))),
                   {serial_, terminal_.codigo, day, serial_, terminal_.codigo, day})
            .value_or(fb::Value(serial_));
    }

    // The terminal's CONFIMP row replaced by a copy of its ConfImp.
    void copyConfiguration()
    {
        view_.progress(QStringLiteral("Importando :CONFIGURAÇÃO IMPRESSORA"));
        ColumnValues row = copiedByName(*confImpRecord_, terminal::confImpColumns(), QStringLiteral("CONFIMP"));
        setColumn(row, "COD_EMPRESA", int64_t(1));
        setColumn(row, "NSERIEMAQ", serial_);
        setColumn(row, "NSERIEECF", serial_);
        setColumn(row, "COD_TERMINAL", terminal_.codigo);
        dm_.inSintegra([&](fb::Transaction &tx) {
            fb::execute(tx, QStringLiteral("DELETE FROM CONFIMP WHERE COD_TERMINAL = ? AND COD_EMPRESA = 1"),
                        {terminal_.codigo});
            insertRow(tx, QStringLiteral("CONFIMP"), row);
        });
    }

    TDtm04 &dm_;
    const PdvPeriod &period_;
    const SerieTables &tables_;
    PdvImportView &view_;
    QString serial_;
    RegisteredTerminal terminal_;
    std::optional<pdv::Table> cupom_, cupom2_, resumoD_, confImp_, aliq_;
    std::optional<pdv::Record> confImpRecord_;
    // The printer's slots and rates in its Aliq.DAT, by trimmed Sequencia.
    std::map<QString, double> currentRates_;
};

}  // namespace

BrowseRows QrTerminalF(TDtm04 &dm) { return browseSintegra(dm, QStringLiteral("select * from TERMINALF")); }

std::optional<PdvPeriod> periodOf(const QString &dataInicial, const QString &dataFinal)
{
    const std::optional<QDate> first = text::tryStrToDate(dataInicial);
    const std::optional<QDate> last = text::tryStrToDate(dataFinal);
    if (!first || !last) return std::nullopt;
    return PdvPeriod{*first, *last};
}

void importTerminals(TDtm04 &dm, const PdvPeriod &period, PdvImportView &view)
{
    const SerieTables tables = readSerieTables();
    if (const std::optional<QString> stop = AtTerminal(dm, tables)) view.information(unreachableTerminalText(*stop));
    view.terminalsChanged();
    const std::vector<RegisteredTerminal> terminals = registeredTerminals(dm);
    if (!terminals.empty()) view.progress(QStringLiteral("Importando :") + terminals.front().nome);
    TerminalCopy copy(dm, period, tables, view);
    for (const RegisteredTerminal &terminal : terminals) copy.run(terminal);
    rebuildReductions(dm, period.first, period.last, view);
}

}  // namespace escriba
