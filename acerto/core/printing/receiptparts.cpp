#include "acerto/core/printing/receiptparts.h"

#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"

namespace acerto {

QString centrado(const QString &texto, int largura)
{
    return shared::CentralizaTexto(texto, largura, QLatin1Char(' '));
}

QString aDireita(const QString &texto, int largura)
{
    return shared::PreencheCopiaEsquerda(texto, largura, QLatin1Char(' '));
}

QString valorEm10(const QString &mascara, text::Currency valor)
{
    return aDireita(text::FormatFloat(mascara, valor), 10);
}

QString valorEm10(text::Currency valor)
{
    return valorEm10(text::kMoneyPattern, valor);
}

QString lugarDaEmpresa(const EmpresaRecibo &empresa)
{
    return empresa.bairro + QStringLiteral(", ") + empresa.cidade + QStringLiteral(", ") + empresa.estado;
}

std::vector<LinhaPagamento> linhasPagamento(const PagamentosRecibo &pagamentos)
{
    std::vector<LinhaPagamento> linhas;
    const text::Currency zero;
    for (const LinhaPagamento &linha : {LinhaPagamento{QStringLiteral("DINHEIRO..........."), pagamentos.dinheiro},
                                        LinhaPagamento{QStringLiteral("CARTAO............."), pagamentos.cartao},
                                        LinhaPagamento{QStringLiteral("CHEQUE............."), pagamentos.cheque},
                                        LinhaPagamento{QStringLiteral("BOLETO............."), pagamentos.boleto}})
        if (linha.valor > zero) linhas.push_back(linha);
    return linhas;
}

QString notaEmSeisDigitos(const QString &nnota)
{
    const std::optional<int> numero = text::tryStrToInt(nnota);
    return shared::FormataNumeroZeros(6, 0, text::Currency::fromUnits(numero.value_or(0)));
}

QStringList clausulaPromissoria(const ReciboAcerto &recibo)
{
    if (recibo.restante <= text::Currency()) return {};
    return {QStringLiteral("Em ") + shared::DataPorExtenso(recibo.dataRestante) + QStringLiteral(",pagarei por esta "),
            QStringLiteral("PROMISSÓRIA a ") + recibo.empresa.nomeFantasia.left(50),
            QStringLiteral("CNPJ:") + recibo.empresa.cpfCgc + QStringLiteral(" a quantia de ") +
                text::FormatFloat(QStringLiteral("0.00"), recibo.restante),
            shared::ValorPorExtenso(recibo.restante).trimmed() + QLatin1Char('.')};
}

}  // namespace acerto
