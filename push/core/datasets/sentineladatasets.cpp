#include "push/core/datasets/sentineladatasets.h"

namespace push {

DatasetResult SentinelaDatasets::run(Dataset, TurnContext &)
{
    // No dataset posts anything yet, so no turn may count as sent and move
    // the watermarks past figures the service never received.
    return {.postsTaken = false};
}

}  // namespace push
