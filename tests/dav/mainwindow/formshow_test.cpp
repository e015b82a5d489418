// The start of the main window: the connection check, the daily
// resynchronisation, the clock synchronisation, the date lock and the wait
// at the entry password.
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/gridtexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TEST(FormShowOffline, WithoutTheDatabaseTheStartEndsWithTheConnectionText)
{
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    dav::resetState();
    dav::TDM_NEW offline;
    dav::vConexao = QStringLiteral("servidor:/dados/GOLM.FDB");

    dav::TFormPrincipal window(offline);
    window.show();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Não foi possível conectar no Banco!, VERIFIQUE!\n\nservidor:/dados/GOLM.FDB");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Error);
    EXPECT_TRUE(dav::endRequested());
    EXPECT_TRUE(window.PanelSenha->isHidden());
    dav::clearEndRequest();
    dav::resetState();
}

class FormShow : public MainWindowTest {
protected:
    void seedKeys()
    {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (41)"));
        exec(QStringLiteral("INSERT INTO FORPGTO (NREG) VALUES (17)"));
        for (const char *counter : {"NUM_DAV", "NUM_FORPGTO"}) {
            exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (TITULO, VAL_RETORNO, SEQUENCIA) VALUES (?, '3', 3)"),
                 {QString::fromLatin1(counter)});
        }
    }
    int64_t counter(const QString &titulo)
    {
        return row(QStringLiteral("SELECT SEQUENCIA FROM TAB_AUXILIAR WHERE TITULO = ?"), {titulo})->value(0).asInt64();
    }
};

TEST_F(FormShow, TheStartLoadsTheCompanyAndWaitsAtTheEntryPassword)
{
    seedKeys();
    ini::IniFile(paths::confIni()).writeString(QStringLiteral("CAIXA_"), QStringLiteral("NCAIXA"), QStringLiteral("3"));

    start();

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_EQ(window->windowTitle(), "DAV - DOCUMENTO AUXILIAR DE VENDA - v 1.0.0.0    F: -");
    EXPECT_FALSE(window->PanelSenha->isHidden());
    EXPECT_EQ(window->PanelSenha->pos(), QPoint(405, 260));
    EXPECT_FALSE(window->PageControl->isEnabled());
    EXPECT_TRUE(window->LBMSN_Senha->text().isEmpty());
    EXPECT_EQ(window->LabelNomeEmpresa->text(), kNomeFantasia);
    EXPECT_EQ(window->LabelUltDav->text(), "Número DAV: 41");
    EXPECT_EQ(window->MKData->text(), "13/03/2025");
    // The first load runs before the company's CNPJ is known.
    EXPECT_EQ(window->TSPDV->lbNCaixa->text(), "3");
    EXPECT_EQ(dav::vCNPJEmpresa, kCnpj);
    EXPECT_EQ(dav::vAguardandoSenha, "S");
    EXPECT_EQ(dav::vPrecoLiberado, "N");
    EXPECT_EQ(dav::vTentativasConexao, 1);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_EQ(dav::vTela, "VENDA_PROD");
    for (QWidget *page : std::initializer_list<QWidget *>{
             window->TabSheetFecha, window->TabSheetContaRec, window->TabSheetPesqProd, window->TSDavAberto,
             window->TSCheque, window->TSLucratic, window->TSConfig, window->TSIMPMEMO, window->TSComanda,
             window->TSPDV, window->TSPesqProdPDV})
        EXPECT_FALSE(window->isTabVisible(page)) << window->PageControl->tabText(window->PageControl->indexOf(page)).toStdString();
}

TEST_F(FormShow, RestoringTheMinimisedWindowKeepsTheScreenTag)
{
    start();
    dav::vTela = QStringLiteral("PESQ_CLIENTE");

    window->showMinimized();
    window->showNormal();

    EXPECT_EQ(dav::vTela, "PESQ_CLIENTE");
}

