#include "platform/print/escpospage.h"
#include "platform/print/pagecapture.h"
#include "platform/print/textpage.h"
#include "platform/text/codepage.h"
#include "sample_page.h"
#include "tests/platform/print_pos/fake_cups.h"

#include <gtest/gtest.h>

using print::Style;
using print::TextPage;

namespace {

const QByteArray kInit("\x1b@\x1bt\x02", 5);  // reset, code page 850

QByteArray on(char c, char n)
{
    return QByteArray("\x1b") + c + n;
}

const QByteArray kBoldOn = on('E', 1), kBoldOff = on('E', 0);
const QByteArray kSmallOn = on('M', 1), kSmallOff = on('M', 0);
const QByteArray kWideOn("\x1d!\x10", 3), kWideOff("\x1d!\x00", 3);

QByteArray bytesOf(void (*place)(TextPage &))
{
    print::PageCapture capture;
    print::ScopedPageOutput scoped(capture);
    TextPage page;
    place(page);
    page.Fechar();
    return print::escposPageBytes(capture.lastJob());
}

TEST(EscPosPage, SamplePageBytes)
{
    const QByteArray expected = kInit + "PLAIN\n"
                                + "  " + kBoldOn + "BOLD" + kBoldOff + "\n"
                                + kWideOn + "WIDE" + kWideOff + "\n"
                                // SMALL ends 3/4 into a cell: three small blanks
                                // bring the line back onto the cells before "X".
                                + "    " + kSmallOn + "SMALL" + kSmallOff + kSmallOn + "   " + kSmallOff + " X\n";
    EXPECT_EQ(bytesOf(placeSamplePage).toHex(' '), expected.toHex(' '));
}

TEST(EscPosPage, TextsRunningIntoTheNextAreCutAndRowsRunOnWithoutForms)
{
    const QByteArray bytes = bytesOf([](TextPage &p) {
        p.TamanhoQteColunas = 12;
        p.TamanhoQteLinhas = 1;
        p.NumerodeCopias = 2;
        p.Acentuacao = print::Accents::CodePage850;
        p.Abrir();
        p.Imp(1, 1, "ABCDEFGHIJ");
        p.Imp(1, 5, "Ç   ");
        p.ImpF(2, 1, "WIDE", Style::expandido);
        p.Imp(2, 5, "Z");
        p.LinhaH(4, 1, 6, 1);
        p.Novapagina();
        p.Imp(1, 2, "fim");
    });
    const QByteArray copy = QByteArray("ABCD") + text::toCodePage("Ç", "CP850") + "\n"
                            + kWideOn + "WI" + kWideOff + "Z\n"
                            + "\n"
                            + "------\n"
                            + " fim\n";
    EXPECT_EQ(bytes.toHex(' '), (kInit + copy + copy).toHex(' '));
}

TEST(EscPosPage, ReceiptPrinterKindSendsEscPosToTheQueue)
{
    FakeCups cups({"EPSON_TM-T20"}, "EPSON_TM-T20");
    TextPage page;
    page.Impressora = print::PrinterKind::EscPos;
    page.UsaGerenciadorImpr = true;
    page.MostrarProgresso = false;
    page.FonteTamanhoPadrao = print::Pitch::S12cpp;
    page.Abrir();
    page.ImpF(1, 2, "TOTAL", Style::negrito);
    page.Fechar();
    ASSERT_EQ(cups.jobs.size(), 1u);
    EXPECT_EQ(cups.jobs[0].queue, "EPSON_TM-T20");
    EXPECT_EQ(cups.jobs[0].bytes.toHex(' '), (kInit + " " + kBoldOn + "TOTAL" + kBoldOff + "\n").toHex(' '));
}

}  // namespace
