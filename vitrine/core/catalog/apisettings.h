#pragma once
// Where the shop web API is: Conf.ini [ECOMMERCE] EnderecoAPI (the shop's
// https address) and CertificadosConfiaveis (a PEM file of the authorities
// to trust; empty: the system's), and its key, [Vitrine] ChaveAPI of the
// owner-only secrets file. None has a built-in value.

#include <QString>

namespace vitrine {

struct ApiLojaSettings {
    QString endereco;  // without a trailing "/"
    QString caFile;
    QString chave;

    // The two endpoints, with the key in the query the shop expects.
    QString categorias() const;
    QString produtos() const;
};

// Throws ini::IniError when the secrets file is not the owner's alone.
ApiLojaSettings apiLojaSettings();

// What is missing or refused (an address that is not https) for a call, as
// the box says it; empty when nothing is.
QString faltaNaApi(const ApiLojaSettings &settings);

}  // namespace vitrine
