#pragma once
// The settlement program's writes of a settlement (modes Q, D and F) and its
// cash-desk posting, as the settlement form calls them.
//
// One settlement is one database transaction (read committed, waiting on a
// locked row up to a time-out): the settlement record, its payment, bank
// and cheque rows, new receivables, the settled copies, the deletes and
// the cash-desk posting, committed once after the last row and rolled back
// whole at the first failing step. The numbers and keys it needs are drawn
// before, together in one short transaction of their own, and kept when the
// transaction runs again.
// Each marked receivable is read with a lock and must still be open: one
// settled meanwhile by another station refuses the settlement. Another
// station's update of the same rows (its interest run) makes the whole
// transaction run again, a bounded number of times.

#include "acerto/core/settlement/settlement.h"

namespace acerto {

class TDM;

class GravacaoAcerto final : public SettlementWrites {
public:
    explicit GravacaoAcerto(TDM &dm) : dm_(dm) {}

    void SetarGeradorContrec() override;
    // Raised to the highest settled copy, never set back.
    void SetarGeradorNotasPg() override;
    // A column it could not add keeps every later settlement from being
    // written until a new probe adds it.
    void Verificador_de_Campos() override;

    RespostaAcerto ConfirmaQuitar(const Settlement &acerto) override;
    RespostaAcerto ConfirmaDeuPorConta(const Settlement &acerto) override;
    RespostaAcerto ConfirmaFinanciamento(const Settlement &acerto) override;

private:
    // The probe's columns are there (probing again when they were not).
    bool colunasProntas();
    RespostaAcerto gravar(const Settlement &acerto);

    TDM &dm_;
    bool colunasFaltando_ = false;
};

}  // namespace acerto
