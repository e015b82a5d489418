// The print dialog on the fixture database: the DAV it offers and loads, its
// refusals, the layouts it runs through the layout interface, the print
// state after every print, and the drawer pulse on the way out.
#include "dav/core/printing/layout.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/imprimir.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using dav::LayoutContext;
using dav::LayoutRegistry;
using dav::LoadedDav;
using dav::PrintLayout;

using ScopedLayout = LayoutRegistry::Scoped;

// A layout that records each run, then does `also`, and answers `closesDialog`.
class RecordingLayout {
public:
    RecordingLayout(PrintLayout layout, bool closesDialog, std::function<void(LayoutContext &)> also = {})
        : scope_(layout, [this, closesDialog, also](LayoutContext &context) {
              runs.push_back(context.dav);
              copies.push_back(context.copies);
              if (also) also(context);
              return closesDialog;
          })
    {
    }

    std::vector<LoadedDav> runs;
    std::vector<int> copies;

private:
    ScopedLayout scope_;
};

class PrintDialog : public DavTest {
protected:
    static constexpr int kEscPosEpson = 1;

    PrintDialog()
    {
        exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, CPF) VALUES (5, 'ANA PAULA', '123.456.789-09')"));
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODC, NOMECLI, CONDPGTP, QTDEPGTO, VALORVENDA) "
                            "VALUES (41, 5, 'ANA PAULA', 'VENDA', 3, 30.5)"));
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, CONDPGTP) VALUES (40, 'VENDA')"));
        for (const char *item : {"(12, 41, 'SEGUNDO')", "(11, 41, 'PRIMEIRO')", "(13, 40, 'OUTRA DAV')"})
            exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO, DESCRICAO) VALUES ") + QLatin1String(item));
        for (const char *payment : {"(8, 41, 'Prazo', 20)", "(7, 41, 'Dinheiro', 10.5)", "(9, 40, 'PIX', 1)"})
            exec(QStringLiteral("INSERT INTO FORPGTO (NREG, DAV, DESCRICAO_CONTROLE, VALOR) VALUES ") +
                 QLatin1String(payment));
        for (const char *parcela : {"(3, 41, '2025-05-13', 10)", "(2, 41, '2025-04-13', 10)"})
            exec(QStringLiteral("INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES ") + QLatin1String(parcela));
        useCouponType(QStringLiteral("9 - DAV"));
    }

    void useCouponType(const QString &tipo) { setCompany({{QStringLiteral("TIPOCUPOM"), tipo}}); }

    std::unique_ptr<dav::TFrImprimir> open()
    {
        auto dialog = std::make_unique<dav::TFrImprimir>(
            dm, dav::ReceiptPrinterAccess{[] { return kEscPosEpson; }, [] {}});
        dialog->show();
        return dialog;
    }
};

TEST_F(PrintDialog, OffersTheDavSavedLastOrTheHighestNumber)
{
    dav::vNumeroDAV = QStringLiteral("40");
    EXPECT_EQ(open()->EditNumeroDav->text(), "40");

    dav::vNumeroDAV.clear();
    auto dialog = open();
    EXPECT_EQ(dialog->EditNumeroDav->text(), "41");
    EXPECT_EQ(dav::vNumeroDAV, "41");
    EXPECT_EQ(dialog->focusWidget(), dialog->BTImprimir);
    EXPECT_EQ(dialog->EditNCopias->text(), "1");
    EXPECT_EQ(dialog->windowTitle(), "DAV ");

    exec(QStringLiteral("DELETE FROM MOV"));
    dav::vNumeroDAV.clear();
    EXPECT_TRUE(open()->EditNumeroDav->text().isEmpty()) << "an empty MOV offers no number";
}

