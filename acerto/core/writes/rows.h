#pragma once
// The rows of one settlement, each written in the settlement's transaction:
// the settlement record CONTREC_QUIT, the payment rows FORPGTO with their
// bank rows banc, the post-dated cheques CHEQUE_PRE, the settled copies
// NOTAS_PG, new receivables CONTREC (a rest, the instalments of a
// refinancing) and the deletes of the settled receivables. Failures throw.

#include "acerto/core/settlement/settlement.h"
#include "platform/fb/row.h"
#include "platform/fb/value.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <stdexcept>
#include <vector>

namespace fb {
class Transaction;
}

namespace acerto {

// A receivable that is gone, or no longer open, when the settlement reads it
// or deletes it: another station, or a stale grid, settled it already.
class ContaJaAcertada : public std::runtime_error {
public:
    explicit ContaJaAcertada(int contlanc);
    int contlanc() const { return contlanc_; }
    QString texto() const;

private:
    int contlanc_;
};

// A code typed or listed as text into an integer column: empty is no value,
// anything else must be a whole number (text::ConversionError otherwise).
fb::Value inteiroDe(const QString &codigo);

// What every row of one settlement shares.
struct Contexto {
    const Settlement &acerto;
    int numero;  // the settlement number
    QDate hoje;
    QTime agora;
};

// The settlement record; its columns differ per mode.
void inserirContrecQuit(fb::Transaction &tx, const Contexto &c);

// The marked receivable, read and locked until the commit, in a statement
// of its own; ContaJaAcertada when it is gone or not open.
fb::Row travarConta(fb::Transaction &tx, int contlanc);

// The settled copy of the receivable `origem` (as travarConta read it).
void inserirNotaPg(fb::Transaction &tx, const Contexto &c, const fb::Row &origem, int64_t contlanc);

// Deletes the settled receivable; ContaJaAcertada unless exactly one went.
void apagarConta(fb::Transaction &tx, int contlanc);

// A payment row (NCONTA only in mode Q).
void inserirForpgto(fb::Transaction &tx, const Contexto &c, const PagamentoAcerto &pagamento, int64_t nreg);

// The bank-reconciliation row of a payment row; nothing when the account is
// empty or 0. An account that is no number throws.
void inserirBanc(fb::Transaction &tx, const Contexto &c, const PagamentoAcerto &pagamento);

void inserirCheque(fb::Transaction &tx, const Contexto &c, const ChequeAcerto &cheque, int64_t codigo);

// A new receivable: the rest of a part payment, or one instalment of a refinancing.
struct NovaConta {
    fb::Value codFunc;
    fb::Value operacao;
    QString ntitulo;
    QDate vencimento;
    text::Currency valor;
    fb::Value nnota;
};
void inserirConta(fb::Transaction &tx, const Contexto &c, const NovaConta &conta);

}  // namespace acerto
