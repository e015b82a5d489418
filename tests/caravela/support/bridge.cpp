#include "tests/caravela/support/bridge.h"

#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "platform/text/codepage.h"

#include <QFile>

BridgeEnvironment::BridgeEnvironment()
{
    caravela::setTraceSink([this](const QString &line) {
        const std::lock_guard lock(mutex_);
        traced_ << line;
    });
}

BridgeEnvironment::~BridgeEnvironment()
{
    caravela::resetState();
}

QStringList BridgeEnvironment::traced() const
{
    const std::lock_guard lock(mutex_);
    return traced_;
}

QStringList BridgeEnvironment::tracedTexts() const
{
    QStringList texts;
    for (const QString &line : traced()) texts << line.mid(19);
    return texts;
}

void BridgeEnvironment::useServer(const FakeFieldSales &server, const QString &token)
{
    ini::IniFile conf(paths::confIni());
    conf.writeString(QStringLiteral("Caravela"), QStringLiteral("EnderecoApiPhp"), server.phpBase());
    conf.writeString(QStringLiteral("Caravela"), QStringLiteral("EnderecoServidorRest"), server.restBase());
    conf.writeString(QStringLiteral("Caravela"), QStringLiteral("CertificadosConfiaveis"), certificateFile());
    if (!token.isEmpty()) ini::writeSecret(QStringLiteral("Caravela"), QStringLiteral("Token"), token);
}

QStringList BridgeEnvironment::logLines()
{
    QFile log(paths::besideProgram(QStringLiteral("Logs/fvenda.log")));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return text::fromWin1252(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
