#include "acerto/core/receivables/marking.h"

#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <exception>

namespace acerto {

namespace {


// The totals as numbers, to be added to and written back.
struct Somas {
    int cupons = 0;
    text::Currency semJuros;
    text::Currency comJuros;

    static Somas de(const TotaisMarcados &totais)
    {
        return {text::StrToInt(totais.cuponsSel), text::parseNumber(totais.debitoSJuros),
                text::parseNumber(totais.debitoCJuros)};
    }
    void somar(const shared::TextGrid &grid, int row, int sinal)
    {
        const text::Currency valor = text::parseNumber(grid.cell(coluna::kValor, row));
        const text::Currency valorJuros = text::parseNumber(grid.cell(coluna::kValorJuros, row));
        cupons += sinal;
        semJuros += sinal > 0 ? valor : -valor;
        comJuros += sinal > 0 ? valorJuros : -valorJuros;
    }
    TotaisMarcados textos() const
    {
        return {QString::number(cupons), text::moneyText(semJuros), text::moneyText(comJuros),
                text::moneyText(comJuros - semJuros)};
    }
};

QString textoDe(const std::exception &e) { return QString::fromUtf8(e.what()); }

bool comHistorico(const shared::TextGrid &grid) { return !grid.cell(coluna::kHistorico, 1).isEmpty(); }

// Ctrl+T goes down from the first row toggling the unmarked ones, moving on
// as Enter does; Ctrl+L goes up from the last toggling the marked ones.
Marcacao alternarTodas(shared::TextGrid &grid, const TotaisMarcados &totais, bool marcar)
{
    Marcacao result{totais, std::nullopt, std::nullopt};
    if (!comHistorico(grid)) return result;
    const int last = grid.rowCount() - 1;
    for (int step = 0; step < last; ++step) {
        const int row = marcar ? 1 + step : last - step;
        if (marcada(grid, row) == marcar) continue;
        result.linhaAtual = row;
        try {
            result.totais = MarcaDesmarca(grid, row, result.totais);
        } catch (const std::exception &e) {
            result.falha = textoDe(e);
            return result;
        }
        if (marcar && row < last) result.linhaAtual = row + 1;
    }
    return result;
}

}  // namespace

TotaisMarcados TotaisMarcados::zerados()
{
    const QString zero = QStringLiteral("0");
    return {zero, zero, zero, zero};
}

TotaisMarcados MarcaDesmarca(shared::TextGrid &grid, int row, const TotaisMarcados &totais)
{
    vCodFuncNota = grid.cell(coluna::kFunc, row);
    Somas somas = Somas::de(totais);
    const bool estava = marcada(grid, row);
    somas.somar(grid, row, estava ? -1 : 1);
    grid.setCell(coluna::kSel, row, estava ? QString() : kMarcada);
    return somas.textos();
}

Marcacao marcarTodas(shared::TextGrid &grid, const TotaisMarcados &totais)
{
    return alternarTodas(grid, totais, true);
}

Marcacao desmarcarTodas(shared::TextGrid &grid, const TotaisMarcados &totais)
{
    return alternarTodas(grid, totais, false);
}

Marcacao marcarVencidas(shared::TextGrid &grid, bool marcar, const QDate &hoje)
{
    Somas somas;
    Marcacao result{TotaisMarcados::zerados(), std::nullopt, std::nullopt};
    for (int row = 1; row < grid.rowCount(); ++row) {
        result.linhaAtual = row;
        try {
            grid.setCell(coluna::kSel, row, QString());
            grid.setCell(coluna::kItem, row, QString::number(row));
            if (marcar && text::StrToDate(grid.cell(coluna::kVencimento, row)) < hoje) {
                somas.somar(grid, row, 1);
                grid.setCell(coluna::kSel, row, kMarcada);
                result.totais = somas.textos();
            }
        } catch (const std::exception &e) {
            result.falha = textoDe(e);
            return result;
        }
    }
    return result;
}

}  // namespace acerto
