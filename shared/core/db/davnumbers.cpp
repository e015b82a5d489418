#include "shared/core/db/davnumbers.h"

#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "shared/core/db/trace.h"

namespace shared {

namespace {

// Two stations drawing at once conflict now and then; each retry is a
// fresh short transaction.
constexpr int kDrawAttempts = 20;
// A counter is created at most once per title; a second round with a
// missing row means another program deletes it.
constexpr int kCreateRounds = 2;

const QString kNumDav = QStringLiteral("NUM_DAV");

// Some counters had no row: nothing drawn is kept, they are created first.
struct MissingCounters {
    std::vector<const NumberSource *> sources;
};

NumberBlock drawBlock(fb::Transaction &tx, const NumberSource &source, MissingCounters &missing)
{
    if (source.kind == NumberSource::Kind::Generator) {
        const GeneratorTable table{source.floor->table, source.floor->column, source.name};
        const int64_t last = drawKeys(tx, table, source.count);
        if (source.count > 0 && last - source.count + 1 <= 0) throw NoNumber(source.name);
        return {last - source.count + 1, source.count};
    }
    if (source.count == 0) return {};
    const std::optional<int> last = stepCounter(tx, source.name, source.floor, source.count, source.column);
    if (!last) {
        missing.sources.push_back(&source);
        return {};
    }
    if (*last - source.count + 1 <= 0) throw NoNumber(source.name);
    return {*last - source.count + 1, source.count};
}

}  // namespace

int64_t NumberBlock::operator[](int i) const
{
    if (i < 0 || i >= count) throw std::out_of_range("NumberBlock: past the numbers drawn");
    return first + i;
}

NumberSource NumberSource::counter(const QString &titulo, std::optional<KeyFloor> floor, int count,
                                   CounterColumn column)
{
    return {Kind::Counter, titulo, std::move(floor), count, column};
}

NumberSource NumberSource::generator(const GeneratorTable &table, int count)
{
    return {Kind::Generator, table.generator, KeyFloor{table.table, table.keyColumn}, count, CounterColumn::Sequencia};
}

NoNumber::NoNumber(const QString &name)
    : std::runtime_error(QStringLiteral("O contador %1 não deu número").arg(name).toStdString())
{
}

std::vector<NumberBlock> drawNumbers(fb::Database &db, const std::vector<NumberSource> &sources,
                                     const std::function<void()> &afterCreating)
{
    for (int round = 1;; ++round) {
        try {
            return fb::retryOnConflict(
                db, fb::TxOptions::readCommitted(),
                [&](fb::Transaction &tx) {
                    MissingCounters missing;
                    std::vector<NumberBlock> drawn(sources.size());
                    for (size_t i = 0; i < sources.size(); ++i)
                        if (sources[i].kind == NumberSource::Kind::Counter) drawn[i] = drawBlock(tx, sources[i], missing);
                    // Rolled back: the steps taken are worth nothing without
                    // the rest. The generators, which no rollback takes back,
                    // are not touched yet.
                    if (!missing.sources.empty()) throw missing;
                    for (size_t i = 0; i < sources.size(); ++i)
                        if (sources[i].kind == NumberSource::Kind::Generator) drawn[i] = drawBlock(tx, sources[i], missing);
                    return drawn;
                },
                kDrawAttempts);
        } catch (const MissingCounters &missing) {
            if (round >= kCreateRounds) throw NoNumber(missing.sources.front()->name);
            bool created = false;
            for (const NumberSource *source : missing.sources)
                created = createCounter(db, source->name, source->column) || created;
            if (created && afterCreating) afterCreating();
        }
    }
}

NumberSource davNumberSource()
{
    return NumberSource::counter(kNumDav, KeyFloor{QStringLiteral("MOV"), QStringLiteral("NUMERO")}, 1);
}

NumberSource itemKeysSource(int items)
{
    return NumberSource::counter(QStringLiteral("NUM_MOVPROD"), KeyFloor{QStringLiteral("MOVPROD"), QStringLiteral("CODLANC")},
                                 items);
}

DavNumbers drawDavNumbers(fb::Database &db, const DavNumbering &numbering, const std::function<void()> &afterCreating)
{
    std::vector<NumberSource> sources{davNumberSource(), itemKeysSource(numbering.items)};
    if (!numbering.newNumber) sources.front().count = 0;
    sources.insert(sources.end(), numbering.others.begin(), numbering.others.end());
    const std::vector<NumberBlock> blocks = drawNumbers(db, sources, afterCreating);
    return {numbering.newNumber ? static_cast<int>(blocks[0][0]) : 0, blocks[1], {blocks.begin() + 2, blocks.end()}};
}

void storeLastDavNumber(fb::Transaction &tx, int numero)
{
    fb::execute(tx, recorded(QStringLiteral("UPDATE TAB_AUXILIAR SET VAL_RETORNO = ? WHERE TITULO = ?")),
                {QString::number(numero), kNumDav});
}

void storeCheckNumber(fb::Transaction &tx, int numero)
{
    fb::execute(tx, recorded(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = ? WHERE TITULO = 'NUM_VERIF'")),
                {int64_t{numero - 2}});
}

}  // namespace shared
