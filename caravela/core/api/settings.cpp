#include "caravela/core/api/settings.h"

#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"

namespace caravela {

namespace {

const QString kSection = QStringLiteral("Caravela");

// A trailing "/" so that endpoint paths follow the base.
QString base(const ini::IniFile &conf, const QString &key)
{
    const QString value = conf.readString(kSection, key);
    return value.isEmpty() || value.endsWith(u'/') ? value : value + u'/';
}

std::chrono::milliseconds milliseconds(const ini::IniFile &conf, const QString &key,
                                       std::chrono::milliseconds fallback)
{
    const int value = conf.readInteger(kSection, key, static_cast<int>(fallback.count()));
    return value > 0 ? std::chrono::milliseconds(value) : fallback;
}

}  // namespace

ApiSettings lerApiSettings()
{
    const ini::IniFile conf(paths::confIni());
    ApiSettings s;
    s.phpBase = base(conf, QStringLiteral("EnderecoApiPhp"));
    s.restBase = base(conf, QStringLiteral("EnderecoServidorRest"));
    s.checkAddress = conf.readString(kSection, QStringLiteral("EnderecoVerificacao"));
    s.caFile = conf.readString(kSection, QStringLiteral("CertificadosConfiaveis"));
    s.restConnectTimeout = milliseconds(conf, QStringLiteral("TempoConexaoRest"), s.restConnectTimeout);
    s.restReadTimeout = milliseconds(conf, QStringLiteral("TempoRespostaRest"), s.restReadTimeout);
    return s;
}

QString lerToken()
{
    return ini::readSecret(kSection, QStringLiteral("Token")).value_or(QString());
}

}  // namespace caravela
