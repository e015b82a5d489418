#include "dav/core/printing/thermal.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/printing/davloader.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

QString centred(const QString &texto, int largura)
{
    return shared::CentralizaTexto(texto, largura, QLatin1Char(' '));
}

QString leftAligned(const QString &texto, int largura)
{
    return texto.leftJustified(largura, QLatin1Char(' '), true);
}

QString summaryLine(const QString &label, text::Currency amount)
{
    return leftAligned(label, 31) + rightAligned(text::FormatFloat(QStringLiteral("###,###,##0.00"), amount), 12);
}

bool isReturn(const LoadedDav &dav)
{
    return !dav.itens.empty() && isReturn(dav.itens.front().condPgto);
}

bool printThermal(LayoutContext &context, PrintLayout layout, const print::PosLines &lines)
{
    try {
        printReceipt(receiptPrinter(context.dav.empresa.printer, context.printer.selectedModel()), lines);
        return true;
    } catch (const std::exception &e) {
        vPosicao = QStringLiteral("IMP4095");
        context.dm.LogError(QStringLiteral("Impressão ") + layoutName(layout), errorMessage(e));
        return false;
    }
}

}  // namespace dav