TEST_F(PrintDialog, LoadsTheDavOnceAndRunsTheChosenLayout)
{
    RecordingLayout dav1(PrintLayout::DAV1, true);
    auto dialog = open();
    dialog->EditNumeroDav->setText(QStringLiteral("41"));
    dialog->EditNCopias->setText(QStringLiteral("2"));
    dialog->BTImprimir->click();

    ASSERT_EQ(dav1.runs.size(), 1u);
    EXPECT_EQ(dav1.copies, std::vector<int>{2});
    const LoadedDav &dav = dav1.runs[0];
    EXPECT_EQ(dav.mov.numero, 41);
    EXPECT_EQ(dav.mov.condPgtp, "VENDA");
    EXPECT_EQ(dav.mov.qtdePgto, 3);
    EXPECT_EQ(dav.mov.valorVenda, money("30.5"));
    ASSERT_EQ(dav.itens.size(), 2u);
    EXPECT_EQ(dav.itens[0].descricao, "PRIMEIRO");
    EXPECT_EQ(dav.itens[1].descricao, "SEGUNDO");
    ASSERT_EQ(dav.formasPagto.size(), 2u);
    EXPECT_EQ(dav.formasPagto[0].descricaoControle, "Dinheiro");
    EXPECT_EQ(dav.formasPagto[1].valor, money("20"));
    ASSERT_EQ(dav.parcelas.size(), 2u);
    EXPECT_EQ(dav.parcelas[0].data, QDate(2025, 4, 13));
    EXPECT_EQ(dav.empresa.tipoCupom, "9 - DAV");
    ASSERT_TRUE(dav.cliente.has_value());
    EXPECT_EQ(dav.cliente->cpf, "123.456.789-09");

    EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the full-page DAV closes the dialog";
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PrintDialog, RefusesAMissingNumberAndAnUnknownDav)
{
    RecordingLayout dav1(PrintLayout::DAV1, true);
    auto dialog = open();
    dialog->EditNumeroDav->setText(QStringLiteral("  "));
    dialog->BTImprimir->click();
    dialog->EditNumeroDav->setText(QStringLiteral("99"));
    dialog->BTImprimir->click();

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Nº da DAV não foi informado, VERIFIQUE", "DAV não encontrado,VERIFIQUE"}));
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    EXPECT_TRUE(dav1.runs.empty());
    EXPECT_TRUE(dialog->BTImprimir->isEnabled()) << "another try is allowed";
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintDialog, TheThermalReceiptRunsOncePerCopyAndLeavesNoPrintUnderWay)
{
    useCouponType(QStringLiteral("8 - Autenticadora"));
    setCompany({{QStringLiteral("IMP_CONFIG"), QStringLiteral("EMPRESA")}, {QStringLiteral("IMP_MEMO"), QStringLiteral("True")}});
    dav::vImpMemo = QStringLiteral("N");
    RecordingLayout thermal(PrintLayout::Cupom_autentic_MEMO, true, [](LayoutContext &context) {
        dav::vItemImpressao = 2;
        dav::printState.vSubTotal = money("30.5");
        context.output.ImpMemo = print::PosLines{QStringLiteral("RECIBO")};
    });
    auto dialog = open();
    dialog->EditNumeroDav->setText(QStringLiteral("41"));
    dialog->EditNCopias->setText(QStringLiteral("2"));
    dialog->BTImprimir->click();

    EXPECT_EQ(thermal.runs.size(), 2u);
    EXPECT_EQ(dav::vImpMemo, "S");
    EXPECT_EQ(dialog->ImpMemo->toPlainText(), "RECIBO");
    EXPECT_EQ(dav::vItemImpressao, 0) << "a reprint from the cash menu must not read this print as under way";
    EXPECT_EQ(dav::printState.vSubTotal, money("0"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialog, AFailingOrMissingLayoutLeavesTheDialogOpenAndNoPrintUnderWay)
{
    {
        RecordingLayout failing(PrintLayout::DAV1, true, [](LayoutContext &) {
            dav::vItemImpressao = 3;
            throw std::runtime_error("impressora desligada");
        });
        auto dialog = open();
        dialog->EditNumeroDav->setText(QStringLiteral("41"));
        EXPECT_THROW(dialog->BTImprimirClick(), std::runtime_error);
        EXPECT_EQ(dav::vItemImpressao, 0);
        EXPECT_EQ(dav::vPosicao, "IMP219");
        EXPECT_FALSE(dialog->BTImprimir->isEnabled()) << "one showing prints at most once";
        EXPECT_TRUE(dialog->isVisible());
    }

    const ScopedLayout notBuilt(PrintLayout::DAV1, {});
    auto dialog = open();
    dialog->EditNumeroDav->setText(QStringLiteral("41"));
    try {
        dialog->BTImprimirClick();
        ADD_FAILURE() << "a layout not built must fail";
    } catch (const dav::LayoutNotBuilt &e) {
        EXPECT_STREQ(e.what(), "Layout de impressão não disponível: DAV1");
    }
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintDialog, EnterMovesToImprimirOnlyWhileItCanTakeTheFocus)
{
    RecordingLayout halfSheet(PrintLayout::RelCupom, false);
    useCouponType(QStringLiteral("2- Dos Meia Folha"));
    auto dialog = open();
    dialog->EditNumeroDav->setText(QStringLiteral("41"));
    dialog->EditNumeroDav->setFocus();
    QTest::keyClick(dialog->EditNumeroDav, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->BTImprimir);

    dialog->BTImprimir->click();
    EXPECT_EQ(halfSheet.runs.size(), 1u);
    EXPECT_TRUE(dialog->isVisible()) << "the half-sheet coupon leaves the dialog open";
    EXPECT_THROW(dialog->EditNumeroDavKeyPress(), std::runtime_error);
}

class LeavingThePrintDialog : public PrintDialog {
protected:
    LeavingThePrintDialog()
    {
        setSwitch(QStringLiteral("ABRIR_GAVERA_GUI"), QStringLiteral("SIM"));
        setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo"), QString::number(kEscPosEpson));
    }
};

TEST_F(LeavingThePrintDialog, PulsesTheDrawer)
{
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(QStringLiteral("gaveta.out")));
    auto dialog = open();
    dialog->Button2->click();

    const QByteArray init("\x1B\x40\x1B\x74\x02", 5);
    const QByteArray drawer("\x1B\x70\x00\x19\xFA", 5);
    EXPECT_EQ(root.readFile(QStringLiteral("gaveta.out")).toHex(' '), (init + drawer).toHex(' '));
    EXPECT_EQ(dialog->ImpMemo->toPlainText(), "</abre_gaveta>");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(LeavingThePrintDialog, ClosesSilentlyWhenThePrinterCannotBeReached)
{
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(QStringLiteral("sem/porta/aqui")));
    auto dialog = open();
    dialog->Button2->click();

    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
