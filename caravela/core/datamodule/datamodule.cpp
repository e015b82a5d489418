// The data module's connection, status window and log file.
#include "caravela/core/datamodule/datamodule.h"

#include "platform/clock/clock.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/paths/paths.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/db/suitedb.h"
#include "shared/core/db/transaction.h"
#include "shared/core/errorlog.h"

#include <stdexcept>
#include <utility>

namespace caravela {

TDM *DM = nullptr;

TDM::TDM(std::function<void(const QString &)> showStatus) : showStatus_(std::move(showStatus))
{
    DM = this;
}

TDM::~TDM()
{
    if (DM == this) DM = nullptr;
}

void TDM::connectTo(const QString &parametro)
{
    const QString database = shared::suiteDatabaseName(parametro);
    if (database.isEmpty())
        throw std::runtime_error("nenhum banco de dados informado (parâmetro ou Conf.ini [DADOS] Caminho_Dados)");
    attach(shared::suiteConnectParams(database));
}

void TDM::attach(const fb::ConnectParams &params)
{
    IBDatabaseGolm_ = fb::Database();
    params_ = params;
    IBDatabaseGolm_ = fb::Database::attach(params_);
}

void TDM::ConectarBanco()
{
    if (IBDatabaseGolm_.isAttached()) {
        try {
            shared::inTransaction(IBDatabaseGolm_, fb::TxOptions::readOnlyCommitted(), [](fb::Transaction &tx) {
                fb::queryValue(tx, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
            });
            return;
        } catch (const fb::Error &e) {
            if (!e.isConnectionLost()) throw;
        }
    }
    if (params_.database.isEmpty()) throw std::logic_error("ConectarBanco before any connection");
    attach(params_);
}

void TDM::Status(const QString &Texto)
{
    if (showStatus_) showStatus_(Texto);
}

void TDM::doSaveLog(const QString &Msg)
{
    const QDateTime now = wallclock::now();
    // A missing Logs folder means the installation keeps no log.
    shared::appendToLog({.path = paths::besideProgram(QStringLiteral("Logs/fvenda.log"))},
                        {text::DateToStr(now.date()) + u' ' + text::TimeToStr(now.time()) + QStringLiteral(" : ") +
                         Msg});
}

}  // namespace caravela
