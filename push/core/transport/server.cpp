#include "push/core/transport/server.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "shared/core/utils.h"

namespace push {

namespace {

const QString kSection = QStringLiteral("ServicoGOLM");

}  // namespace

QString servicoGolmIni()
{
    return paths::besideProgram(QStringLiteral("servicogolm.ini"));
}

QString pushHost()
{
    QString host = ini::IniFile(servicoGolmIni()).readString(kSection, QStringLiteral("Servidor"));
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    return host;
}

http::Settings pushSettings(std::chrono::milliseconds connect)
{
    http::Settings settings = shared::GetInforSettings();
    settings.connectTimeout = connect;
    settings.readTimeout = connect;
    settings.totalTimeout = 2 * connect;
    settings.caFile = ini::IniFile(servicoGolmIni()).readString(kSection, QStringLiteral("CertificadoCA"));
    return settings;
}

}  // namespace push
