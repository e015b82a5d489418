#pragma once
// The closing tab's own rules and reads: the operations offered from
// FORPGTO_DAV, the seller's and cashier's names, the delivery person, the
// cashier and seller password checks of "Avançar", the term and cheque
// parts of the payment split, and the customer a term part needs.

#include "dav/core/program/payment.h"
#include "platform/text/currency.h"

#include <QString>

#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// A row of FORPGTO_DAV.
struct OperacaoDav {
    QString op;         // the one-letter code typed into EditOperacao
    QString descricao;  // its caption; the save stores it as MOV.CONDPGTP
};
// The offered operations (STATUS_NOV_DAV other than "NAO", NULL too),
// DESCRICAO descending. Failures throw.
std::vector<OperacaoDav> operacoesOferecidas(TDM_NEW &dm);
// The offered operation with that letter; nullopt when none. Failures throw.
std::optional<OperacaoDav> operacaoOferecida(TDM_NEW &dm, const QString &op);

// CONSPW.NOMEFUNC of the user with that code; empty when there is none or
// the code is no number. Failures throw.
QString nomeDoUsuario(TDM_NEW &dm, const QString &codFunc);
// FUNCION.NOME of the employee with that code, as stored; nullopt when
// there is none or the code is no number. Failures throw.
std::optional<QString> nomeDoFuncionario(TDM_NEW &dm, const QString &codigo);

// Whether FUNCION has any employee whose CARGO is "ENTREGADOR".
bool haEntregador(TDM_NEW &dm);
// NOME of the delivery person or professional (CARGO "ENTREGADOR" or
// "PROFISSION") with that code; nullopt when none. Failures throw.
std::optional<QString> nomeDoEntregador(TDM_NEW &dm, const QString &codigo);

// "Avançar"'s check of the cashier fields: the employee's role must be a
// cashier's, the typed password its user's exactly, and the user must
// exist; the first that fails is the answer.
struct ConferenciaCaixa {
    enum class Resultado { Confere, NaoECaixa, SenhaNaoConfere, SemUsuario };
    Resultado resultado = Resultado::NaoECaixa;
    QString nomeFunc;  // CONSPW.NOMEFUNC once it confers
};
ConferenciaCaixa conferirCaixa(TDM_NEW &dm, const QString &codigo, const QString &senha);

// "Avançar"'s check of the seller password (outside supermarket mode).
struct SenhaVendedor {
    bool fechDavSecx = false;    // CONFTELA FECH_DAV_SECX "SIM"
    bool campoMostrado = false;  // the seller password field is shown
    bool temCaixa = false;       // a cashier code is given
    QString digitada;            // the seller password as typed
    QString digitarSenhaFunc;    // vDigitarSenhaFunc
    QString senhaFunc;           // vSenhaFunc, the entry password
};
// With FECH_DAV_SECX a cashier's password, or a cashier code, stands for
// the seller's; otherwise the seller's entry password is asked when no
// cashier code is given and the company asks for it. Failures throw.
bool senhaDoVendedorConfere(TDM_NEW &dm, const SenhaVendedor &s);

// The term ("Prazo") and cheque ("Cheque") parts of the payment split: each
// payment row's method name and value, nothing else.
struct PartesDoPagamento {
    text::Currency prazo;
    text::Currency cheque;
};
PartesDoPagamento somarPrazoECheque(const PaymentSplit &split);

// Whether the customer exists and is not deactivated (a term part needs
// one). Failures throw.
bool clienteAtivo(TDM_NEW &dm, const QString &codigo);

}  // namespace dav
