#pragma once
// The amounts of the settlement tabs: the adjustment of a settlement in full
// (tab Q), the rest of a part payment (tab D), the readjusted value and the
// instalments of a refinancing (tab F), and the check of the instalment grid.
// Fields are texts as shown; these rules take their money and answer the
// texts to show.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace acerto {

// TBRound: the exact value numerator / denominator (in units) rounded once,
// halves away from zero, to `Decimals` places (0..4); std::overflow_error
// when that is beyond the money type.
text::Currency TBRound(text::Int128 numerator, text::Int128 denominator, int Decimals);

// --- Tab Q: adjustment --------------------------------------------------------

// A percentage kept to millionths: what the percentage field shows after an
// amount was typed.
struct Percentual {
    int64_t milionesimos = 0;
    // "###,##0.000000"
    QString texto() const;
};

// How far `recebido` is from `total`, in percent of the total: 0 for a total
// of zero or below; (recebido - total) / total x 100 when at least the total
// was received, else (total - recebido) / total x 100.
Percentual CalculaPercentual(text::Currency total, text::Currency recebido);

// (total - recebido) / total x 100 to four decimals through TBRound (the
// split's discount check); 0 when the total is not above zero.
text::Currency percentualDesconto(text::Currency total, text::Currency recebido);

// Whether a discount percentage passes the employee's limit: above
// DESC_FUNCION + 0,02.
bool excedeLimite(text::Currency percentual, text::Currency descFuncion);

// The texts of tab Q's adjustment fields.
struct AjusteQ {
    QString acresDesc;  // EditQAcresDesc
    QString porcent;    // EditQPorcent
    QString vlrPorcent; // EditQVlrPorcent
    QString recebido;   // EditQVlrRecebido
    QString vlrAcres;   // EditQVlrAcres
    QString vlrDesc;    // EditQVlrDesc
};

// The percentage typed for kind "A" (addition) or "D" (discount) applied to
// the total: the exact amount rounded once to four decimals (halves to
// even), then the received amount from the amount as shown. `atual` gives
// the fields the rule leaves alone.
AjusteQ AplicaPercentual(const AjusteQ &atual, text::Currency porcent, text::Currency total);

// A received amount typed: the percentage it makes, and the kind and amount
// of the adjustment ("A" above the total, "D" below; equal leaves both).
AjusteQ ajusteDoRecebido(const AjusteQ &atual, text::Currency total, text::Currency recebido);

// Leaving the received amount: as ajusteDoRecebido, the two amounts first
// set to "0".
AjusteQ ajusteAoSair(const AjusteQ &atual, text::Currency total, text::Currency recebido);
// Then, unless the supervisor is asked: the adjustment of the kind shown
// ("A" received - total, "D" total - received) into its amount and the
// percentage's amount; none (a blank received amount, or another kind)
// shows "0,00" in the four adjustment fields.
AjusteQ fechaAjuste(const AjusteQ &atual, text::Currency total, std::optional<text::Currency> recebido);

// --- Tab D: the rest -----------------------------------------------------------

// The rest of a part payment from the total chosen ("SIM": with interest,
// else without): a debt less the amount received, a credit plus it.
text::Currency RestanteD(text::Currency totalNotas, text::Currency totalComJuros, const QString &restComJuros,
                         text::Currency recebido);

// --- Tab F: refinancing ------------------------------------------------------------

// The debt readjusted by `porcent` percent (the exact readjustment rounded
// to cents once, halves away from zero).
text::Currency Reajuste(text::Currency valor, text::Currency porcent);

struct ParcelaGrade {
    QString vencimento;  // dd/MM/yyyy
    QString valor;       // "####0.00"
};

// The N instalments of `total` as shared::equalSplit splits it, shown
// "####0.00": rows 1..N-1 total/N as shown (cut to cents where that would
// leave the last below a cent), the last what they leave, so that the rows
// add up to the total; row 1 due `diasPrimeiro` days after `hoje`, row
// i >= 2 after 30 x i days. A count that does not split the total
// (shared::splitsInto) throws std::invalid_argument.
std::vector<ParcelaGrade> GeraParcelas(text::Currency total, int n, int diasPrimeiro, const QDate &hoje);

// The sum of the instalment values (empty cells skipped); nullopt when a
// value does not read.
std::optional<text::Currency> somaParcelas(const std::vector<ParcelaGrade> &parcelas);

// Whether the grid is the refinancing the settlement records: exactly `n`
// rows, every date and value readable, the values summing to `total`.
bool ValidarData(const std::vector<ParcelaGrade> &parcelas, int n, text::Currency total);

// --- Cheque instalments ---------------------------------------------------------------

// `quantidade` cheques of `valor`, row i due 30 x i days after `hoje`, as
// shared::equalSplit splits it: each valor / quantidade shown "####0.00",
// the last moved so that the rows show the amount (in its shortest form when
// moved). A count that does not split the amount throws
// std::invalid_argument.
std::vector<ParcelaGrade> GeraParcelas_Cheque(text::Currency valor, int quantidade, const QDate &hoje);

}  // namespace acerto
