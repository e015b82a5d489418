#include "vitrine/core/online/configuracao.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

namespace vitrine {

namespace {

QString ecommerce(const QString &chave)
{
    return ini::IniFile(paths::confIni()).readString(QStringLiteral("ECOMMERCE"), chave).trimmed();
}

}  // namespace

QString cpfConsumidor() { return ecommerce(QStringLiteral("CPF_Consumidor")); }

QString protocoloNfce() { return ecommerce(QStringLiteral("Protocolo_NFCe")); }

}  // namespace vitrine
