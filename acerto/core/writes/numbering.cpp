#include "acerto/core/writes/numbering.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "shared/core/db/counters.h"

#include <stdexcept>

namespace acerto {

namespace {

const QString kTitulo = QStringLiteral("NUM_CONTREC_QUIT");
constexpr int kAttempts = 20;

// The stored text plus one (an empty text counts as 0), raised to the
// highest settlement plus one. When the suite holds two rows of the title,
// the one with the lowest NREG counts, as for every counter.
const QString kStep = QStringLiteral(
    "UPDATE TAB_AUXILIAR SET VAL_RETORNO = CAST(MAXVALUE("
    "COALESCE(CAST(NULLIF(TRIM(VAL_RETORNO), '') AS INTEGER), 0) + 1, "
    "(SELECT COALESCE(MAX(NREG), 0) FROM CONTREC_QUIT) + 1) AS VARCHAR(20)) "
    "WHERE NREG = (SELECT MIN(NREG) FROM TAB_AUXILIAR WHERE TITULO = ?) RETURNING VAL_RETORNO");

std::optional<int> step(TDM &dm)
{
    return fb::retryOnConflict(
        dm.IBDatabaseAcerto(), fb::TxOptions::readCommitted(),
        [](fb::Transaction &tx) -> std::optional<int> {
            const std::optional<fb::Value> stored = fb::queryValue(tx, kStep, {kTitulo});
            if (!stored || stored->isNull()) return std::nullopt;
            return stored->asString().toInt();
        },
        kAttempts);
}

}  // namespace

int Retorna_NumContrecQuit(TDM &dm)
{
    std::optional<int> numero = step(dm);
    if (!numero) {
        // A missing row would number every settlement 1: it is created
        // empty, so that the step below hands out the first number.
        shared::createAuxRow(dm.IBDatabaseAcerto(), {kTitulo, QStringLiteral("NUMERO DA TAB. ") + kTitulo,
                                                     QStringLiteral("0"), QStringLiteral("ADICIONAR"), fb::Value()});
        numero = step(dm);
    }
    if (!numero) throw std::runtime_error("counter NUM_CONTREC_QUIT vanished while it was created");
    vNumContrecQuit = *numero;
    return *numero;
}

}  // namespace acerto
