#include "acerto/core/writes/numbering.h"

namespace acerto {

shared::NumberSource fonteNumContrecQuit()
{
    return shared::NumberSource::counter(QStringLiteral("NUM_CONTREC_QUIT"),
                                         shared::KeyFloor{QStringLiteral("CONTREC_QUIT"), QStringLiteral("NREG")}, 1,
                                         shared::CounterColumn::ValRetorno);
}

}  // namespace acerto
