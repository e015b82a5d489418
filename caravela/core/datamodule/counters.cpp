// The named values and counters of TAB_AUXILIAR, the generators and the
// key look-ups, over the suite's shared counter routines.
#include "caravela/core/datamodule/datamodule.h"

#include "caravela/core/program/trace.h"
#include "platform/fb/query.h"
#include "shared/core/db/counters.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/transaction.h"

#include <array>
#include <stdexcept>

namespace caravela {

namespace {

const QString kNumContrec = QStringLiteral("NUM_CONTREC");
const QString kContrec = QStringLiteral("CONTREC");

const std::array<shared::KeyColumn, 1> &keyColumns()
{
    static const std::array<shared::KeyColumn, 1> list{{{QStringLiteral("NREG"), QStringLiteral("TAB_AUXILIAR")}}};
    return list;
}

// The look-ups of ValorCampo: the column read, the table, the column matched.
struct Lookup {
    QString campo;
    QString tabela;
    QString chave;
};

const Lookup &allowedLookup(const QString &tabela, const QString &campo, const QString &chave)
{
    static const std::array<Lookup, 1> list{{{QStringLiteral("NDAV_FVENDA"), QStringLiteral("MOV"),
                                               QStringLiteral("NDAV_FVENDA")}}};
    for (const Lookup &known : list) {
        if (campo.compare(known.campo, Qt::CaseInsensitive) == 0 &&
            tabela.compare(known.tabela, Qt::CaseInsensitive) == 0 &&
            chave.compare(known.chave, Qt::CaseInsensitive) == 0)
            return known;
    }
    throw std::invalid_argument("no look-up of " + campo.toStdString() + " in " + tabela.toStdString());
}

}  // namespace

void TDM::Verif_TabAuxiliar(const QString &titulo, const QString &descricao, QString &resultado,
                            const QString &operacao, const QString &valor)
{
    try {
        if (operacao == QLatin1String("ADICIONAR")) {
            if (logHabilitado()) trace(QStringLiteral(" Entrou no Verif_TabAuxiliar"));
            shared::storeAuxValue(IBDatabaseGolm_, titulo, descricao, valor);
        } else if (operacao == QLatin1String("BUSCAR")) {
            resultado = shared::fetchAuxValue(IBDatabaseGolm_, titulo, descricao, valor);
            logIfEnabled(QStringLiteral("Entrou Verif_TabAuxiliar"));
        }
    } catch (const std::exception &e) {
        const QString line = QStringLiteral("Verif_TabAuxiliar ") + QString::fromUtf8(e.what());
        trace(line);
        doSaveLog(line);
    }
}

int TDM::Verificar_Reg(const QString &campo, const QString &tabela)
{
    const shared::KeyColumn &key = shared::allowedKeyColumn(keyColumns(), campo, tabela);
    return static_cast<int>(shared::highestKey(IBDatabaseGolm_, key.table, key.column)) + 1;
}

int TDM::GERAR_SEQUENCIA(const QString &titulo)
{
    try {
        if (const auto stepped = shared::stepCounter(IBDatabaseGolm_, titulo)) return *stepped;
        if (shared::createCounter(IBDatabaseGolm_, titulo)) resynchroniseNumContrec();
        return shared::stepCounter(IBDatabaseGolm_, titulo).value_or(0);
    } catch (const std::exception &) {
        return 0;
    }
}

void TDM::resynchroniseNumContrec()
{
    // Only ever raised: the counter and the generator may already be ahead
    // of the table.
    SETAR_GENERATOR(kContrec, QStringLiteral("N"));
    const shared::GeneratorTable &contrec = shared::generatorTable(kContrec);
    shared::raiseCounter(IBDatabaseGolm_, kNumContrec, {contrec.table, contrec.keyColumn});
}

void TDM::ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &valor)
{
    try {
        shared::setCounter(IBDatabaseGolm_, titulo, valor);
    } catch (const std::exception &) {
        // A counter left as it was is set again by the next call.
    }
}

int TDM::SETAR_GENERATOR(const QString &tabela, const QString &inc)
{
    const shared::GeneratorTable *known = shared::generatorTableFor(tabela);
    if (!known) return 0;
    int64_t value = 0;
    try {
        value = shared::highestKey(IBDatabaseGolm_, known->table, known->keyColumn) +
                (inc == QLatin1String("S") ? 1 : 0);
    } catch (const std::exception &) {
        return 0;
    }
    try {
        shared::raiseGeneratorTo(IBDatabaseGolm_, known->generator, value);
    } catch (const std::exception &) {
        // The generator stays; the next resync raises it.
    }
    return static_cast<int>(value);
}

int TDM::ULTIMAVENDA_MOV()
{
    const shared::GeneratorTable &mov = shared::generatorTable(QStringLiteral("MOV"));
    return static_cast<int>(shared::highestKey(IBDatabaseGolm_, mov.table, mov.keyColumn));
}

QString TDM::ValorCampo(const QString &tabela, const QString &campo, const QString &chave, const fb::Value &valor)
{
    const Lookup &lookup = allowedLookup(tabela, campo, chave);
    if (valor.isNull()) return {};
    const QString sql =
        QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = ?").arg(lookup.campo, lookup.tabela, lookup.chave);
    const auto found = shared::inTransaction(IBDatabaseGolm_, fb::TxOptions::readOnlyCommitted(),
                                             [&](fb::Transaction &tx) { return fb::queryValue(tx, sql, {valor}); });
    return found ? found->asString() : QString();
}

}  // namespace caravela
