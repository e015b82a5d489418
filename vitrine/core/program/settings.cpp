#include "vitrine/core/program/settings.h"

#include "platform/clock/clock.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "platform/text/datetimeformat.h"

namespace vitrine {

namespace {

const QString kEcommerce = QStringLiteral("ECOMMERCE");
constexpr int kDefaultMySqlPort = 3306;

QString ecommerceValue(const QString &key) { return ini::IniFile(paths::confIni()).readString(kEcommerce, key); }

}  // namespace

const QString kSecretsSection = QStringLiteral("Vitrine");
const QString kAccessCodeKey = QStringLiteral("CodigoAcesso");

void criarSecaoEcommerce()
{
    ini::IniFile conf(paths::confIni());
    if (conf.sectionExists(kEcommerce)) return;
    conf.writeString(kEcommerce, QStringLiteral("NPedido"), QStringLiteral("0"));
    conf.writeString(kEcommerce, QStringLiteral("Data_Inicial"), text::DateToStr(wallclock::today()));
}

void Seta_NPedido(const QString &NPedido)
{
    ini::IniFile(paths::confIni()).writeString(kEcommerce, QStringLiteral("NPedido"), NPedido);
}

int mySqlPort()
{
    return ini::IniFile(paths::confIni()).readInteger(kEcommerce, QStringLiteral("Porta_MySQL"), kDefaultMySqlPort);
}

QString certificadosConfiaveis() { return ecommerceValue(QStringLiteral("CertificadosConfiaveis")).trimmed(); }

MySqlTestSettings mySqlTestSettings()
{
    return {ecommerceValue(QStringLiteral("TesteMySQL_Host")), ecommerceValue(QStringLiteral("TesteMySQL_Banco")),
            ecommerceValue(QStringLiteral("TesteMySQL_Usuario")),
            ini::readSecret(kSecretsSection, QStringLiteral("SenhaTesteMySQL"))};
}

}  // namespace vitrine
