#pragma once
// The datasets Sentinela posts for a company's turn, with its log lines,
// its stop tests and its own version in the company's item.

#include "push/core/cycle/datasets.h"
#include "push/core/datasets/dataset.h"

#include <QString>

namespace push {

class TDM;

class SentinelaDatasets : public PushDatasets {
public:
    // Needs the application (its executable's version).
    explicit SentinelaDatasets(TDM &dm);
    DatasetResult run(Dataset dataset, TurnContext &turn) override;
    // The way out the datasets are run with: the module's posts and log, the
    // daemon's stop request.
    DatasetEnv env();

private:
    TDM &dm_;
    QString versao_;
};

}  // namespace push
