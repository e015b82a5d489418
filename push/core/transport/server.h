#pragma once
// Where the mobile management web service is and how it is reached:
// servicogolm.ini beside the programs, [ServicoGOLM] Servidor
// ("https://host", one host for every address) and CertificadoCA (a PEM
// file of the only authorities to trust; empty: the system's store).

#include "platform/http/httpclient.h"

#include <QString>

#include <chrono>

namespace push {

// servicogolm.ini in the install folder.
QString servicoGolmIni();
// The configured host, without a trailing "/"; empty when not set.
QString pushHost();
// GetInfor's request settings with connect and read time-outs of `connect`
// and a whole request of twice that, trusting CertificadoCA when it is set.
http::Settings pushSettings(std::chrono::milliseconds connect);

}  // namespace push
