#pragma once
// The push programs' requests to the mobile management web service: a GET,
// or a form post whose one field "file" carries the JSON text. Only https
// addresses are asked; every outcome comes back as a text, nothing raises.

#include "platform/http/httpclient.h"

#include <QString>

namespace push {

// What a request gave.
struct Resposta {
    // The service took it: status 100 or any 2xx.
    bool aceita = false;
    // A GET answered 100 or 200: the body; a POST taken, or any other 2xx:
    // empty; an error status: "HTTP " + code + reason ("HTTP 404 Not
    // Found"); a transfer that failed: the client's message; an address
    // with no server before its path (servicogolm.ini names none): "servidor
    // não configurado (servicogolm.ini [ServicoGOLM] Servidor)"; any other
    // address that is not https: "Endereço recusado, não é https: " +
    // address.
    QString texto;
};

// `tipo` "POST" posts `varq` as the field "file"; anything else is a GET
// of `aURL` (`varq` unused).
Resposta Requisitar(const QString &aURL, const QString &varq, const QString &tipo, const http::Settings &settings);

// The utility request of both programs (800 ms to connect): the text of
// Requisitar.
QString GetInfor(const QString &aURL, const QString &varq, const QString &tipo);
// The same request, with whether the service took it.
Resposta RequisitarGetInfor(const QString &aURL, const QString &varq, const QString &tipo);

}  // namespace push
