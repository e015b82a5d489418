#pragma once
// The datasets Sentinela posts for a company's turn, with its log lines,
// its stop tests and its own version in the company's item.

#include "push/core/cycle/datasets.h"

#include <QString>

namespace push {

class TDM;

class SentinelaDatasets : public PushDatasets {
public:
    // Needs the application (its executable's version).
    explicit SentinelaDatasets(TDM &dm);
    DatasetResult run(Dataset dataset, TurnContext &turn) override;

private:
    TDM &dm_;
    QString versao_;
};

}  // namespace push
