#pragma once
// Vitrine's settings: its section [ECOMMERCE] of Conf.ini and its secrets
// ([Vitrine] of the owner-only secrets file). No value of a secret is known
// to the code.

#include <QString>

#include <optional>

namespace vitrine {

// The start's first settings: when Conf.ini has no [ECOMMERCE] section,
// NPedido "0" and Data_Inicial today's date (dd/mm/yyyy); an existing
// section stays as it is. Throws ini::IniError when the file cannot be
// written.
void criarSecaoEcommerce();

// Seta_NPedido: [ECOMMERCE] NPedido := the order or sale last imported.
// Throws ini::IniError when the file cannot be written.
void Seta_NPedido(const QString &NPedido);

// The MySQL servers' port: [ECOMMERCE] Porta_MySQL, 3306 when it is
// missing or not a number.
int mySqlPort();

// The authorities the stores' servers are checked against, whether the
// shop web API (https), an FTP server or a MySQL server that speaks TLS:
// [ECOMMERCE] CertificadosConfiaveis, a PEM file; empty: the system's.
QString certificadosConfiaveis();

// The hidden connection test's server: [ECOMMERCE] TesteMySQL_Host,
// TesteMySQL_Banco and TesteMySQL_Usuario; the password is [Vitrine]
// SenhaTesteMySQL of the secrets file (none when it is not set).
struct MySqlTestSettings {
    QString host;
    QString database;
    QString user;
    std::optional<QString> password;
};
MySqlTestSettings mySqlTestSettings();

// The access code of the restricted panel: [Vitrine] CodigoAcesso of the
// secrets file, a salted hash (golm-access-code Vitrine CodigoAcesso).
extern const QString kSecretsSection;
extern const QString kAccessCodeKey;

}  // namespace vitrine
