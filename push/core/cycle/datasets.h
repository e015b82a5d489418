#pragma once
// The datasets a company's turn posts, called one at a time in the cycle's
// order through one interface.

#include "push/core/cycle/turn.h"

#include <QString>

namespace push {

enum class Dataset {
    Empresa,
    Usuario,
    Notificacao,
    Auditoria,
    Fat_FormaPGTO,
    Fat_Subgrupo,
    Fat_Grupo,
    Fat_Dia,
    Fat_Semana,
    Fat_Mes,
    Fat_Vendedor,
    Fat_Vendedor_dia,
    Fat_20Produtos,
    Fat_Horas,
    Fat_Horas_dia,
    ContasPagar,
    ContasReceber,
    MovContabil,  // of the current year
    MovContabil_AnoAnterior,
};

// The dataset's routine name: "Empresa", "Fat_FormaPGTO", ...
QString datasetName(Dataset dataset);

// How a dataset's run ended, for the watermarks of the turn. A failure of
// its own (a query, a missing table) it logs and counts as ended; a post
// the service did not take, or a stop request that ended it before its
// post, holds the watermarks back.
struct DatasetResult {
    bool postsTaken = true;
    bool stopped = false;

    bool holdsWatermarks() const { return !postsTaken || stopped; }
};

class PushDatasets {
public:
    virtual ~PushDatasets() = default;
    // Runs the dataset for the turn's company; it catches and logs its own
    // failures.
    virtual DatasetResult run(Dataset dataset, TurnContext &turn) = 0;
};

}  // namespace push
