// The cheque tab's rules: generating the cheques and the checks of "Fechar".
#include "dav/core/sale/cheques.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/payment/equalsplit.h"

namespace dav {

namespace {

constexpr int kDiasEntreCheques = 30;

void escreverCheque(TextGrid &grid, int row, const QDate &vencimento, const QString &valor)
{
    grid.setCell(kColData, row, text::DateToStr(vencimento));
    grid.setCell(kColValor, row, valor);
}

}  // namespace

Geracao GeraParcelas_Cheque(TextGrid &grid, const QString &quantidade, text::Currency total, const QDate &hoje)
{
    Geracao geracao;
    if (umaParcela(quantidade)) {
        const QString valor = text::FormatFloat(shared::kParcelaMask, total);
        // Rows of an earlier proposal would be saved as cheques of their own.
        grid.setRowCount(2);
        escreverCheque(grid, 1, hoje.addDays(kDiasEntreCheques), valor);
        geracao.primeiraLinha = true;
        geracao.totalParcelas = valor;
        return geracao;
    }
    const std::optional<int> n = quantidadeDeParcelas(quantidade, total);
    if (!n) {
        geracao.mensagem = kQuantidadeInvalida;
        return geracao;
    }
    const QStringList valores = shared::equalSplit(total, *n);
    grid.setRowCount(*n + 1);
    for (int i = 1; i <= *n; ++i) escreverCheque(grid, i, hoje.addDays(i * kDiasEntreCheques), valores[i - 1]);
    geracao.primeiraLinha = true;
    geracao.totalParcelas = text::FormatFloat(shared::kParcelaMask, somaValores(grid));
    return geracao;
}

std::optional<Recusa> conferirCheques(const TextGrid &grid, const QString &totalCheques, const QString &totalParcelas)
{
    for (int row = 1; row < grid.rowCount(); ++row) {
        const QString data = grid.cell(kColData, row);
        if (!Validar_Data(data))
            return Recusa{Recusa::Caixa::Aviso, QStringLiteral("Data inválida ") + data + QStringLiteral(", verifique!")};
    }
    // The cheques held must be the cheque part the payment rows record.
    if (totalCheques != totalParcelas)
        return Recusa{Recusa::Caixa::AvisoComTitulo,
                      QStringLiteral("O Total das Parcelas diferente do Total do(s) Cheque(s), VERIFIQUE!")};
    return std::nullopt;
}

}  // namespace dav
