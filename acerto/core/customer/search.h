#pragma once
// The customer search of the main window: by customer code or name, by
// document number (CONTREC.NNOTA), or by agreement (CONVENIO) on its base
// date; the one found with its limit and open debt, and the selection of
// its receivables.

#include "acerto/core/receivables/selection.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace acerto {

class TDM;

enum class ModoBusca { Cliente, Documento, Convenio };

// One customer of the pick list.
struct ClienteDaLista {
    QString codigo;
    QString nome;
    text::Currency limite;  // CLIENTES.LimiteCompra
};

// The customer (or agreement) found.
struct ClienteEncontrado {
    QString codigo;
    QString nome;
    text::Currency limite;       // outside agreement mode
    text::Currency valorDevido;  // open debt: the VALOR of its open receivables
    Selecao selecao;             // its receivables

    text::Currency saldo() const { return limite - valorDevido; }
};

struct ResultadoBusca {
    enum class Tipo {
        ListaDeNomes,   // a name: the customers whose names start with it
        NenhumNome,     // a name that no customer's starts with
        Encontrado,
        NaoEncontrado,  // a code that is no customer's (or agreement's)
        SemDocumento,   // a document number that no open receivable carries
    };
    Tipo tipo = Tipo::NaoEncontrado;
    std::vector<ClienteDaLista> lista;
    ClienteEncontrado cliente;
};

// Searches `texto` in `modo`; in agreement mode the receivables are those
// due on `dataBase` (a "dd.mm.yyyy" text). A text that is not a whole
// number is a name, except in document mode. Failures throw.
ResultadoBusca buscarCliente(TDM &dm, ModoBusca modo, const QString &texto, const QString &dataBase);

// The statement that finds the customer of a document number, its one
// parameter: the lowest code among the open receivables that carry it.
QString sqlDonoDoDocumento();

// CONVENIO.DIAVENC of the agreement numbered `texto`; nullopt when there
// is none. Failures throw.
std::optional<int> diaVencConvenio(TDM &dm, const QString &texto);

// A customer picked from the list, with its open debt. Failures throw.
ClienteEncontrado clienteEscolhido(TDM &dm, const ClienteDaLista &escolhido);

}  // namespace acerto
