#pragma once
// The thermal layouts on Friday 13/03/2026 at 10:20:30: one company whose
// receipts go to a file under the install root (model 1, ESC/POS Epson,
// code page 850), seller 7 "MARIA", customer 5 and these DAVs:
//   41  a sale with a discount, three items, a cash payment without a
//       condition and one on a condition, change, two instalments;
//   42  a credit sale of three instalments, one of 1.234,50;
//   43  a credit sale of 3 × 100,00, its instalments stored out of date order;
//   44  a cash sale without instalments.

#include "dav/core/printing/layout.h"
#include "platform/print/poscommands.h"
#include "tests/dav/support/davtest.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class ThermalTest : public DavTest {
protected:
    static inline const QString kReceiptFile = QStringLiteral("recibo.out");

    ThermalTest();

    // Runs `layout` on DAV `numero` as the print dialog runs it; answers
    // whether it closes the dialog. The texts it composed are left in
    // impMemo and richEdit1.
    bool run(dav::PrintLayout layout, int numero);
    // The bytes the receipt file received.
    QByteArray printed() const { return root.readFile(kReceiptFile); }
    // What each job of the receipt file was, in order: "comanda", "recibo",
    // "debito", "notas" (a job begins with the printer's reset).
    QStringList printedJobs() const;

    print::PosLines impMemo;
    print::PosLines richEdit1;
    int selectedModel = 1;  // ppEscPosEpson on the "Config" tab
};

inline const QString kGolden = QStringLiteral(GOLDEN_DIR);

// The bytes a printer received as hex, one line per line fed (each ends in
// 0a; the commands after the last line feed make the last line).
QStringList hexLines(const QByteArray &bytes);
// The bytes of a golden file written by hexLines.
QByteArray goldenBytes(const QString &name);
