// The data module's connection, its start-up helpers and its error rows.
#include "dav/core/datamodule/datamodule.h"

#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errorrow.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/shutdown.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "shared/core/db/suitedb.h"
#include "shared/core/db/trace.h"
#include "shared/core/multiempdb.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <stdexcept>
#include <utility>

namespace dav {

TDM_NEW *DM_NEW = nullptr;

namespace {

// Swallows the user's keys, clicks and touches for its lifetime, so that
// nothing the user does runs while the connection is being rebuilt; only
// while `paused` (the company chooser is open) does the user's input pass.
class UserInputBlocker : public QObject {
public:
    explicit UserInputBlocker(const bool &paused) : paused_(paused)
    {
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (paused_) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

private:
    const bool &paused_;
};

class ReentryGuard {
public:
    explicit ReentryGuard(bool &flag) : flag_(flag) { flag_ = true; }
    ~ReentryGuard() { flag_ = false; }
    ReentryGuard(const ReentryGuard &) = delete;
    ReentryGuard &operator=(const ReentryGuard &) = delete;

private:
    bool &flag_;
};

QSize primaryScreenSize()
{
    const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size() : QSize(1024, 768);
}

DataModuleHooks withDefaults(DataModuleHooks hooks)
{
    if (!hooks.wait) hooks.wait = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    if (!hooks.screenSize) hooks.screenSize = primaryScreenSize;
    return hooks;
}

bool answers(fb::Database &db)
{
    try {
        inTransaction(db, TxKind::Probe,
                      [](fb::Transaction &tx) { fb::queryValue(tx, QStringLiteral("SELECT 1 FROM RDB$DATABASE")); });
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace

fb::TxOptions txOptions(TxKind kind)
{
    switch (kind) {
    case TxKind::CounterRead:
    case TxKind::IdentifierRead: return {.wait = false, .readOnly = true};
    // A read-only commit writes no pages: look-ups never wait for a forced write.
    case TxKind::Probe:
    case TxKind::Read: return fb::TxOptions::readOnlyCommitted();
    case TxKind::CounterUpdate:
    case TxKind::General: return fb::TxOptions::readCommitted();
    }
    return fb::TxOptions::readCommitted();
}

QString modeloDavFor(const QString &davModeloVisual)
{
    return davModeloVisual.isEmpty() || davModeloVisual == QLatin1String("PEDIDO") ? QStringLiteral("PEDIDO")
                                                                                    : QStringLiteral("PDV");
}

TDM_NEW::TDM_NEW(DataModuleHooks hooks) : hooks_(withDefaults(std::move(hooks)))
{
    DM_NEW = this;
    shared::recordStatementsWith([](const QString &sql) { vSQL = sql; });
}

TDM_NEW::~TDM_NEW()
{
    if (DM_NEW == this) DM_NEW = nullptr;
}

bool TDM_NEW::Conectar()
{
    ++vTentativasConexao;
    scale_ = screenScaleFor(hooks_.screenSize());
    vPosicao = QStringLiteral("Pos223");
    vConexao = vParamBanco;
    if (vParamBanco.isEmpty() && hooks_.chooseCompany && shared::existeMultiEmp()) {
        std::optional<QString> chosen;
        {
            ReentryGuard choosing(choosingCompany_);
            chosen = hooks_.chooseCompany();
        }
        if (!chosen) {
            requestEnd(0);
            return false;
        }
        vConexao = *chosen;
    }
    // Each step runs even when the one before failed: the program goes on
    // with whatever connected, and the main window tells what did not.
    bool connected = connectSuiteDatabase();
    connected = connectSecondAttachment() && connected;
    connected = openCompany() && connected;
    // The count goes on over the attempts of a reconnect, so that the text
    // shows how long the server has been away; a good attempt ends it.
    if (connected) vTentativasConexao = 0;
    return connected;
}

bool TDM_NEW::connectSuiteDatabase()
{
    try {
        ini::IniFile conf(paths::confIni());
        keptRead_.reset();
        IBDatabaseGolm_ = fb::Database();
        vConexao = shared::suiteDatabaseName(vConexao);
        databaseName_ = vConexao;
        IBDatabaseGolm_ = fb::Database::attach(shared::suiteConnectParams(databaseName_));
        vCompImpGrafico = conf.readOrWriteDefault(QStringLiteral("DAV"), QStringLiteral("COMP_IMP_GRAFICO"),
                                                  QStringLiteral("NAO"));
        vImpMemo = conf.readString(QStringLiteral("PosPrinter"), QStringLiteral("ImpMemo"));
        return true;
    } catch (const std::exception &) {
        failedStep();
        return false;
    }
}

bool TDM_NEW::connectSecondAttachment()
{
    // A second attachment that still answers on the same database is kept.
    if (SQLConnectionGolm_.isAttached() && SQLConnectionGolm_.name() == databaseName_ && answers(SQLConnectionGolm_))
        return true;
    try {
        SQLConnectionGolm_ = fb::Database();
        SQLConnectionGolm_ = fb::Database::attach(shared::suiteConnectParams(databaseName_));
        return true;
    } catch (const std::exception &) {
        ++vTentativasConexao;
        failedStep();
        return false;
    }
}

fb::Transaction &TDM_NEW::keptRead()
{
    if (!keptRead_) keptRead_.emplace(IBDatabaseGolm_, txOptions(TxKind::Read));
    return *keptRead_;
}

std::optional<fb::Row> TDM_NEW::empresa(const QString &columns)
{
    return read([&](fb::Transaction &tx) {
        return fb::queryOne(tx, traced(QStringLiteral("SELECT FIRST 1 %1 FROM EMPRESA ORDER BY CODIGO").arg(columns)));
    });
}

bool TDM_NEW::openCompany()
{
    try {
        Status(QStringLiteral("Abrindo a DAV"));
        const auto company = empresa(QStringLiteral("DAV_MODELO_VISUAL"));
        vModeloDAV = modeloDavFor(company ? (*company)["DAV_MODELO_VISUAL"].asString() : QString());
        Status({});
        return true;
    } catch (const std::exception &) {
        ++vTentativasConexao;
        failedStep();
        return false;
    }
}

void TDM_NEW::failedStep()
{
    Status(QStringLiteral("Sem conexão com servidor, tentando reconectar ") + QString::number(vTentativasConexao) +
           QStringLiteral(" VERIFIQUE!"));
    hooks_.wait(kConnectionPauseMs);
}

bool TDM_NEW::reconnect()
{
    if (reconnecting_) return false;
    ReentryGuard guard(reconnecting_);
    UserInputBlocker blocker(choosingCompany_);
    for (int attempt = 0; attempt < kMaxReconnectAttempts && !endRequested(); ++attempt) {
        if (Conectar()) return true;
    }
    return false;
}

void TDM_NEW::attach(const fb::ConnectParams &params)
{
    databaseName_ = params.database;
    keptRead_.reset();
    IBDatabaseGolm_ = fb::Database::attach(params);
    SQLConnectionGolm_ = fb::Database::attach(params);
}

void TDM_NEW::Status(const QString &Texto)
{
    if (!hooks_.showStatus) return;
    try {
        hooks_.showStatus(Texto);
    } catch (...) {
        // Progress text is a courtesy; it never stops the work it reports.
    }
}

QString TDM_NEW::retornaIP() const
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) return address.toString();
    }
    return {};
}

QString TDM_NEW::GetComputer_Name() const
{
    constexpr int kMaxLength = 16;
    const QString name = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    return name.size() <= kMaxLength ? name : QString();
}

void TDM_NEW::LogError(const QString &info, const QString &E)
{
    GravarErros(info + QStringLiteral("  ") + E);
}

void TDM_NEW::GravarErros(const QString &vMSN)
{
    try {
        writeErrorRow(*this, IBDatabaseGolm_, {vPosicao, QStringLiteral("0"), QStringLiteral("0"), vMSN});
    } catch (const std::exception &) {
        // A failure to record a failure is never reported.
    }
}

}  // namespace dav
