#include "dav/core/printing/thermalnotes.h"

#include "dav/core/printing/davloader.h"
#include "dav/core/printing/printstate.h"
#include "dav/core/printing/thermal.h"
#include "dav/core/program/printing.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

namespace {

print::PosLines noteLines(const LoadedDav &dav, const DavInstalment &parcela, int n, const QString &payee)
{
    const DavCompany &e = dav.empresa;
    const DavMov &mov = dav.mov;
    // A customer missing from CLIENTES leaves its lines empty rather than
    // stopping the notes.
    const QString codigo = dav.cliente ? QString::number(dav.cliente->codigo) : QString();
    const QString nome = dav.cliente ? dav.cliente->nome : QString();
    const QString cpf = dav.cliente ? dav.cliente->cpf : QString();
    QString davLine = QStringLiteral("Nº DAV: ") + QString::number(mov.numero);
    if (isReturn(dav)) davLine += QString(22, QLatin1Char(' ')) + kDevolucao;
    const QString rule(45, QLatin1Char('-'));

    // "]" without its "[" and "PROMISSRORIA" are the notes as the shops know them.
    print::PosLines lines{centred(e.nomeFantasia, 40),
                      QString(45, QLatin1Char('=')),
                      centred(e.endereco + QStringLiteral(", N: ") + e.endNumero, 40),
                      centred(e.bairro + QStringLiteral(", ") + e.cidade, 40),
                      centred(QStringLiteral("Tel:") + e.telefone1, 40),
                      davLine,
                      QStringLiteral("Func...: ") + QString::number(mov.codFunc),
                      rule,
                      QStringLiteral("Data: ") + text::DateToStr(mov.dataMov) + QLatin1Char(' ') +
                          text::TimeToStr(mov.hora),
                      QStringLiteral("Valor..: ") + text::CurrToStr(parcela.valor) + QLatin1Char(']') +
                          QString(6, QLatin1Char(' ')) + QStringLiteral("[%1/%2]").arg(n).arg(mov.qtdePgto),
                      QString(),
                      QStringLiteral("Cliente: ") + codigo + QLatin1Char('-') + nome,
                      QStringLiteral("CPF....: ") + cpf,
                      rule,
                      QStringLiteral("Aos ") + shared::DataPorExtenso(parcela.data) +
                          QStringLiteral(", pagarei  por  "),
                      QStringLiteral("esta unica via de NOTA PROMISSRORIA ao "),
                      payee + QStringLiteral(" CNPJ:") + e.cpfCgc +
                          QStringLiteral(" ou a  sua ordem a quantia de ") +
                          text::moneyText(parcela.valor),
                      shared::ValorPorExtenso(parcela.valor).trimmed(),
                      QString(),
                      QString(),
                      QString(),
                      rule,
                      centred(mov.nomeCli, 40)};
    for (int i = 0; i < 6; ++i) lines += QString();
    return lines;
}

// The notes leave the DAV's items and totals in the print state, as the
// page layouts do; the print dialog clears it after the print.
void fillPrintState(const LoadedDav &dav)
{
    clearPrintState();
    countItems(dav);
    setNetTotal(dav.mov);
}

// Answers whether the dialog closes: after the notes printed, or at once
// for a DAV without instalments.
bool CupomParcelas_MEMO(LayoutContext &context)
{
    fillPrintState(context.dav);
    context.output.ImpMemo = instalmentNoteLines(context.dav, companyName(context.dm, context.dav.empresa));
    if (context.output.ImpMemo.isEmpty()) return true;
    return printThermal(context, PrintLayout::CupomParcelas_MEMO, context.output.ImpMemo);
}

const LayoutRegistration registration(PrintLayout::CupomParcelas_MEMO, CupomParcelas_MEMO);

}  // namespace

print::PosLines instalmentNoteLines(const LoadedDav &dav, const QString &payee)
{
    if (dav.parcelas.empty()) return {};
    print::PosLines lines;
    int n = 0;
    for (const DavInstalment &parcela : dav.parcelas) lines += noteLines(dav, parcela, ++n, payee);
    lines += {QString(), kAbreGaveta, kCorteTotal};
    return lines;
}

}  // namespace dav
