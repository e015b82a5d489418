// What the thermal layouts send to the receipt printer and when: the order
// of the jobs per copy, what IMP_PARC_MEMO and ImprimirCupomParcelas print
// and whether the print dialog closes, the printer each job goes to, and a
// printer that cannot be opened.
#include "dav/core/printing/layout.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/imprimir.h"
#include "tests/dav/printing/thermal_fixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using dav::PrintLayout;

class ThermalPrinting : public ThermalTest {
protected:
    // Prints DAV `numero` through the print dialog with `copies`; answers
    // whether the print closed it.
    bool printThroughDialog(int numero, int copies = 1)
    {
        auto dialog = std::make_unique<dav::TFrImprimir>(
            dm, dav::ReceiptPrinterAccess{[this] { return selectedModel; }, [] {}});
        dialog->show();
        dialog->EditNumeroDav->setText(QString::number(numero));
        dialog->EditNCopias->setText(QString::number(copies));
        dialog->BTImprimir->click();
        return dialog->result() == QDialog::Accepted;
    }

    void setInstalmentSettings(const QString &impParcMemo, const QString &imprimirCupomParcelas)
    {
        setSwitch(QStringLiteral("IMP_PARC_MEMO"), impParcMemo);
        setCompany({{QStringLiteral("IMPRIMIRCUPOMPARCELAS"), imprimirCupomParcelas}});
    }

    std::vector<fb::Row> errorRows() { return rows(QStringLiteral("SELECT POSICAO_FONTE, MSN FROM ERROS ORDER BY ID")); }
};

TEST_F(ThermalPrinting, EachCopyPrintsTheTicketThenTheReceiptAsJobsOfTheirOwn)
{
    setSwitch(QStringLiteral("IMP_COMANDA_CHAP"), QStringLiteral("SIM"));
    EXPECT_TRUE(printThroughDialog(41, 2));
    EXPECT_EQ(printedJobs(), (QStringList{"comanda", "recibo", "comanda", "recibo"}));

    // The very jobs the golden ticket and receipt hold, each time.
    const QByteArray copy = goldenBytes(QStringLiteral("thermal-ticket.hex")) + goldenBytes(QStringLiteral("thermal-receipt.hex"));
    EXPECT_EQ(hexLines(printed()), hexLines(copy + copy));
}

TEST_F(ThermalPrinting, TheInstalmentSettingsChooseWhatPrintsAndWhetherTheDialogCloses)
{
    struct Case {
        const char *impParcMemo;
        const char *imprimirCupomParcelas;
        bool printerWorks;
        QStringList jobs;
        bool listsInstalments;  // inside the receipt
        bool closes;
    };
    const QStringList all{"recibo", "debito", "notas"};
    const std::vector<Case> cases{
        {"NAO", "NAO", true, {"recibo"}, true, true},
        {"NAO", "SIM", true, {"recibo", "notas"}, false, true},
        {"NAO", "", true, {"recibo"}, false, true},
        {"SIM", "NAO", true, {"recibo", "debito"}, true, true},
        {"SIM", "SIM", true, all, false, true},
        {"SIM", "", true, {"recibo", "debito"}, false, true},
        {"", "NAO", true, {"recibo"}, true, true},
        {"", "SIM", true, {"recibo", "notas"}, false, true},
        {"", "", true, {"recibo"}, false, true},
        // Nothing printed: only a dialog with no notes to print closes.
        {"NAO", "SIM", false, {}, false, false},
        {"SIM", "SIM", false, {}, false, false},
        {"SIM", "NAO", false, {}, false, true},
    };
    int numero = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.impParcMemo) + " x " + c.imprimirCupomParcelas +
                     (c.printerWorks ? "" : ", printer unreachable"));
        // A fresh copy of the credit sale 42 for each case, so that the receipt file holds this case alone.
        ++numero;
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODC, CODFUNC, DATAMOV, HORA, CONDPGTP, QTDEPGTO) "
                            "SELECT ?, CODC, CODFUNC, DATAMOV, HORA, CONDPGTP, QTDEPGTO FROM MOV WHERE NUMERO = 42"),
             {int64_t{numero}});
        exec(QStringLiteral("INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) "
                            "SELECT NREG + ?, ?, DATA, VALOR FROM PARCELAS WHERE NDAV = 42"),
             {int64_t{numero * 10}, int64_t{numero}});
        QFile::remove(root.filePath(kReceiptFile));
        setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"),
                c.printerWorks ? root.filePath(kReceiptFile) : root.filePath(QStringLiteral("sem-pasta/recibo.out")));
        setInstalmentSettings(QLatin1String(c.impParcMemo), QLatin1String(c.imprimirCupomParcelas));

        EXPECT_EQ(printThroughDialog(numero), c.closes);
        EXPECT_EQ(printedJobs(), c.jobs);
        EXPECT_EQ(printed().contains("Data_Venc"), c.listsInstalments);
    }
}

