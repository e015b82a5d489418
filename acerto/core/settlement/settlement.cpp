#include "acerto/core/settlement/settlement.h"

namespace acerto {

text::Currency BuscaVlrPagto(const std::vector<PagamentoAcerto> &pagamentos, const QString &FormaPagto)
{
    const QString procurada = FormaPagto.toUpper();
    text::Currency soma;
    for (const PagamentoAcerto &p : pagamentos)
        if (p.condicao.toUpper() == procurada || p.formaPagto.toUpper() == procurada) soma += p.valor;
    return soma;
}

namespace {
std::unique_ptr<SettlementWrites> &escritas()
{
    static std::unique_ptr<SettlementWrites> instalada;
    return instalada;
}
}  // namespace

SettlementWrites *escritasAcerto() { return escritas().get(); }

void instalarEscritasAcerto(std::unique_ptr<SettlementWrites> nova) { escritas() = std::move(nova); }

}  // namespace acerto
