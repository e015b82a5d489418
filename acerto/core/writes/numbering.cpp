#include "acerto/core/writes/numbering.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"

namespace acerto {

shared::NumberSource fonteNumContrecQuit()
{
    return shared::NumberSource::counter(QStringLiteral("NUM_CONTREC_QUIT"),
                                         shared::KeyFloor{QStringLiteral("CONTREC_QUIT"), QStringLiteral("NREG")}, 1,
                                         shared::CounterColumn::ValRetorno);
}

int Retorna_NumContrecQuit(TDM &dm)
{
    vNumContrecQuit = static_cast<int>(shared::drawNumbers(dm.IBDatabaseAcerto(), {fonteNumContrecQuit()})[0][0]);
    return vNumContrecQuit;
}

}  // namespace acerto