TEST_F(ThermalPrinting, ACashDavReprintedAfterACreditSaleGetsNoDebitReceipt)
{
    setInstalmentSettings(QStringLiteral("SIM"), QStringLiteral("NAO"));
    EXPECT_TRUE(run(PrintLayout::Cupom_autentic_MEMO, 43));
    EXPECT_TRUE(run(PrintLayout::Cupom_autentic_MEMO, 44));
    EXPECT_EQ(printedJobs(), (QStringList{"recibo", "debito", "recibo"}));
}

TEST_F(ThermalPrinting, TheNotesLeaveTheDavInThePrintStateAndTheDialogClearsItForTheNextReprint)
{
    setInstalmentSettings(QStringLiteral("NAO"), QStringLiteral("SIM"));
    exec(QStringLiteral("UPDATE MOV SET DEUPOCONTA = 34.5, ACRECDESCONT = 'D', DESCONTO = 100 WHERE NUMERO = 42"));
    run(PrintLayout::CupomParcelas_MEMO, 42);
    EXPECT_EQ(dav::vItemImpressao, 1);
    EXPECT_EQ(dav::printState.vSubTotal, money("1434.5"));
    EXPECT_EQ(dav::printState.vDeuPorConta, money("34.5"));
    EXPECT_EQ(dav::printState.vDesconto, money("100"));
    EXPECT_EQ(dav::printState.vTotalLiquido, money("1300"));

    EXPECT_TRUE(printThroughDialog(42));
    EXPECT_EQ(printedJobs(), (QStringList{"notas", "recibo", "notas"}));
    EXPECT_EQ(dav::vItemImpressao, 0) << "the cash menu's reprint must not read the notes as a print under way";
}

TEST_F(ThermalPrinting, TheReceiptPrinterIsTheCompanysOrTheWorkstations)
{
    struct Case {
        const char *impConfig;
        int impModelo;
        int selected;
        const char *file;       // the file that gets the job
        const char *firstBytes;  // ESC @ for ESC/POS, the text itself for the plain-text model
    };
    const std::vector<Case> cases{
        {"EMPRESA", 1, 0, "empresa.out", "\x1b@"},
        {"EMPRESA", 0, 1, "empresa.out", "\n\n N"},
        {"", 1, 0, "recibo.out", "\n\n N"},
        {"", 0, 1, "recibo.out", "\x1b@"},
        {"empresa", 1, 1, "recibo.out", "\x1b@"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("IMP_CONFIG \"") + c.impConfig + "\", IMP_MODELO " + std::to_string(c.impModelo) +
                     ", selected " + std::to_string(c.selected));
        QFile::remove(root.filePath(QStringLiteral("empresa.out")));
        QFile::remove(root.filePath(kReceiptFile));
        setCompany({{QStringLiteral("IMP_CONFIG"), QString::fromLatin1(c.impConfig)},
                    {QStringLiteral("IMP_MODELO"), int64_t{c.impModelo}},
                    {QStringLiteral("IMP_PORTA"), root.filePath(QStringLiteral("empresa.out"))}});
        selectedModel = c.selected;
        run(PrintLayout::ImprimirComanda_MEMO, 41);

        const QString other = QLatin1String(c.file) == kReceiptFile ? QStringLiteral("empresa.out") : kReceiptFile;
        EXPECT_TRUE(root.readFile(other).isEmpty());
        EXPECT_TRUE(root.readFile(QLatin1String(c.file)).startsWith(QByteArray(c.firstBytes)))
            << root.readFile(QLatin1String(c.file)).left(8).toHex(' ').toStdString();
    }
}

TEST_F(ThermalPrinting, APortThatCannotBeOpenedIsRecordedAndTheLaterReceiptsAreStillAttempted)
{
    setSwitch(QStringLiteral("IMP_COMANDA_CHAP"), QStringLiteral("SIM"));
    setInstalmentSettings(QStringLiteral("SIM"), QStringLiteral("SIM"));
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(QStringLiteral("sem-pasta/recibo.out")));

    EXPECT_FALSE(printThroughDialog(43)) << "nothing printed closes the dialog";
    EXPECT_TRUE(printed().isEmpty());
    const auto errors = errorRows();
    ASSERT_EQ(errors.size(), 4u);
    QStringList layouts;
    for (const fb::Row &error : errors) {
        EXPECT_EQ(error["POSICAO_FONTE"].asString(), "IMP4095");
        layouts << error["MSN"].asString().section(QLatin1Char(' '), 1, 1);
    }
    EXPECT_EQ(layouts, (QStringList{"ImprimirComanda_MEMO", "Cupom_autentic_MEMO", "Cupom_autentic_MEMO_Parcelas",
                                    "CupomParcelas_MEMO"}));
    EXPECT_TRUE(dialogs->shown().empty()) << "the counter is not stopped by a message";
}

}  // namespace
