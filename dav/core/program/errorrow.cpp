#include "dav/core/program/errorrow.h"

#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "shared/utils.h"

namespace dav {

void insertErrorRow(fb::Transaction &tx, const ErrorRowValues &row)
{
    const QDateTime now = wallclock::now();
    const QTime time = now.time();
    fb::execute(tx,
                QStringLiteral("INSERT INTO ERROS (ID, APLICATIVO, VERSAO, TELA, POSICAO_FONTE, DATA, HORA, CODCLI, "
                               "CODFUNC, MSN, NDOC) VALUES (?, 'DAV', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {int64_t{row.id}, shared::SoNumeros(vVersao), vTela, row.posicao, now.date(),
                 QTime(time.hour(), time.minute(), time.second()), row.codCli, row.codFunc, row.msn,
                 vNumeroDAV.left(10)});
}

}  // namespace dav
