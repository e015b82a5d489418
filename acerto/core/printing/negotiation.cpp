#include "acerto/core/printing/negotiation.h"

#include "acerto/core/printing/printer.h"
#include "acerto/core/printing/receiptparts.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

namespace acerto {

namespace {

QString valorEm12(text::Currency valor)
{
    return aDireita(text::moneyText(valor), 12);
}

}  // namespace

print::PosLines linhasNegociacao(const ReciboNegociacao &r)
{
    const EmpresaRecibo &e = r.empresa;
    print::PosLines linhas{centrado(QStringLiteral("RECIBO"), 40),
                       centrado(e.nomeFantasia, 40),
                       centrado(e.endereco, 40),
                       centrado(lugarDaEmpresa(e) + QStringLiteral(", ") + e.telefone1, 40),
                       QString(),
                       centrado(QStringLiteral("[  FINANCIADO  ]"), 40),
                       QString(48, QLatin1Char('-')),
                       QStringLiteral("Data...: ") + text::DateToStr(r.hoje),
                       QStringLiteral("Cliente: ") + r.cliente.codigo + QLatin1Char('-') + r.cliente.nome.left(40),
                       QStringLiteral("CPF....: ") + r.cliente.cpf,
                       QStringLiteral("End....: ") + r.cliente.endereco,
                       QStringLiteral("Func...: ") + r.codFunc + QStringLiteral(" - ") + r.nomeFunc,
                       QString(46, QLatin1Char('-')),
                       QStringLiteral("Operação           DataVenc         Valor")};
    int i = 0;
    for (const ParcelaAcerto &parcela : r.parcelas)
        linhas << QStringLiteral("FINANC.") + r.nParcelas + QLatin1Char('/') + QString::number(++i) +
                      QString(8, QLatin1Char(' ')) + parcela.vencimentoTexto + QString(3, QLatin1Char(' ')) +
                      valorEm10(QStringLiteral("###,###,##0.00"), parcela.valor);
    linhas << QString() << QStringLiteral("Total das Notas....:") + valorEm12(r.divida);
    if (r.divida > r.reajustado) linhas << QStringLiteral("Desconto...........:") + valorEm12(r.divida - r.reajustado);
    if (r.divida < r.reajustado) linhas << QStringLiteral("Acréscimo..........:") + valorEm12(r.reajustado - r.divida);
    linhas << QStringLiteral("Total REAJUSTADO...:") + valorEm12(r.reajustado) << QString();
    for (const QString &texto :
         {QStringLiteral("Reconheço como certa a divida representada no"),
          QStringLiteral("valor ") + text::FormatFloat(QStringLiteral("##,##0.00"), r.reajustado) +
              QStringLiteral(" cujo o valor pagarei no"),
          QStringLiteral("vencimento e nas condições acima descritas."),
          QStringLiteral("Em eventual atraso, pagarei juros e multa e"),
          QStringLiteral("autorizo medidas de cobrança e"), QStringLiteral("inclusão de meu nome no"),
          QStringLiteral("serviço de proteção ao credito-SPC."), QStringLiteral("vale o mesmo como titulo executivo.")})
        linhas << centrado(texto, 45);
    linhas << QString() << centrado(QString(36, QLatin1Char('_')), 45) << centrado(r.cliente.nome, 45) << QString()
           << QString() << centrado(e.davObsRodape, 50) << QString() << kAbreGaveta << kCorteTotal;
    return linhas;
}

}  // namespace acerto
