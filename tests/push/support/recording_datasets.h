#pragma once
// Datasets that only record their calls: "<dataset> <vCNPJ>" in order. A
// test may give a dataset a result (a refused post, a stop) and an action
// to run when it is called (raise the stop request, wait on a latch).

#include "push/core/cycle/datasets.h"

#include <QStringList>

#include <functional>
#include <map>
#include <mutex>

class RecordingDatasets : public push::PushDatasets {
public:
    push::DatasetResult run(push::Dataset dataset, push::TurnContext &turn) override;

    QStringList calls() const;
    void clear();
    void setResult(push::Dataset dataset, push::DatasetResult result);
    void onRun(push::Dataset dataset, std::function<void(push::TurnContext &)> action);

private:
    mutable std::mutex mutex_;
    QStringList calls_;
    std::map<push::Dataset, push::DatasetResult> results_;
    std::map<push::Dataset, std::function<void(push::TurnContext &)>> actions_;
};
