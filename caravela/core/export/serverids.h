#pragma once
// The ids the field-sales server gives the company, its price type and each
// salesman. The company's and the salesmen's are kept in the suite database
// once the server gave them; the price type's for the run.

#include <QString>

#include <optional>
#include <stdexcept>

namespace caravela {

class TDM;

// The service was asked for an id and did not answer (no connection, TLS,
// an error status); what() says why. No answer says nothing about the id.
class ServicoInacessivel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An id as the server's answer holds it (ValorJson: 31, "31", null, 0 ...)
// made the id the bridge keeps: quotes and blanks removed, and empty when it
// is no id, that is not a whole number above zero.
QString idDoServidor(const QString &valorJson);

// vIdEmpresa := the company's id: EMPRESA.FV_IDEMPRESA when it holds one,
// else the server's answer for the company's CPF_CGC, which is then stored.
// False when neither gives one: the company is not registered on the server.
// Throws ServicoInacessivel when the server was asked and did not answer.
bool BuscarIdEmpresa(TDM &dm);

// The company's price-type id (vIdTipoPV once known); empty when the server
// has none for the company, which is asked again at the next call. Throws
// ServicoInacessivel when the server did not answer.
QString BuscarIdFormaPagto(const QString &idEmpresa);

// The salesman's id: FUNCION.ID_SERVER_FV when it holds one, else the
// server's answer, which is then stored; empty when neither gives one;
// nullopt when the server was asked and did not answer.
std::optional<QString> BuscarIdVendedor(TDM &dm, const QString &codigo, const QString &idEmpresa);

}  // namespace caravela
