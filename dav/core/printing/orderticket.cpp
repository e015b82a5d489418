#include "dav/core/printing/orderticket.h"

#include "dav/core/printing/davloader.h"
#include "dav/core/printing/thermal.h"
#include "dav/core/program/operator.h"
#include "platform/text/numberformat.h"

namespace dav {

namespace {

// The ticket never closes the print dialog: the DAV receipt follows it.
bool ImprimirComanda_MEMO(LayoutContext &context)
{
    context.output.ImpMemo = orderTicketLines(context.dav);
    vPosicao = QStringLiteral("IMP4079");
    printThermal(context, PrintLayout::ImprimirComanda_MEMO, context.output.ImpMemo);
    return false;
}

const LayoutRegistration registration(PrintLayout::ImprimirComanda_MEMO, ImprimirComanda_MEMO);

}  // namespace

print::PosLines orderTicketLines(const LoadedDav &dav)
{
    const QString numero = QString::number(dav.mov.numero);
    // The quantity line repeats the DAV number, as the kitchens know it.
    print::PosLines lines{QString(),
                      QString(),
                      QStringLiteral(" Nº comanda:    ") + numero,
                      QString(48, QLatin1Char('-')),
                      QStringLiteral(" Qtde comanda:    ") + numero,
                      QString()};
    for (const DavItem &item : dav.itens)
        lines += {QLatin1Char(' ') + text::CurrToStr(item.qtdeMov) + QStringLiteral("   ") + item.descricao.left(45),
                  QString(), QString()};
    lines += {QString(), QString(), QString(), QStringLiteral(" Obs:") + QString(34, QLatin1Char('_')), QString(),
              QString()};
    const QString nomeCli = dav.itens.empty() ? QString() : dav.itens.back().nomeCli;
    lines += nomeCli.isEmpty() ? QStringLiteral(" Nome:") + QString(23, QLatin1Char('_'))
                               : QStringLiteral(" Nome: ") + nomeCli;
    for (int i = 0; i < 5; ++i) lines += QString();
    lines += kCorteTotal;
    return lines;
}

}  // namespace dav
