#include "vitrine/core/catalog/apisettings.h"

#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "vitrine/core/program/settings.h"

#include <QUrl>

namespace vitrine {

namespace {

const QString kEcommerce = QStringLiteral("ECOMMERCE");

QString endpoint(const ApiLojaSettings &settings, const char *funcao)
{
    return settings.endereco + QStringLiteral("/api/api.php?funcao=") + QLatin1String(funcao) +
           QStringLiteral("&key=") + QString::fromLatin1(QUrl::toPercentEncoding(settings.chave));
}

}  // namespace

QString ApiLojaSettings::categorias() const { return endpoint(*this, "insert_category"); }

QString ApiLojaSettings::produtos() const { return endpoint(*this, "insert_product"); }

ApiLojaSettings apiLojaSettings()
{
    const ini::IniFile conf(paths::confIni());
    ApiLojaSettings settings;
    settings.endereco = conf.readString(kEcommerce, QStringLiteral("EnderecoAPI")).trimmed();
    while (settings.endereco.endsWith(u'/')) settings.endereco.chop(1);
    settings.caFile = certificadosConfiaveis();
    settings.chave = ini::readSecret(kSecretsSection, QStringLiteral("ChaveAPI")).value_or(QString()).trimmed();
    return settings;
}

QString faltaNaApi(const ApiLojaSettings &settings)
{
    if (settings.endereco.isEmpty())
        return QStringLiteral("Endereço da API da loja não configurado (Conf.ini [ECOMMERCE] EnderecoAPI), VERIFIQUE!");
    // Every call carries the key, in its address and its header.
    if (QUrl(settings.endereco).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Endereço da API da loja recusado, somente https é aceito "
                              "(Conf.ini [ECOMMERCE] EnderecoAPI), VERIFIQUE!");
    if (settings.chave.isEmpty())
        return QStringLiteral("Chave da API da loja não configurada (secrets.ini [Vitrine] ChaveAPI), VERIFIQUE!");
    return {};
}

}  // namespace vitrine
