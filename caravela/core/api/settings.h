#pragma once
// Where and how the bridge reaches the field-sales service, read afresh for
// every request: Conf.ini [Caravela] holds the addresses and time-outs, the
// owner-only secrets file [Caravela] Token the bearer token. Nothing has a
// built-in value: an installation without them makes no request.

#include <QString>

#include <chrono>

namespace caravela {

struct ApiSettings {
    // Base of the PHP API, ending in "/fvendas/api/" (EnderecoApiPhp).
    QString phpBase;
    // Base of the REST server, ending in "/api/" (EnderecoServidorRest).
    QString restBase;
    // A well-known site whose reachability stands for the Internet
    // (EnderecoVerificacao); empty: no check.
    QString checkAddress;
    // Certificates of the authorities to trust (a PEM file,
    // CertificadosConfiaveis); empty: the system's.
    QString caFile;
    // The REST client's (TempoConexaoRest, TempoRespostaRest, milliseconds).
    std::chrono::milliseconds restConnectTimeout{10000};
    std::chrono::milliseconds restReadTimeout{30000};
};

ApiSettings lerApiSettings();
// The bearer token of the REST requests; empty when none is set. Throws
// ini::IniError when the secrets file is not the owner's alone.
QString lerToken();

}  // namespace caravela
