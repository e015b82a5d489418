#pragma once
// Process-wide state of the DAV program: the payment of the sale and the
// results the payment form leaves for its caller. Only the GUI thread
// touches these; resetState() (state.h) empties them.

#include "platform/text/currency.h"
#include "shared/core/payment/split.h"
#include "shared/core/pix/ultimacobranca.h"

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
    // Five entries a row, room for four payments, and a received "0" asks
    // for the amount to pay.
    static constexpr shared::payment::SplitShape kShape{5, 4, false};
    static constexpr int kEntriesPerRow = kShape.entriesPerRow;
    static constexpr int kMaxRows = kShape.maxRows;
    static constexpr int kClearedSize = 21;  // entries after the main form cleared the sale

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

// A percentage kept as the ratio of a value to a total (value / total x
// 100), so that taking it of the same total gives the value back exactly;
// a rounded percentage could be a cent off.
struct PercentRatio {
    text::Currency valor;
    text::Currency total;  // zero: no percentage

    bool isPositive() const;
    // The percentage of `base`: valor x base / total, four decimals.
    text::Currency of(text::Currency base) const;
    // The percentage written "###0.000000" (a decimal comma, six decimals,
    // the last rounded half away from zero).
    QString text6() const;

    bool operator==(const PercentRatio &) const = default;
};

extern PaymentSplit vFormasPagto;
extern text::Currency vValorRecebido;
extern text::Currency vValorTroco;
extern text::Currency vValorDescAcresc;
extern text::Currency vValorContrec;
// The sale's amount on credit: 0 as the closing step starts, the term part
// of the split once summed; the screen reset keeps it for the receipt that
// prints after it.
extern text::Currency vValorPrazo;
// The percentage last derived from a typed surcharge or discount value.
extern PercentRatio vPercCalculado;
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
