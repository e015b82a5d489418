#pragma once
// What the thermal layouts (the DAV receipt, the instalment notes, the debit
// receipt and the order ticket) share: the 48-column grid's pieces and the
// one way their lines reach the receipt printer.
//
// A thermal layout's lines (print::PosLines) are text aligned with blanks,
// and the drawer and cut commands on the last lines. Whatever a text line
// holds prints as text: a tag in a name or a description is not obeyed and
// a line break in it prints as a blank, so a value neither commands the
// printer nor adds a line. Trailing blanks are part of the line: they reach
// the paper as they stand.

#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "platform/print/poscommands.h"
#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

namespace dav {

// The commands the layouts place, shown in the memos as their tags.
inline const print::PosLine kAbreGaveta{print::PosCommand::AbreGaveta};
inline const print::PosLine kCorteTotal{print::PosCommand::CorteTotal};

// `texto` centred in `largura` columns of blanks, cut to them.
QString centred(const QString &texto, int largura);
// `texto` filled with blanks or cut to exactly `largura` columns.
QString leftAligned(const QString &texto, int largura);
// A label of 31 columns and the amount in "###,###,##0.00" right-aligned in 12.
QString summaryLine(const QString &label, text::Currency amount);

// The word a return is marked with on the receipts.
inline const QString kDevolucao = QStringLiteral("DEVOLUÇÃO");
// A return: the first item's operation word is a return's.
bool isReturn(const LoadedDav &dav);

// Prints `lines` on the receipt printer as one job: the company's printer
// when it keeps the settings (EMPRESA.IMP_CONFIG "EMPRESA": IMP_MODELO,
// IMP_PORTA), else the model selected on the "Config" tab and Conf.ini
// [PosPrinter] Porta. Answers whether the lines were printed. A failure
// (settings, model, port, printer) is not thrown, so that the receipts after
// this one are still attempted: vPosicao becomes "IMP4095" and an error row
// names the layout and the failure.
bool printThermal(LayoutContext &context, PrintLayout layout, const print::PosLines &lines);

}  // namespace dav
