// The named counters and stored values of TAB_AUXILIAR.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "platform/fb/query.h"
#include "shared/core/db/counters.h"
#include "shared/core/db/errorrow.h"

#include <optional>

namespace dav {

namespace {

const QString kNumContrec = QStringLiteral("NUM_CONTREC");

// The error rows' counter never falls behind the rows written; the other
// counters step from what they hold.
std::optional<shared::KeyFloor> floorOf(const QString &titulo)
{
    if (titulo == shared::kNumErros) return shared::errorIdFloor();
    return std::nullopt;
}

// The title's row (the one with the lowest NREG when there are two).
std::optional<fb::Row> auxRow(fb::Database &db, const QString &titulo)
{
    return inTransaction(db, TxKind::CounterRead, [&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT FIRST 1 VAL_RETORNO, SEQUENCIA FROM TAB_AUXILIAR "
                                                  "WHERE TITULO = ? ORDER BY NREG")),
                            {titulo});
    });
}

}  // namespace

int TDM_NEW::GERAR_SEQUENCIA(const QString &titulo)
{
    vPosicao = QStringLiteral("438_") + titulo.left(7);
    const std::optional<shared::KeyFloor> floor = floorOf(titulo);
    try {
        if (const auto stepped = shared::stepCounter(IBDatabaseGolm_, titulo, floor)) return *stepped;
        const bool created = shared::createCounter(IBDatabaseGolm_, titulo);
        const int number = shared::stepCounter(IBDatabaseGolm_, titulo, floor).value_or(0);
        if (!created) return number;
        resynchroniseNumContrec();
        if (titulo != kNumContrec) return number;
        const auto row = auxRow(IBDatabaseGolm_, titulo);
        return row ? static_cast<int>(row->value(1).asInt64()) : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

void TDM_NEW::resynchroniseNumContrec()
{
    vPosicao = QStringLiteral("POS479");
    ATUALIZAR_SEQUENCIA(kNumContrec, QString::number(SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("N"))));
}

int TDM_NEW::ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &SEQ)
{
    vPosicao = QStringLiteral("POS499 ") + titulo;
    try {
        shared::setCounter(IBDatabaseGolm_, titulo, SEQ);
    } catch (const std::exception &) {
        // Setting a counter is a repair; the next one will try again.
    }
    return 0;
}

QString TDM_NEW::Verif_TabAuxiliar(const QString &titulo, const QString &descricao, const QString &val_retorno,
                                   const QString &status)
{
    vPosicao = QStringLiteral("pos304");
    try {
        if (status == QLatin1String("ADICIONAR")) {
            shared::storeAuxValue(IBDatabaseGolm_, titulo, descricao, val_retorno);
        } else if (status == QLatin1String("BUSCAR")) {
            return shared::fetchAuxValue(IBDatabaseGolm_, titulo, descricao, val_retorno);
        }
    } catch (const std::exception &e) {
        LogError(titulo + QLatin1Char(' ') + vSQL, errorMessage(e));
    }
    return {};
}

}  // namespace dav
