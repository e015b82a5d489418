#pragma once
// The rules of a payment split that the payment forms of DAV and Acerto
// share: reading and summing the values of the payment rows, when the split
// may be confirmed, the received amount and its change, and packing the
// rows into the program's list of short texts. The forms differ in the
// width of a row, the number of payments and how they read a received "0";
// each passes its own SplitShape.

#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shared::payment {

struct SplitShape {
    int entriesPerRow = 5;   // grid columns copied per payment row
    int maxRows = 4;         // payments the list has room for
    // A received "0" is an amount handed over (its change is computed)
    // rather than a request to take the amount to pay.
    bool receivedZeroIsAmount = false;

    // Entries of a confirmed list: the payments and two trailing empty rows.
    int capacity() const { return entriesPerRow * (maxRows + 2); }
};

// The payment rows of the grid in order (the header and the trailing empty
// row left out); each row's cells column 0 first. Column 2 is the value.
using PaymentRows = std::vector<QStringList>;

inline constexpr int kValueColumn = 2;
inline constexpr int kMaxEntryLength = 255;

// An amount the form shows: "###0.00", decimal comma, no grouping.
QString formatValue(text::Currency value);

// The sum of the values of the rows, empty values skipped.
text::Currency SomaPagamentos(const PaymentRows &rows);

struct SplitTotals {
    QString totalParcial;  // the sum, "###0.00"
    QString restante;      // amount to pay less the sum, "###0.00"
    bool confirmEnabled = false;
};
// Confirm opens only when the sum as shown equals the amount to pay
// exactly: a cent short or over keeps it shut.
SplitTotals totalsFor(const PaymentRows &rows, text::Currency amountToPay);

// The value a row takes when none was typed: what is still to pay, or the
// whole amount while nothing remains shown ("0,00").
QString valueOrRest(const QString &typed, const QString &restante, const QString &amountToPay);

// The list has no room for another payment.
bool rowLimitReached(const PaymentRows &rows, const SplitShape &shape);
QString rowLimitMessage(const SplitShape &shape);

// Enter in the received field.
struct ReceivedOutcome {
    enum class Kind {
        Nothing,     // empty text: nothing changes
        CopyAmount,  // the amount to pay goes into the received field
        Change,      // `troco` is the change ("###0.00", negative when short)
    };
    Kind kind = Kind::Nothing;
    QString troco;
};
ReceivedOutcome receivedEntered(const QString &received, const QString &amountToPay, const SplitShape &shape);

// The confirmed list: capacity() entries holding the rows from the first
// entry on, `entriesPerRow` cells each (missing cells empty, longer texts
// cut to 255 characters), every later entry empty. More rows than the
// shape allows throw std::length_error: the list has no room for them.
QStringList packRows(const PaymentRows &rows, const SplitShape &shape);

}  // namespace shared::payment
