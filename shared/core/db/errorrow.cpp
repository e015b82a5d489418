#include "shared/core/db/errorrow.h"

#include "platform/clock/clock.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/transaction.h"

#include <stdexcept>

namespace shared {

const QString kNumErros = QStringLiteral("NUM_ERROS");

KeyFloor errorIdFloor()
{
    return {QStringLiteral("ERROS"), QStringLiteral("ID")};
}

namespace {

constexpr int kAttempts = 5;

void insertErrorRow(fb::Transaction &tx, const ErrorRow &row)
{
    const QDateTime now = wallclock::now();
    const QTime time = now.time();
    fb::execute(tx,
                QStringLiteral("INSERT INTO ERROS (ID, APLICATIVO, VERSAO, TELA, POSICAO_FONTE, DATA, HORA, CODCLI, "
                               "CODFUNC, MSN, NDOC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {int64_t{row.id}, row.aplicativo, row.versao, row.tela, row.posicao, now.date(),
                 QTime(time.hour(), time.minute(), time.second()), row.codCli, row.codFunc, row.msn, row.ndoc});
}

}  // namespace

void writeErrorRow(fb::Database &db, const std::function<ErrorRow()> &draw)
{
    for (int attempt = 1;; ++attempt) {
        const ErrorRow row = draw();
        if (row.id > 0) {
            try {
                // No wait: a row that another station has not committed yet
                // is a clash at once, not a pause in the failure's handling.
                inTransaction(db, fb::TxOptions::readCommittedNoWait(),
                              [&](fb::Transaction &tx) { insertErrorRow(tx, row); });
                return;
            } catch (const fb::Error &e) {
                if (!isKeyClash(e) || attempt >= kAttempts) throw;
            }
        } else if (attempt >= kAttempts) {
            throw std::runtime_error("no number for the error row");
        }
        fb::detail::backOff(attempt);
    }
}

}  // namespace shared
