#pragma once
// The finance summaries: payables and receivables at every turn, and the
// accounting movement of the year from the fiscal notes with its balance,
// plus the one-off push of the 2023 movement.

#include "push/core/datasets/dataset.h"

#include <vector>

namespace push {

// One line of a summary: its label and the rows it sums, a condition on
// the table in which each "?" stands for the day.
struct LinhaResumo {
    QString nome;
    QString condicao;
};
const std::vector<LinhaResumo> &linhasContasPagar();
const std::vector<LinhaResumo> &linhasContasReceber();

// The sum of VALOR of each line, "0" when there is none.
DatasetResult ContasPagar(const DatasetEnv &env, TurnContext &turn,
                          const std::vector<LinhaResumo> &linhas = linhasContasPagar());
DatasetResult ContasReceber(const DatasetEnv &env, TurnContext &turn,
                            const std::vector<LinhaResumo> &linhas = linhasContasReceber());

// The year `ano` ("2023"), or with an empty `ano` the current year to
// today: the sales (NF-e and NFC-e) and purchases by month, then the
// balance. Nothing is posted without a purchase note in the period; vAno
// becomes the year posted.
DatasetResult MovContabil(const DatasetEnv &env, TurnContext &turn, const QString &ano);
// The 2023 movement, pushed until servicogolm.ini [ServicoGOLM]
// MovCont_AnoAnt records that the service took it.
DatasetResult MovContabil_AnoAnterior(const DatasetEnv &env, TurnContext &turn);

}  // namespace push
