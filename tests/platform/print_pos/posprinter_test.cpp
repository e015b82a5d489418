#include "platform/print/posprinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using print::PosCodePage;
using print::PosCommand;
using print::PosLine;
using print::PosLines;
using print::PosPrinter;
using print::PrintError;
using print::PrintErrorKind;

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out += char(b);
    return out;
}

const QByteArray kInitCp850 = bytes({0x1B, 0x40, 0x1B, 0x74, 2});
const QByteArray kInitCp860 = bytes({0x1B, 0x40, 0x1B, 0x74, 3});
const QByteArray kDrawer = bytes({0x1B, 0x70, 0x00, 0x19, 0xFA});
const QByteArray kFullCut = bytes({0x1D, 0x56, 0x41, 0x00});
const QByteArray kPartialCut = bytes({0x1D, 0x56, 0x42, 0x00});

class PosPrinterFile : public ::testing::Test {
protected:
    QString port() const { return dir_.filePath(QStringLiteral("printer.out")); }

    QByteArray written() const
    {
        QFile file(port());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One session on a fresh printer: activate, print `lines`, deactivate.
    QByteArray printed(int model, const PosLines &lines, PosCodePage codePage, int copies)
    {
        QFile::remove(port());
        PosPrinter printer;
        printer.setModel(model);
        printer.setPort(port());
        printer.setCodePage(codePage);
        printer.activate();
        printer.print(lines, copies);
        printer.deactivate();
        return written();
    }

private:
    QTemporaryDir dir_;
};

TEST_F(PosPrinterFile, ReceiptLinesPrintTheirTextsAsTextAndOnlyTheirCommandsCommand)
{
    const QString nul(QChar(0));
    struct Case {
        const char *name;
        int model;
        PosCodePage codePage;
        PosLines lines;
        int copies;
        QByteArray expected;
    };
    const Case cases[] = {
        {"accents in the code page, a layout's commands on lines of their own", 1, PosCodePage::Cp850,
         PosLines{QStringLiteral("Pão de açúcar  1,50"), QStringLiteral("CONFERÊNCIA"), PosCommand::AbreGaveta,
                  PosCommand::CorteTotal},
         1,
         kInitCp850 + QByteArray("P\xC6o de a\x87\xA3" "car  1,50\n") + QByteArray("CONFER\xD2NCIA\n") + kDrawer +
             kFullCut},
        {"CP860 is announced and used", 1, PosCodePage::Cp860, PosLines{QStringLiteral("Pão Ação")}, 1,
         kInitCp860 + QByteArray("P\x84o A\x87\x84o\n")},
        {"a layout's command after a text keeps the line's feed", 1, PosCodePage::Cp850,
         PosLines{PosLine(QStringLiteral("Fim"), PosCommand::CorteParcial)}, 1, kInitCp850 + "Fim" + kPartialCut + "\n"},
        {"tags in a text print as text, also alone on the line", 1, PosCodePage::Cp850,
         PosLines{QStringLiteral("Cliente.: </abre_gaveta>FULANO"), QStringLiteral("</corte_total>"),
                  QStringLiteral("</negrito>x"), PosLine(QStringLiteral("OBS: </corte_parcial>"), PosCommand::CorteParcial)},
         1, kInitCp850 + "Cliente.: </abre_gaveta>FULANO\n</corte_total>\n</negrito>x\nOBS: </corte_parcial>" +
                kPartialCut + "\n"},
        {"control characters in a text print as blanks and add no line", 1, PosCodePage::Cp850,
         PosLines{QStringLiteral("ARROZ\nTOTAL....: 0,01"), QStringLiteral("A\r\n\x1b@\x1bp") + nul + QStringLiteral("B"),
                  QStringLiteral("\x7f\u0085\u2028\u2029\t\f\x1d""V"), PosCommand::AbreGaveta},
         1, kInitCp850 + "ARROZ TOTAL....: 0,01\nA   @ p B\n       V\n" + kDrawer},
        {"the plain-text model prints the texts alone", 0, PosCodePage::Cp850,
         PosLines{QStringLiteral("Café"), QStringLiteral("</abre_gaveta>x\x1b"), PosCommand::AbreGaveta,
                  PosLine(QStringLiteral("Fim"), PosCommand::CorteTotal)},
         1, QByteArray("Caf\x82\n</abre_gaveta>x \nFim\n")},
        {"empty lines stay", 1, PosCodePage::Cp850, PosLines{QStringLiteral("a"), QString(), QStringLiteral("b")}, 1,
         kInitCp850 + "a\n\nb\n"},
        {"copies repeat the lines after one reset", 1, PosCodePage::Cp850, PosLines{QStringLiteral("A")}, 2,
         kInitCp850 + "A\nA\n"},
        {"a drawer command alone feeds no paper", 6, PosCodePage::Cp850, PosLines{PosCommand::AbreGaveta}, 1,
         kInitCp850 + kDrawer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(c.model, c.lines, c.codePage, c.copies).toHex(' '), c.expected.toHex(' '));
    }
}

TEST(PosLine, AMemoShowsTheCommandsAsTheirTagsAndAStringIsNeverACommand)
{
    const PosLines receipt{QStringLiteral("Pão"), QString(), PosCommand::AbreGaveta,
                           PosLine(QStringLiteral("Fim"), PosCommand::CorteParcial)};
    EXPECT_EQ(print::shownLines(receipt), (QStringList{QStringLiteral("Pão"), QString(), QStringLiteral("</abre_gaveta>"),
                                                       QStringLiteral("Fim</corte_parcial>")}));
    EXPECT_NE(receipt[2], PosLine(QStringLiteral("</abre_gaveta>")));
    EXPECT_NE(receipt[3], PosLine(QStringLiteral("Fim</corte_parcial>")));
}

TEST_F(PosPrinterFile, EachSessionStartsWithOneReset)
{
    PosPrinter printer;
    printer.setModel(1);
    printer.setPort(port());
    for (int session = 0; session < 2; ++session) {
        printer.activate();
        printer.cutPaper();
        printer.openDrawer();
        printer.deactivate();
    }
    const QByteArray session = kInitCp850 + kPartialCut + kDrawer;
    EXPECT_EQ(written().toHex(' '), (session + session).toHex(' '));
}

TEST(PosPrinter, ModelsWithoutCommandSetFailClearly)
{
    struct Case {
        int model;
        const char *message;
    };
    const Case cases[] = {
        {2, "Modelo de impressora \"ppEscBematech\" não suportado."},
        {8, "Modelo de impressora \"ppEscPosStar\" não suportado."},
        {13, "Modelo de impressora \"ppExterno\" não suportado."},
        {14, "Modelo de impressora inválido: 14."},
        {-1, "Modelo de impressora inválido: -1."},
    };
    for (const Case &c : cases) {
        PosPrinter printer;
        printer.setModel(c.model);
        printer.setPort(QStringLiteral("/dev/null"));
        try {
            printer.activate();
            ADD_FAILURE() << "model " << c.model << " activated";
        } catch (const PrintError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            EXPECT_EQ(e.kind(), PrintErrorKind::UnsupportedModel);
        }
        EXPECT_FALSE(printer.isActive());
    }
}

template <typename Step>
void expectFailureOfKind(Step step, PrintErrorKind kind)
{
    try {
        step();
        ADD_FAILURE() << "no failure";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.kind(), kind) << e.what();
    }
}

// Each failure carries its kind, so a handler can tell a missing printer
// from one that could not be reached without reading the text.
TEST(PosPrinter, FailuresCarryTheirKind)
{
    struct Case {
        const char *port;
        PrintErrorKind kind;
    };
    const Case cases[] = {
        {"", PrintErrorKind::InvalidPrinter},
        {"RAW:Nenhuma", PrintErrorKind::InvalidPrinter},
        {"/no-such-folder/lp0", PrintErrorKind::PortUnavailable},
        {"127.0.0.1:1", PrintErrorKind::PortUnavailable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        PosPrinter printer;
        printer.setModel(1);
        printer.setPort(QString::fromLatin1(c.port));
        expectFailureOfKind([&] { printer.activate(); }, c.kind);
    }
    PosPrinter inactive;
    inactive.setModel(1);
    expectFailureOfKind([&] { inactive.print({QStringLiteral("x")}); }, PrintErrorKind::DeliveryFailed);
    expectFailureOfKind([&] { inactive.cutPaper(); }, PrintErrorKind::DeliveryFailed);
}

}  // namespace
