#include "dav/core/program/errorrow.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "shared/core/db/errorrow.h"
#include "shared/core/utils.h"

namespace dav {

void writeErrorRow(TDM_NEW &dm, fb::Database &db, const ErrorRowValues &row)
{
    const QString posicao = vPosicao;
    shared::writeErrorRow(db, [&] {
        const int id = dm.GERAR_SEQUENCIA(shared::kNumErros);
        // Drawing the number moves the marker; the caller's failure keeps its own.
        vPosicao = posicao;
        return shared::ErrorRow{id,          QStringLiteral("DAV"), shared::SoNumeros(vVersao),
                                vTela,       row.posicao,           row.codCli,
                                row.codFunc, row.msn,               vNumeroDAV.left(10)};
    });
}

}  // namespace dav
