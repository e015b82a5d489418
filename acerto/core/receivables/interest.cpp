#include "acerto/core/receivables/interest.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/receivables/selectionsql.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"

#include <stdexcept>

namespace acerto {

Juros calcularJuros(text::Currency valor, const QDate &vencimento, const QDate &hoje, const Taxa &taxaDiaria)
{
    if (valor.isNegative()) return {valor, {}};
    const int64_t dias = vencimento.isValid() ? vencimento.daysTo(hoje) : 0;
    const text::Currency comJuros = valor * taxaDiaria.factor(dias);
    text::Currency juros = roundHalfAwayFromZero(comJuros - valor, 2);
    if (juros.isNegative()) juros = {};
    return {roundHalfAwayFromZero(dias > 0 ? comJuros : valor, 2), juros};
}

bool usableMonthlyRate(const Taxa &monthly)
{
    constexpr int kDaysInAYear = 365;
    if (monthly.isNegative()) return false;
    try {
        // Beyond the money type the product throws.
        static_cast<void>(kLargestDebt * monthly.dividedBy(30).factor(kDaysInAYear));
        return true;
    } catch (const std::overflow_error &) {
        return false;
    }
}

void CalJuros(TDM &dm, const Selecao &selecao, const Taxa &taxaDiaria, const QDate &hoje)
{
    const QString select = QStringLiteral("SELECT C.CONTLANC, C.VALOR, C.DATAVENC ") + deContas(selecao);
    fb::retryOnConflict(dm.IBDatabaseAcerto(), fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) {
        for (const fb::Row &row : fb::queryAll(tx, select, parametrosDe(selecao))) {
            const Juros juros = calcularJuros(row["VALOR"].asCurrency(), row["DATAVENC"].asDate(), hoje, taxaDiaria);
            fb::execute(tx, QStringLiteral("UPDATE CONTREC SET VALOR_JUROS = ?, JUROS = ? WHERE CONTLANC = ?"),
                        {juros.valorJuros, juros.juros, row["CONTLANC"]});
        }
    });
}

}  // namespace acerto
