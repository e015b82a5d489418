#pragma once
// Process-wide state of the DAV program: the payment of the sale and the
// results the payment form leaves for its caller. Only the GUI thread
// touches these; resetState() (state.h) empties them.

#include "platform/text/currency.h"
#include "shared/pix/ultimacobranca.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dav {

// One row of the payment split: the five entries it occupies, in order.
struct PaymentRow {
    QString idControle;     // payment-method id (CONTROLE.ID)
    QString descricao;      // payment-method name ("Dinheiro", "Prazo", "PIX")
    QString valor;          // the value with two decimals and a decimal comma
    QString idCondicao;     // payment-condition id (FORM_CODICAO.ID), "0" when none
    QString descCondicao;   // payment-condition description

    bool operator==(const PaymentRow &) const = default;
};

// The payment split `vFormasPagto`: a list of short texts in which payment
// row k occupies the five entries 5(k-1) .. 5(k-1)+4. The payments end at
// the first group without a method id; the other entries of a payment may
// be empty (no condition is chosen while conditions are off).
class PaymentSplit {
public:
    static constexpr int kEntriesPerRow = 5;
    static constexpr int kMaxRows = 4;       // the payment form's six grid rows less its two trailing empty ones
    static constexpr int kCapacity = 30;     // entries after the payment form confirmed
    static constexpr int kClearedSize = 21;  // entries after the main form cleared the sale
    static constexpr int kMaxEntryLength = 255;

    PaymentSplit() = default;

    // The main form's reset: 21 entries, all empty.
    void clear();
    // The payment form's confirmation: 30 entries holding `rows` from the
    // first entry on, the rest empty. More than four rows throw
    // std::length_error and leave the split as it was; entries longer than
    // 255 characters are cut.
    void setRows(const std::vector<PaymentRow> &rows);

    int size() const { return static_cast<int>(entries_.size()); }
    // Entry `index`, or empty beyond the end of the list.
    QString entry(int index) const;
    const QStringList &entries() const { return entries_; }
    // The payment rows: the groups of five up to the first one whose method
    // id is empty.
    std::vector<PaymentRow> rows() const;

private:
    QStringList entries_;
};

extern PaymentSplit vFormasPagto;
extern text::Currency vValorRecebido;
extern text::Currency vValorTroco;
extern text::Currency vValorDescAcresc;
extern text::Currency vValorContrec;
extern QString vCancelouPagto;     // "S" when the payment form was cancelled
extern int vValorPagtoDigitado;
extern QString vValorPix;
extern QString vPixPago;           // "N" / "S"
extern QString vOrigemTroca;       // "troca" while the exchange dialog uses the payment form
extern QString vValorAPagar;       // the amount to pay its opener gives the payment form (EditVlrRecebido)
extern QString vPosicaoQRCodePix;  // "0" left, "1" right
// The sale's last PIX charge not known paid or removed; cleared with the
// sale, so that a new sale never takes over an old charge.
extern shared::UltimaCobrancaPix vUltimaCobrancaPix;
extern QString vDescrControle;     // payment-method name of the payment group being written
extern text::Currency vSomaPrazo;
extern text::Currency vSomaCheque;
extern int vNRegParcela;

}  // namespace dav
