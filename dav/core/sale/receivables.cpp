// The instalment tab's rules: generating the instalments, the due-date
// checks, the value column and the checks of "Fechar".
#include "dav/core/sale/receivables.h"

#include "dav/core/sale/receivablesrows.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/equalsplit.h"

namespace dav {

namespace {

constexpr int kDiasPadrao = 30;

// The due date `calculada` moved to the default day `dia` of its month (as
// the text the seller would read), or kept when no day is given; nullopt
// when that day does not exist in the month.
std::optional<QDate> noDiaPadrao(const QString &dia, const QDate &calculada, QString &texto)
{
    texto = text::DateToStr(calculada);
    if (dia.isEmpty()) return calculada;
    texto = dia + QLatin1Char('/') + text::FormatDateTime(QStringLiteral("mm/yyyy"), calculada);
    return text::tryStrToDate(texto);
}

void escreverLinha(TextGrid &grid, int row, const QString &dias, const QDate &vencimento, const QString &valor)
{
    grid.setCell(kColDias, row, dias);
    grid.setCell(kColData, row, text::DateToStr(vencimento));
    grid.setCell(kColValor, row, valor);
}

}  // namespace

const QString kQuantidadeInvalida = QStringLiteral("Quantidade inválida, VERIFIQUE!");

bool umaParcela(const QString &quantidade) { return quantidade.trimmed() == QLatin1String("1"); }

std::optional<int> quantidadeDeParcelas(const QString &quantidade, text::Currency total)
{
    const std::optional<int> n = text::tryStrToInt(quantidade);
    if (!n || !shared::splitsInto(total, *n)) return std::nullopt;
    return n;
}

Geracao GeraParcelas(TextGrid &grid, const PedidoParcelas &pedido)
{
    Geracao geracao;
    const QString dia = pedido.diaPadrao.trimmed();
    if (!dia.isEmpty() && !text::tryStrToInt(dia)) {
        geracao.mensagem = QStringLiteral("Dia não é válido, VERIFIQUE!");
        return geracao;
    }
    const int diasPrazo = pedido.diasPrazo == 0 ? kDiasPadrao : pedido.diasPrazo;
    QString texto;

    if (umaParcela(pedido.quantidade)) {
        const std::optional<QDate> vencimento = noDiaPadrao(dia, pedido.hoje.addDays(kDiasPadrao), texto);
        if (!vencimento) {
            geracao.mensagem = QStringLiteral("Data não é válida, VERIFIQUE!");
            return geracao;
        }
        const QString valor = text::FormatFloat(shared::kParcelaMask, pedido.total);
        grid.setRowCount(2);
        escreverLinha(grid, 1, QString::number(diasPrazo), *vencimento, valor);
        geracao.primeiraLinha = true;
        geracao.totalParcelas = valor;
        return geracao;
    }

    const std::optional<int> quantidade = quantidadeDeParcelas(pedido.quantidade, pedido.total);
    if (!quantidade) {
        geracao.mensagem = kQuantidadeInvalida;
        return geracao;
    }
    const QStringList valores = shared::equalSplit(pedido.total, *quantidade);
    grid.setRowCount(*quantidade + 1);
    for (int i = 1; i <= *quantidade; ++i) {
        const std::optional<QDate> vencimento = noDiaPadrao(dia, pedido.hoje.addDays(i * diasPrazo), texto);
        if (!vencimento) {
            geracao.mensagem = QStringLiteral("Data ") + texto + QStringLiteral(" não é válida, VERIFIQUE!");
            return geracao;
        }
        escreverLinha(grid, i, QString::number(pedido.hoje.daysTo(*vencimento)), *vencimento, valores[i - 1]);
        geracao.primeiraLinha = true;
    }
    geracao.totalParcelas = text::FormatFloat(shared::kParcelaMask, somaValores(grid));
    return geracao;
}

QDate vencimentoEmDias(const QString &dias, const QDate &hoje) { return hoje.addDays(text::StrToInt(dias.trimmed())); }

bool Validar_Data(const QString &data) { return text::tryStrToDate(data).has_value(); }

bool Validar_DataNaoPassada(const QString &data, const QDate &hoje)
{
    const std::optional<QDate> date = text::tryStrToDate(data);
    return date && *date >= hoje;
}

bool Validar_DataVenc_repetida(const TextGrid &grid, const QString &data)
{
    int vezes = 0;
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.cell(kColData, row) == data) ++vezes;
    }
    return vezes <= 1;
}

text::Currency somaValores(const TextGrid &grid)
{
    text::Currency soma;
    for (int row = 1; row < grid.rowCount(); ++row) soma += text::parseNumberOrZero(grid.cell(kColValor, row));
    return soma;
}

bool TotaisDaAba::diferente() const { return diferenca != QLatin1String("0,00"); }

TotaisDaAba gravarValor(TextGrid &grid, int row, const QString &valor, text::Currency total)
{
    // A blank currency box reads as zero.
    const QString digitado = QString(valor).replace(QLatin1Char('.'), QLatin1Char(',')).trimmed();
    const text::Currency value = digitado.isEmpty() ? text::Currency{} : text::StrToCurr(digitado);
    grid.setCell(kColValor, row, text::FormatFloat(shared::kParcelaMask, value));
    const text::Currency soma = somaValores(grid);
    return {text::FormatFloat(shared::kParcelaMask, soma), text::FormatFloat(shared::kParcelaMask, total - soma)};
}

std::optional<Recusa> conferirParcelas(const TextGrid &grid, const QDate &hoje, const QString &totalAPrazo,
                                       const QString &totalParcelas)
{
    for (int row = 1; row < grid.rowCount(); ++row) {
        const QString data = grid.cell(kColData, row);
        if (!Validar_DataVenc_repetida(grid, data))
            return Recusa{Recusa::Caixa::Aviso, QStringLiteral("Data Venc. repetida  ") + data +
                                                    QStringLiteral(", VERIFIQUE!")};
        if (!Validar_DataNaoPassada(data, hoje))
            return Recusa{Recusa::Caixa::Aviso, QStringLiteral("Data Venc. menor data do dia  ") + data +
                                                    QStringLiteral(", VERIFIQUE!")};
    }
    if (totalAPrazo != totalParcelas)
        return Recusa{Recusa::Caixa::AvisoComTitulo,
                      QStringLiteral("O Total das Parcelas diferente do Total do Aprazo, VERIFIQUE!")};
    return std::nullopt;
}

}  // namespace dav
