#include "escriba/core/datamodule/datamodule.h"

#include "escriba/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "shared/core/db/suitedb.h"

#include <QFileInfo>

#include <stdexcept>

namespace escriba {

namespace {

const QString kDados = QStringLiteral("DADOS");

fb::ConnectParams paramsFor(const QString &name, const char *which)
{
    if (name.isEmpty())
        throw std::runtime_error(QStringLiteral("Banco de dados %1 não informado").arg(QLatin1String(which)).toStdString());
    return shared::suiteConnectParams(name);
}

void close(fb::Database &db)
{
    if (db.isAttached()) db.detach();
}

}  // namespace

fb::TxOptions transGOLM() { return fb::TxOptions::readCommittedNoWait(); }

ConnectionOutcome TDtm04::connect(const QString &parametro)
{
    close(DB_DAT);
    close(DB_SINT);
    sintegraName_.clear();
    // Nothing reads the value back, so a Conf.ini that cannot be written
    // does not stop the start.
    try {
        ini::IniFile(paths::confIni()).writeString(kDados, QStringLiteral("Caminho_Sintegra"), QStringLiteral("DESATIVADO"));
    } catch (const ini::IniError &) {
    }
    suiteName_ = shared::suiteDatabaseName(parametro);
    suitePath = suiteName_;

    ConnectionOutcome outcome;
    try {
        suite();
    } catch (const std::exception &) {
        outcome.suiteFailed = true;
        return outcome;
    }

    const std::optional<fb::Row> empresa = TQEmpresa();
    const QString caminho = empresa ? empresa->value("CAMINHO_SINTEGRA").asString() : QString();
    if (caminho.isEmpty()) return outcome;
    if (!caminho.startsWith(QLatin1String("127"))) {
        outcome.sintegraFailed = !attachSintegra(caminho);
        return outcome;
    }
    // A loopback connection ("127.0.0.1:" and a path): connected only when
    // its database file is on this machine.
    sintegraPath = caminho.mid(10, 100).trimmed();
    if (QFileInfo(sintegraPath).isFile()) outcome.sintegraFailed = !attachSintegra(caminho);
    return outcome;
}

bool TDtm04::attachSintegra(const QString &name)
{
    sintegraName_ = name;
    try {
        sintegra();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

fb::Database &TDtm04::suite()
{
    if (!DB_DAT.isAttached()) DB_DAT = fb::Database::attach(paramsFor(suiteName_, "GOLM"));
    return DB_DAT;
}

fb::Database &TDtm04::sintegra()
{
    if (!DB_SINT.isAttached()) DB_SINT = fb::Database::attach(paramsFor(sintegraName_, "SINTEGRA"));
    return DB_SINT;
}

void TDtm04::closeSintegra()
{
    try {
        close(DB_SINT);
    } catch (const std::exception &) {
    }
}

void TDtm04::openFiscal(const QString &endereco)
{
    close(DBFiscal);
    DBFiscal = fb::Database::attach(paramsFor(endereco, "PDV"));
}

std::optional<fb::Row> TDtm04::TQEmpresa()
{
    return inSuite([](fb::Transaction &tx) { return fb::queryOne(tx, QStringLiteral("SELECT * FROM EMPRESA")); });
}

}  // namespace escriba
