// The data module's log writer.
#include "push/core/datamodule/datamodule.h"

#include "push/core/datamodule/log.h"

namespace push {

void TDM::doSaveLog(const QString &Msg) const
{
    writeSentinelaLog(Msg);
}

}  // namespace push
