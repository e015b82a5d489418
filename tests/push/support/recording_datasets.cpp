#include "tests/push/support/recording_datasets.h"

push::DatasetResult RecordingDatasets::run(push::Dataset dataset, push::TurnContext &turn)
{
    std::function<void(push::TurnContext &)> action;
    push::DatasetResult result;
    {
        std::lock_guard lock(mutex_);
        calls_ << push::datasetName(dataset) + u' ' + turn.vCNPJ;
        if (const auto it = actions_.find(dataset); it != actions_.end()) action = it->second;
        if (const auto it = results_.find(dataset); it != results_.end()) result = it->second;
    }
    if (action) action(turn);
    return result;
}

QStringList RecordingDatasets::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

void RecordingDatasets::clear()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingDatasets::setResult(push::Dataset dataset, push::DatasetResult result)
{
    std::lock_guard lock(mutex_);
    results_[dataset] = result;
}

void RecordingDatasets::onRun(push::Dataset dataset, std::function<void(push::TurnContext &)> action)
{
    std::lock_guard lock(mutex_);
    actions_[dataset] = std::move(action);
}
