#include "dav/core/printing/thermaldebit.h"

#include "dav/core/printing/davloader.h"
#include "dav/core/printing/thermal.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

#include <algorithm>

namespace dav {

namespace {

QString amount(text::Currency value)
{
    return text::FormatFloat(QStringLiteral("##,##0.00"), value);
}

std::vector<DavInstalment> byDueDate(std::vector<DavInstalment> parcelas)
{
    std::stable_sort(parcelas.begin(), parcelas.end(),
                     [](const DavInstalment &a, const DavInstalment &b) { return a.data < b.data; });
    return parcelas;
}

bool Cupom_autentic_MEMO_Parcelas(LayoutContext &context)
{
    context.output.RichEdit1 = debitReceiptLines(context.dav);
    return printThermal(context, PrintLayout::Cupom_autentic_MEMO_Parcelas, context.output.RichEdit1);
}

const LayoutRegistration registration(PrintLayout::Cupom_autentic_MEMO_Parcelas, Cupom_autentic_MEMO_Parcelas);

}  // namespace

print::PosLines debitReceiptLines(const LoadedDav &dav)
{
    const DavCompany &e = dav.empresa;
    const DavCustomer &c = dav.customerOrEmpty();
    const QString codigo = dav.cliente ? QString::number(c.codigo) : QString();
    const QString rule(44, QLatin1Char('-'));
    print::PosLines lines{centred(e.nomeFantasia, 45),
                      centred(e.cpfCgc, 45),
                      centred(e.endereco + QStringLiteral(",Tel:") + e.telefone1, 43),
                      QString(),
                      centred(QStringLiteral("COMPROVANTE DE DÉBITO"), 45),
                      QStringLiteral("Cliente: ") + codigo,
                      QStringLiteral("Nome.: ") + c.nome,
                      QStringLiteral("CPF:.: ") + c.cpf,
                      QStringLiteral("Tel..: ") + c.telefone,
                      QString(),
                      QStringLiteral("Funcionário: ") + QString::number(dav.mov.codFunc),
                      QStringLiteral("Num. DAV...: ") + QString::number(dav.mov.numero),
                      rule,
                      QStringLiteral("  Parcela    Vencimento          Valor")};
    text::Currency sum;
    int n = 0;
    for (const DavInstalment &parcela : byDueDate(dav.parcelas)) {
        lines += QStringLiteral("  ") + QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0')) +
                 QString(9, QLatin1Char(' ')) + rightAligned(text::DateToStr(parcela.data), 10) +
                 rightAligned(amount(parcela.valor), 15);
        sum += parcela.valor;
    }
    lines += rule;
    lines += QString();
    // The repeated line is the acknowledgement as the shops have it printed.
    for (const QString &text :
         {QStringLiteral("Reconheço como certa a divida representada no"),
          QStringLiteral("valor ") + amount(sum) + QStringLiteral(" cujo o valor pagarei no"),
          QStringLiteral("vencimento e nas condições acima descritas."),
          QStringLiteral("Em eventual atraso, pagarei juros e multa e"), QStringLiteral("autorizo medidas de cobrança e"),
          QStringLiteral("inclusão de meu nome no"), QStringLiteral("medidas de cobrança e inclusão de meu nome no"),
          QStringLiteral("serviço de proteção ao credito-SPC."), QStringLiteral("vale o mesmo como titulo executivo.")})
        lines += centred(text, 45);
    lines += {QString(), centred(QString(36, QLatin1Char('_')), 45), centred(c.nome, 45)};
    for (int i = 0; i < 6; ++i) lines += QString();
    lines += {kAbreGaveta, kCorteTotal};
    return lines;
}

}  // namespace dav
