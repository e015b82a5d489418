#pragma once
// The loyalty card: two cards of ten stamps per customer, one
// CARTAO_FIDELIDADE row each (stamps "-1" given, "0" not), with the customer
// search of its dialog and the card titles of the company.

#include <QString>

#include <array>
#include <vector>

namespace dav {

class TDM_NEW;

// A customer of the dialog's list.
struct ClienteCartao {
    int codigo = 0;
    QString nome;
    QString telefone;
    QString endereco;
    QString cpf;
};

// The active customers (DESATIVAR not "SIM") found by `busca`: starting with
// a digit, the one whose CODIGO it is (a text that is no whole number throws
// text::ConversionError); otherwise those whose NOME begins with it, by name.
std::vector<ClienteCartao> buscarClientesCartao(TDM_NEW &dm, const QString &busca);

// The twenty stamps: 0..9 the first card (MARCAR1_1..MARCAR1_10), 10..19 the
// second (MARCAR2_1..MARCAR2_10); true for a stamp given.
constexpr int kCarimbos = 20;
using CarimbosCartao = std::array<bool, kCarimbos>;

// The customer's stamps; none given when the customer has no card yet.
CarimbosCartao lerCartao(TDM_NEW &dm, int codCli);

// EMPRESA.DESC_CARTAO_FIDEL1 and DESC_CARTAO_FIDEL2.
struct TitulosCartao {
    QString titulo1;
    QString titulo2;
};
TitulosCartao lerTitulosCartao(TDM_NEW &dm);

// Saves the stamps: the customer's row is updated, or created with the
// titles and ID one above the highest (drawn again when another desk took
// it meanwhile). The titles of an existing row stay as they were.
void gravarCartao(TDM_NEW &dm, int codCli, const TitulosCartao &titulos, const CarimbosCartao &carimbos);

}  // namespace dav