TEST_F(FormShow, OnlyTheFirstStartOfTheDayResynchronisesTheCounters)
{
    seedKeys();
    start();
    EXPECT_EQ(counter(QStringLiteral("NUM_DAV")), 41);
    EXPECT_EQ(counter(QStringLiteral("NUM_FORPGTO")), 17);
    EXPECT_EQ(row(QStringLiteral("SELECT VAL_RETORNO FROM TAB_AUXILIAR WHERE TITULO = 'DAV_ATUAL_DIA'"))->value(0).asString(),
              "13/03/2025");

    exec(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = 45 WHERE TITULO = 'NUM_DAV'"));
    start();
    EXPECT_EQ(counter(QStringLiteral("NUM_DAV")), 45);

    clock().advanceSecs(24 * 3600);
    start();
    EXPECT_EQ(counter(QStringLiteral("NUM_DAV")), 41);
}

TEST_F(FormShow, TheClockIsSynchronisedUnlessTheSwitchSaysOtherwise)
{
    ini::IniFile(paths::confIni()).writeString(QStringLiteral("DAV"), QStringLiteral("Servidor_DataHora"),
                                               QStringLiteral("hora.exemplo.com.br"));
    dateTimeAnswer = QStringLiteral("13/03/2025 09:40:00");
    struct Case {
        const char *status;  // nullptr: no row
        bool synchronises;
    };
    for (const Case c : {Case{nullptr, true}, Case{"NAO", true}, Case{"", true}, Case{"SIM", false}, Case{"X", false}}) {
        if (c.status) setSwitch(QStringLiteral("DAV_DEST_SINCDT"), QString::fromLatin1(c.status));
        dateTimeRequests.clear();
        clock().setNow(QDateTime(kHoje, QTime(9, 30)));
        start();
        EXPECT_EQ(dateTimeRequests,
                  c.synchronises ? QStringList{"https://hora.exemplo.com.br/update/api/api.php?funcao=get_datetime"}
                                 : QStringList{})
            << (c.status ? c.status : "(no row)");
    }
    ASSERT_EQ(clock().setRequests().size(), 3u);
    EXPECT_EQ(clock().setRequests().front(), QDateTime(kHoje, QTime(9, 40)));
}

TEST_F(FormShow, ACompanyLockedToItsOwnDateEndsTheProgramOnAnotherDay)
{
    setCompany({{QStringLiteral("USAR_CONTROLE_ABERTURA"), "SIM"}});
    setCompany({{QStringLiteral("DATAATUALIZA"), QDate(2025, 3, 12)}});

    start();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
    EXPECT_EQ(dialogs->shown()[0].text, "Data do computador não confere com a data do sistema, VERIFIQUE!\n"
                                        "Data do computador: 13/03/2025\n"
                                        "Data do Sistema.....: 12/03/2025");
    EXPECT_TRUE(dav::endRequested());
    EXPECT_TRUE(window->PanelSenha->isHidden());
}

TEST_F(FormShow, TheReceiptPrinterIsLoadedWhateverTheCouponType)
{
    setCompany({{QStringLiteral("TIPOCUPOM"), QStringLiteral("9 - DAV")}});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo"), QStringLiteral("1"));
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), QStringLiteral("/dev/usb/lp0"));

    start();

    EXPECT_EQ(window->TSConfig->cbxModelo->count(), 14);
    EXPECT_EQ(window->TSConfig->cbxModelo->currentIndex(), 1);
    EXPECT_EQ(dav::vModeloImpressora, "1");
    EXPECT_EQ(dav::vPortaImpressora, "/dev/usb/lp0");
}

TEST_F(FormShow, TheCompanysOwnDateLetsTheStartGoOn)
{
    setCompany({{QStringLiteral("USAR_CONTROLE_ABERTURA"), "SIM"}});
    setCompany({{QStringLiteral("DATAATUALIZA"), kHoje}});

    start();

    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_FALSE(dav::endRequested());
    EXPECT_FALSE(window->PanelSenha->isHidden());
}

// The grids' column widths are fixed in pixels: no title of the window's
// grids is cut at the font the window uses, in either layout, also after
// the floating list takes the titles of a search; nor is a title of the
// heading grid above the barcode grid, which the layout "PDV" scales to the
// screen.
TEST_F(FormShow, NoColumnTitleOfTheWindowsGridsIsCut)
{
    for (const char *layout : {"PEDIDO", "PDV"}) {
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QString::fromLatin1(layout)}});
        start();
        EXPECT_EQ(cutTitles(*window), QStringList()) << layout;
        dav::vBuscaCodigo = 0;
        dav::vBuscaTexto = 1;
        window->ConfigurarColunasProdutos();
        EXPECT_EQ(cutTitles(*window), QStringList()) << layout << ", after a search";
    }
    ASSERT_EQ(window->TSPDV->SGCAB->cells().cell(1, 0), "Código");
    EXPECT_EQ(cutCells(*window->TSPDV->SGCAB, 0), QStringList());
}

}  // namespace
