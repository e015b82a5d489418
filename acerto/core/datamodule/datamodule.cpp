// The data module's connection, status window and settings.
#include "acerto/core/datamodule/datamodule.h"

#include "acerto/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "shared/core/db/conftela.h"
#include "shared/core/db/suitedb.h"

#include <utility>

namespace acerto {

TDM *DM = nullptr;

TDM::TDM(std::function<void(const QString &)> showStatus) : showStatus_(std::move(showStatus))
{
    DM = this;
    vTela = QStringLiteral("UDataModulo");
}

TDM::~TDM()
{
    if (DM == this) DM = nullptr;
}

void TDM::connectTo(const QString &connection)
{
    IBDatabaseAcerto_ = fb::Database();
    databaseName_ = shared::suiteDatabaseName(connection);
    IBDatabaseAcerto_ = fb::Database::attach(shared::suiteConnectParams(databaseName_));
}

bool TDM::reconnect()
{
    try {
        connectTo(databaseName_);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TDM::attach(const fb::ConnectParams &params)
{
    IBDatabaseAcerto_ = fb::Database();
    databaseName_ = params.database;
    IBDatabaseAcerto_ = fb::Database::attach(params);
}

std::optional<fb::Row> TDM::empresa(const QString &columns)
{
    return read([&](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 %1 FROM EMPRESA ORDER BY CODIGO").arg(columns));
    });
}

void TDM::Status(const QString &Texto)
{
    if (!showStatus_) return;
    try {
        showStatus_(Texto);
    } catch (...) {
        // Progress text is a courtesy; it never stops the work it reports.
    }
}

QString TDM::BuscaConf_Impressora(const QString &TipoCampo)
{
    QString key;
    if (TipoCampo == QLatin1String("modelo")) {
        key = QStringLiteral("Modelo_Acerto");
    } else if (TipoCampo == QLatin1String("porta")) {
        key = QStringLiteral("Porta_Acerto");
    } else {
        return {};
    }
    return ini::IniFile(paths::confIni()).readString(QStringLiteral("PosPrinter"), key);
}

QString TDM::VerParamConfTela(const QString &Sigla)
{
    return shared::confTelaStatus(IBDatabaseAcerto_, Sigla);
}

}  // namespace acerto
