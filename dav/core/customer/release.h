#pragma once
// The release of a customer with findings: by a password typed at the
// desk, or by a request row in LIBERACAO_DAV that another program answers.

#include "platform/text/currency.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

// The outcome of a typed release password.
struct LiberacaoPorSenha {
    bool liberado = false;
    QString recusa;   // the warning to show when refused
    QString codigo;   // who released: CONSPW.CODFUNC, or "0" for a supervisor
    QString nome;     // CONSPW.USUARIO, or "Supervisor"
};

// Checks `digitada` (not blank) as a release password. With CONFTELA
// T_LIBER_CLI_SUPERVI other than "SIM" it must be a user's own CONSPW
// password, exactly as stored, of a user with PERM_CLI_BLOQ "True" and Tipo
// "M". With "SIM" it must equal, once trimmed, the first PWSUPER row's
// SEN_SO_BLOQCLI when `bloquear` (the dialog's Edit2) reads "BLOQUEADO" or
// when USAR_SENHA_AUX is "SIM" and `clienteBloqueado` is 1, else its
// LiberaCLienteBloq; an empty stored password grants nothing. Failures throw.
LiberacaoPorSenha liberarPorSenha(TDM_NEW &dm, const QString &digitada, const QString &bloquear,
                                  int clienteBloqueado);

// A new request row: the next ID (highest + 1, 1 for an empty table) drawn
// and inserted in one short transaction, drawn again when another desk took
// that ID meanwhile. NDAV and CODFUNC_LIB 0, STATUS_LIB "Enviado". Answers
// the committed row's ID; failures throw.
struct PedidoLiberacao {
    int codcli = 0;
    std::optional<int> codfuncDav;  // the seller; NULL when none is given
    text::Currency valor;
    QDateTime momento;
};
int solicitarLiberacao(TDM_NEW &dm, const PedidoLiberacao &pedido);

// The customer of request `id`; nullopt when there is no such row.
// Failures throw.
std::optional<int> clienteDaSolicitacao(TDM_NEW &dm, int id);

// The answer so far to request `id` of that customer and seller (NULL
// seller for none): STATUS_LIB, CODUSU_LIBE, NOMEOUSU_LIBE, MSN as stored.
// Failures throw.
struct RespostaLiberacao {
    QString status;  // "Enviado", "Autorizado", "Não Autorizado"
    QString codUsuario;
    QString nomeUsuario;
    QString mensagem;
};
std::optional<RespostaLiberacao> lerResposta(TDM_NEW &dm, int id, int codcli, std::optional<int> codfuncDav);

}  // namespace dav
