#include "acerto/core/settlement/amounts.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/equalsplit.h"

namespace acerto {

using text::Currency;

namespace {

const QString kMascaraAjuste = QStringLiteral("###,##0.00");
const QString kMascaraPercentual = QStringLiteral("##,##0.00");

QString formatar(const QString &mascara, Currency valor)
{
    return text::FormatFloat(mascara, valor);
}

}  // namespace

Currency TBRound(text::Int128 numerator, text::Int128 denominator, int Decimals)
{
    const text::Int128 scaled = text::mulExact(numerator, text::pow10(Decimals));
    return Currency::fromScaled(text::divRoundHalfAwayFromZero(scaled, denominator), Decimals);
}

// --- Tab Q ------------------------------------------------------------------------

QString Percentual::texto() const
{
    const int64_t absoluto = milionesimos < 0 ? -milionesimos : milionesimos;
    const QString inteiro = text::FormatFloat(QStringLiteral("###,##0"), absoluto / 1000000);
    const QString fracao = QStringLiteral("%1").arg(absoluto % 1000000, 6, 10, QLatin1Char('0'));
    return (milionesimos < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + fracao;
}

Percentual CalculaPercentual(Currency total, Currency recebido)
{
    if (total <= Currency()) return {};
    constexpr int kMillionthsOfAPercent = 100 * 1000000;
    return {text::divRoundHalfAwayFromZero(text::Int128((recebido - total).abs().raw()) * kMillionthsOfAPercent,
                                           total.raw())};
}

Currency percentualDesconto(Currency total, Currency recebido)
{
    if (total <= Currency()) return {};
    return TBRound(text::Int128((total - recebido).raw()) * 100, total.raw(), Currency::kDecimals);
}

bool excedeLimite(Currency percentual, Currency descFuncion)
{
    return percentual > descFuncion + Currency::fromRaw(200);
}

AjusteQ AplicaPercentual(const AjusteQ &atual, Currency porcent, Currency total)
{
    AjusteQ ajuste = atual;
    // The amount to four decimals from the exact product, then shown with two.
    const Currency valor = Currency::fromRaw(
        text::divRoundHalfEven(text::Int128(porcent.raw()) * total.raw(), 100 * Currency::kScale));
    ajuste.vlrPorcent = formatar(kMascaraPercentual, valor);
    ajuste.porcent = formatar(kMascaraPercentual, porcent);
    // The received amount follows the adjustment as it is shown, in cents.
    const Currency mostrado = text::tryParseNumber(ajuste.vlrPorcent).value_or(Currency());
    if (ajuste.acresDesc == QLatin1String("A")) {
        ajuste.recebido = formatar(kMascaraPercentual, total + mostrado);
        ajuste.vlrAcres = ajuste.vlrPorcent;
    } else if (ajuste.acresDesc == QLatin1String("D")) {
        ajuste.recebido = formatar(kMascaraPercentual, total - mostrado);
        ajuste.vlrDesc = ajuste.vlrPorcent;
    }
    return ajuste;
}

AjusteQ ajusteDoRecebido(const AjusteQ &atual, Currency total, Currency recebido)
{
    AjusteQ ajuste = atual;
    ajuste.porcent = CalculaPercentual(total, recebido).texto();
    if (recebido > total) {
        ajuste.acresDesc = QStringLiteral("A");
        ajuste.vlrAcres = formatar(kMascaraAjuste, recebido - total);
        ajuste.vlrDesc = QStringLiteral("0");
    } else if (total > recebido) {
        ajuste.acresDesc = QStringLiteral("D");
        ajuste.vlrDesc = formatar(kMascaraAjuste, total - recebido);
        ajuste.vlrAcres = QStringLiteral("0");
    }
    return ajuste;
}

AjusteQ ajusteAoSair(const AjusteQ &atual, Currency total, Currency recebido)
{
    AjusteQ zerado = atual;
    zerado.vlrAcres = QStringLiteral("0");
    zerado.vlrDesc = QStringLiteral("0");
    return ajusteDoRecebido(zerado, total, recebido);
}

AjusteQ fechaAjuste(const AjusteQ &atual, Currency total, std::optional<Currency> recebido)
{
    AjusteQ ajuste = atual;
    Currency diferenca;
    if (recebido && ajuste.acresDesc == QLatin1String("A")) diferenca = *recebido - total;
    else if (recebido && ajuste.acresDesc == QLatin1String("D")) diferenca = total - *recebido;
    if (diferenca.isZero()) {
        const QString zero = QStringLiteral("0,00");
        ajuste.vlrAcres = ajuste.vlrDesc = ajuste.vlrPorcent = ajuste.porcent = zero;
    } else if (ajuste.acresDesc == QLatin1String("A")) {
        ajuste.vlrAcres = ajuste.vlrPorcent = formatar(kMascaraAjuste, diferenca);
    } else {
        ajuste.vlrDesc = ajuste.vlrPorcent = formatar(kMascaraAjuste, diferenca);
    }
    return ajuste;
}

// --- Tab D ------------------------------------------------------------------------

Currency RestanteD(Currency totalNotas, Currency totalComJuros, const QString &restComJuros, Currency recebido)
{
    const Currency base = restComJuros == QLatin1String("SIM") ? totalComJuros : totalNotas;
    // A credit is reduced by what is paid out.
    return base > Currency() ? base - recebido : base + recebido;
}

// --- Tab F ------------------------------------------------------------------------

Currency Reajuste(Currency valor, Currency porcent)
{
    // porcent / 100 x valor in units is their raw product over 10^10, rounded once.
    const text::Int128 exato = text::Int128(porcent.raw()) * valor.raw();
    return valor + TBRound(exato, 100 * text::Int128(Currency::kScale) * Currency::kScale, 2);
}

std::vector<ParcelaGrade> GeraParcelas(Currency total, int n, int diasPrimeiro, const QDate &hoje)
{
    const QStringList valores = shared::equalSplit(total, n);
    std::vector<ParcelaGrade> parcelas;
    parcelas.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const QDate vencimento = hoje.addDays(i == 1 ? diasPrimeiro : 30 * i);
        parcelas.push_back({text::DateToStr(vencimento),
                            formatar(shared::kParcelaMask, text::StrToCurr(valores[i - 1]))});
    }
    return parcelas;
}

std::vector<ParcelaGrade> GeraParcelas_Cheque(Currency valor, int quantidade, const QDate &hoje)
{
    const QStringList valores = shared::equalSplit(valor, quantidade);
    std::vector<ParcelaGrade> cheques;
    for (int i = 1; i <= quantidade; ++i) cheques.push_back({text::DateToStr(hoje.addDays(30 * i)), valores[i - 1]});
    return cheques;
}

std::optional<Currency> somaParcelas(const std::vector<ParcelaGrade> &parcelas)
{
    Currency soma;
    for (const ParcelaGrade &parcela : parcelas) {
        if (parcela.valor.trimmed().isEmpty()) continue;
        const std::optional<Currency> valor = text::tryParseNumber(parcela.valor);
        if (!valor) return std::nullopt;
        soma += *valor;
    }
    return soma;
}

bool ValidarData(const std::vector<ParcelaGrade> &parcelas, int n, Currency total)
{
    if (n < 1 || static_cast<int>(parcelas.size()) != n) return false;
    for (const ParcelaGrade &parcela : parcelas) {
        if (!text::tryStrToDate(parcela.vencimento) || !text::tryParseNumber(parcela.valor)) return false;
    }
    return somaParcelas(parcelas) == total;
}

}  // namespace acerto
