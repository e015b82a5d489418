#pragma once
// The requests of the "Teste Json" tab, a tool of the maker's staff against
// the web services. Each waits for its answer: the window runs them off its
// thread.

#include <QString>

namespace mensageiro {

// The first text of EDLink: the push host and the sales query, waiting for
// a CNPJ.
QString linkInicial();
// "Buscar": a POST without a body to `url`; the text of the answer. Throws
// std::runtime_error with the reason when the request fails or is refused.
QString buscarJson(const QString &url);
// "Enviar Empresa": a GET of the calendars of the field-sales REST server
// (Conf.ini [Caravela] EnderecoServidorRest); the status it answered.
// Throws std::runtime_error when no server is set or the request fails.
long enviarEmpresa();

}  // namespace mensageiro
