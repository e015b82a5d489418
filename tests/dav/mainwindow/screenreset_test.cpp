// The screen reset for the next sale: what limpar_Telas_Posicionar leaves in
// the fields, the grids, the pages and the process-wide values, in both
// layouts, and the end of the program instead when the company wants it.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

struct ResetCase {
    const char *name;
    const char *layout;
    const char *fecharDav;  // CONFTELA T_FECHAR_DAV
    bool endsProgram;
};

void PrintTo(const ResetCase &c, std::ostream *os) { *os << c.name; }

class ScreenReset : public MainWindowTest, public ::testing::WithParamInterface<ResetCase> {
protected:
    ScreenReset()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QString::fromLatin1(GetParam().layout)},
                    {QStringLiteral("PERC_DESC_DAV"), money("5")},
                    {QStringLiteral("QTDEDIASBLOQUEIO"), int64_t{30}}});
        setSwitch(QStringLiteral("T_FECHAR_DAV"), QString::fromLatin1(GetParam().fecharDav));
        setControle(dav::registerSection(kCnpj, QStringLiteral("7")), QStringLiteral("DATA_ABERTURA"),
                    QStringLiteral("13/03/2025"));
    }

    // A sale half-way through: items, a closing tab filled in, payments, an
    // order pad recalled and a remote release pending.
    void putSaleOnScreen()
    {
        for (dav::TextGrid *grid :
             {&window->TabSheetItens->StringGridItem->cells(), &window->TSPDV->SG_PDV->cells(),
              &window->TabSheetContaRec->StringGridContaRec->cells(), &window->TSCheque->StringGridCheque->cells()}) {
            grid->setRowCount(4);
            grid->setCell(1, 2, QStringLiteral("1002"));
        }
        dav::ClosingPage &fecha = *window->TabSheetFecha;
        for (QLineEdit *field : {fecha.EditCliNome, fecha.EDCodCliente, fecha.EditOperacao, fecha.EditObs1,
                                 fecha.EditCodVendedor, fecha.EditNomeVendedor, fecha.EditNLote, window->TSPDV->EDCodBarra,
                                 fecha.EditCliSituacao, fecha.EDPerfil, window->EDCLIENTE, window->EDCodcli})
            field->setText(QStringLiteral("X"));
        fecha.EditCliNome->setEnabled(false);
        window->TabSheetItens->LabelTotalGeral->setText(QStringLiteral("25,90"));
        window->TabSheetItens->LabelNItens->setText(QStringLiteral("2"));
        window->LabelUltDav->setText(QStringLiteral("Número DAV: 12"));
        window->Label98->setText(QStringLiteral("Orçamento"));
        window->CODIGO_CLIENTE = QStringLiteral("5");
        window->showPage(window->TabSheetFecha);
        dav::vNumDAV = 12;
        dav::vNumeroDAV = QStringLiteral("12");
        dav::vOperacao = QStringLiteral("Orçamento");
        dav::vSomaPrazo = money("20");
        dav::vDataBusca = QStringLiteral("12/03/2025");
        dav::vNumComanda = QStringLiteral("31");
        dav::vIdLiberacao = 9;
        dav::vUltimaCobrancaPix = shared::CobrancaPendente{QStringLiteral("TX1"), money("25.90"), QStringLiteral("0/1")};
        dav::vPercDescDAV = money("50");
        dav::vFormasPagto.setRows({{"1", "Dinheiro", "25,90", "0", ""}});
        dav::vCodFunc = QStringLiteral("99");
    }
};

