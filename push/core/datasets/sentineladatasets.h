#pragma once
// The datasets Sentinela posts for a company's turn.

#include "push/core/cycle/datasets.h"

namespace push {

class TDM;

class SentinelaDatasets : public PushDatasets {
public:
    explicit SentinelaDatasets(TDM &dm) : dm_(dm) {}
    DatasetResult run(Dataset dataset, TurnContext &turn) override;

private:
    TDM &dm_;
};

}  // namespace push
