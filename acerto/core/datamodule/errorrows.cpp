// The program's ERROS rows (shared/db/errorrow.h).
#include "acerto/core/datamodule/datamodule.h"

#include "acerto/core/program/state.h"
#include "shared/core/db/errorrow.h"
#include "shared/core/utils.h"

namespace acerto {

void TDM::GravarErros(const QString &vMSN)
{
    try {
        shared::writeErrorRow(IBDatabaseAcerto_, [&] {
            const int id = GERAR_SEQUENCIA(shared::kNumErros);
            // The marker as it stands once the number is drawn: "pos122"
            // when drawing it created the counter.
            return shared::ErrorRow{id,      QStringLiteral("ACERTO"), shared::SoNumeros(vVersao),
                                    vTela,   vPosicao.left(10),        vCodCli,
                                    vCodFunc, vMSN,                     QString()};
        });
    } catch (...) {
        // A failure to record a failure is never reported.
    }
}

}  // namespace acerto