TEST_P(ScreenReset, ClearsTheSaleOrEndsTheProgram)
{
    start();
    typePassword(QStringLiteral("MARIA1"));
    putSaleOnScreen();

    EXPECT_EQ(window->limpar_Telas_Posicionar(), GetParam().endsProgram);
    EXPECT_EQ(dav::endRequested(), GetParam().endsProgram);
    if (GetParam().endsProgram) {
        EXPECT_EQ(dav::vNumComanda, "31") << "a program that ends clears nothing";
        return;
    }
    const bool pdv = QLatin1String(GetParam().layout) == QLatin1String("PDV");
    const dav::ClosingPage &fecha = *window->TabSheetFecha;
    for (const QLineEdit *field : {fecha.EditCliNome, fecha.EDCodCliente, fecha.EditOperacao, fecha.EditObs1,
                                   fecha.EditNLote, window->TSPDV->EDCodBarra, fecha.EditCliSituacao, fecha.EDPerfil,
                                   window->EDCLIENTE, window->EDCodcli})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(fecha.EditCliNome->isEnabled()) << "the next sale types its own customer";
    EXPECT_EQ(fecha.EditEntregar->text(), "N");
    EXPECT_EQ(fecha.EditCodVendedor->text(), "7") << "the logged-in user is the next sale's seller";
    EXPECT_EQ(fecha.EditNomeVendedor->text(), "MARIA");
    EXPECT_EQ(dav::vCodFunc, "7");
    EXPECT_EQ(window->CODIGO_CLIENTE, "0");
    EXPECT_TRUE(window->LabelUltDav->text().isEmpty());
    EXPECT_TRUE(window->Label98->text().isEmpty());
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
    EXPECT_EQ(window->TabSheetItens->LabelNItens->text(), "0");
    EXPECT_EQ(window->windowTitle(), "DAV - DOCUMENTO AUXILIAR DE VENDA - v 1.0.0.0    F: 7-MARIA");

    const dav::TextGrid &itens = window->TabSheetItens->StringGridItem->cells();
    EXPECT_EQ(itens.rowCount(), pdv ? 4 : 1) << "the order grid belongs to the other layout";
    EXPECT_EQ(window->TSPDV->SG_PDV->cells().rowCount(), 1);
    EXPECT_TRUE(window->TSPDV->SG_PDV->cells().cell(1, 0).isEmpty());
    for (const dav::TextGrid *grid :
         {&window->TabSheetContaRec->StringGridContaRec->cells(), &window->TSCheque->StringGridCheque->cells()}) {
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_TRUE(grid->cell(1, 1).isEmpty());
    }
    QWidget *entryPage = pdv ? static_cast<QWidget *>(window->TSPDV) : window->TabSheetItens;
    EXPECT_EQ(window->PageControl->currentWidget(), entryPage);
    EXPECT_TRUE(window->isTabVisible(entryPage));
    EXPECT_FALSE(window->isTabVisible(window->TabSheetFecha));

    EXPECT_EQ(dav::vNumDAV, 0);
    EXPECT_TRUE(dav::vNumeroDAV.isEmpty());
    EXPECT_TRUE(dav::vOperacao.isEmpty());
    EXPECT_EQ(dav::vSomaPrazo, money("0"));
    EXPECT_TRUE(dav::vDataBusca.isEmpty());
    EXPECT_TRUE(dav::vNumComanda.isEmpty()) << "a cancelled sale's order pad must not be closed by the next save";
    EXPECT_EQ(dav::vIdLiberacao, 0) << "its release row must not get the next DAV's number";
    EXPECT_FALSE(dav::vUltimaCobrancaPix) << "the next sale's PIX must not reuse this sale's charge";
    EXPECT_TRUE(dav::vAguardandoSenha.isEmpty());
    EXPECT_EQ(dav::vFormasPagto.size(), 21);
    EXPECT_TRUE(dav::vFormasPagto.rows().empty());
    EXPECT_EQ(dav::vPercDescDAV, money("5")) << "read again from EMPRESA";
    EXPECT_EQ(dav::vQtdeDiasBloqueio, 30);
}

INSTANTIATE_TEST_SUITE_P(
    ByLayout, ScreenReset,
    ::testing::Values(ResetCase{"OrderGrid", "PEDIDO", "NAO", false}, ResetCase{"BarcodeGrid", "PDV", "NAO", false},
                      ResetCase{"OrderGridEndingAfterEachDav", "PEDIDO", "SIM", true},
                      ResetCase{"BarcodeGridIgnoresTheEnding", "PDV", "SIM", false}),
    [](const ::testing::TestParamInfo<ResetCase> &info) { return info.param.name; });

}  // namespace
