#include "tests/support/receiptbytes.h"

#include "platform/print/poscommands.h"
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

void expectValuePrintedAsText(const QByteArray &bytes, qsizetype linesFed, const QString &line)
{
    using print::PosCodePage;
    using print::PosCommandSet;
    const QByteArray init = print::posInitialise(PosCommandSet::EscPosEpson, PosCodePage::Cp850);
    const QByteArray end =
        print::posDrawerPulse(PosCommandSet::EscPosEpson) + print::posCut(PosCommandSet::EscPosEpson, false);
    EXPECT_TRUE(bytes.startsWith(init));
    EXPECT_TRUE(bytes.endsWith(end)) << "the drawer pulse and the cut end the receipt";
    EXPECT_EQ(bytes.count("\x1bp"), 1) << "one drawer pulse";
    EXPECT_EQ(bytes.count("\x1dV"), 1) << "one cut";
    EXPECT_EQ(bytes.count('\x1b'), 3) << "no ESC but the reset, the code page and the pulse";

    const QByteArray paper = bytes.mid(init.size(), bytes.size() - init.size() - end.size());
    for (const char byte : paper)
        EXPECT_TRUE(byte == '\n' || uchar(byte) >= 0x20) << "control byte " << int(uchar(byte)) << " on paper";
    EXPECT_EQ(paper.count('\n'), linesFed) << "no line added";

    const QByteArray expected = text::toCodePage(line, QStringLiteral("CP850"));
    bool printedAsText = false;
    for (const QByteArray &printed : paper.split('\n')) {
        printedAsText = printedAsText || printed.trimmed() == expected;
        EXPECT_FALSE(printed.startsWith("TOTAL")) << "a forged line";
    }
    EXPECT_TRUE(printedAsText) << "receipt:\n" << paper.toStdString();
}
