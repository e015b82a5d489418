#pragma once
// The customers of the sale: the CLIENTES searches of the header, the
// closing tab and the status screen, the colour class of a customer's
// receivables, and the sector of a locality.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// Busca_Contrec: the customer's earliest CONTREC due date against today.
enum class ClasseContrec {
    VenceHoje = 0,  // the earliest receivable falls due today
    Vencida = 1,    // ... fell due before today
    AVencer = 2,    // ... falls due after today
    SemNotas = 3,   // no receivable at all
};

// The CLIENTES row as the screens show it. Texts as stored (NULL reads
// empty). A list search fills only the list's columns and the colour class.
struct Cliente {
    int codigo = 0;
    QString nome, razSocial, perfil, telefone, endereco, bairro, cidade, estado, cep, cpf;
    QString bloquear;  // "VIP", "BLOQUEADO", "SPC", "NORMAL" ...
    QString codLocal;  // empty when none
    QString obs, obs1, obs2, obs3, obsBloq;
    QDate dataCadastro, dataCompra;  // null when not set
    QString desativar;               // "SIM": deactivated
    std::optional<text::Currency> limiteCompra;
    ClasseContrec classe = ClasseContrec::SemNotas;
};

// Which deactivation marks a search lets through.
enum class FiltroAtivo {
    ForaSim,   // DESATIVAR other than "SIM", or NULL
    SoNao,     // DESATIVAR "NAO", or NULL
    Qualquer,  // every customer
};

struct BuscaCliente {
    enum class Tipo {
        Codigo,            // CODIGO equals the number in `texto`
        NomeContendo,      // NOME or RAZSOCIAL contains `texto` upper-cased
        NomeIniciando,     // NOME starts with `texto` upper-cased
        RazaoIniciando,    // RAZSOCIAL starts with `texto` upper-cased
        Cpf,               // CPF equals `texto`
    };
    Tipo tipo = Tipo::Codigo;
    QString texto;
    FiltroAtivo filtro = FiltroAtivo::ForaSim;
    // For the customer list: only the columns it shows (CODIGO, NOME,
    // RAZSOCIAL, TELEFONE, CPF, ENDERECO) with BLOQUEAR and each hit's
    // colour class, worked out inside the one query. A hit's other columns
    // are read when it is picked.
    bool lista = false;
};

// The customers found, ordered by the searched name column (NOME, or
// RAZSOCIAL for RazaoIniciando) and then by code. A code search whose text
// is no whole number throws text::ConversionError; database failures throw.
std::vector<Cliente> buscarClientes(TDM_NEW &dm, const BuscaCliente &busca);

// Busca_Contrec: the class of the customer's earliest CONTREC.DATAVENC,
// today from the program's clock. A receivable without a due date counts as
// fallen due long ago. Failures throw.
ClasseContrec classeContrec(const std::optional<QDate> &primeiroVencimento, const QDate &hoje);
int Busca_Contrec(TDM_NEW &dm, const QString &codcli);

// How a row of the customer list is drawn.
enum class CorCliente {
    Vermelho,  // blocked, or a receivable fell due
    Laranja,   // the earliest receivable falls due after today
    Preto,     // no receivable
    Padrao,    // the grid's own drawing
};
CorCliente corDaLinha(const QString &bloquear, ClasseContrec classe);

// LOCAL.CODSETOR of the locality `codLocal`, empty when there is no such
// row or it has no sector. Failures throw.
QString setorDoLocal(TDM_NEW &dm, const QString &codLocal);

// A stored date as the screens show it: dd/mm/yyyy, empty when null.
QString textoData(const QDate &data);
// A stored amount as a field shows it: shortest decimal form, empty when null.
QString textoValor(const std::optional<text::Currency> &valor);

}  // namespace dav
