#pragma once
// The manual push's three datasets of its own: the customers with a
// telephone, the app users' relation to the company, and the payables due
// on the day in detail.

#include "push/core/cycle/turn.h"
#include "push/core/datasets/dataset.h"

namespace mensageiro {

// Name, telephone and address of each customer with a telephone.
push::DatasetResult Pessoas(const push::DatasetEnv &env, push::TurnContext &turn);
// The login of each active employee allowed into the app, with the
// company's CNPJ as its company and its group.
push::DatasetResult Relacao(const push::DatasetEnv &env, push::TurnContext &turn);
// The payables due on vDataDia and not paid (DATAQUIT empty). Unguarded:
// its failure is the caller's.
push::DatasetResult CApagar_Detal(const push::DatasetEnv &env, push::TurnContext &turn);

}  // namespace mensageiro
