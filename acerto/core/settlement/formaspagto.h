#pragma once
// What the settlement's payment split reads: the payment methods offered,
// the conditions of a method and the bank accounts.

#include "shared/core/pix/configpix.h"

#include <QString>

#include <optional>
#include <vector>

namespace acerto {

class TDM;

struct FormaPagto {
    QString id;         // CONTROLE.ID
    QString descricao;  // CONTROLE.DESCRICAO
};

// The active methods (ATIVO "SIM"), by ID, or by name descending when
// `porDescricao` (CONFTELA COND_DAV_PRAZO "SIM"); without "Prazo" when
// `semPrazo` (CONFTELA DES_AC_PRAZ "SIM"). Failures throw.
std::vector<FormaPagto> lerFormasPagto(TDM &dm, bool porDescricao, bool semPrazo);

struct CondicaoPagto {
    QString id;         // FORM_CODICAO.ID
    QString descricao;  // FORM_CODICAO.DESCRICAO
};

// The conditions of the method `idControle`; method "3" offers only its
// condition named BOLETO. Failures throw.
std::vector<CondicaoPagto> lerCondicoes(TDM &dm, const QString &idControle);

struct ContaBanco {
    QString codigo, banco, nome, conta;
};

// Every bank account (CONTA), by code. Failures throw.
std::vector<ContaBanco> lerContas(TDM &dm);
// The bank of the account `codigo`; nullopt when there is none or the code
// is not a number. Failures throw.
std::optional<QString> bancoDaConta(TDM &dm, const QString &codigo);

// What the PIX form reads at each opening: the company's name and the PIX
// settings. Failures throw.
shared::DadosPix lerDadosPix(TDM &dm);

}  // namespace acerto
