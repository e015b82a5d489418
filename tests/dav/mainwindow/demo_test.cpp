// The demo's two companies, built from the demo scripts as scripts/demo
// builds them: at the shop a sale goes from the seller's counter to the
// cashier; at the supermarket a newcomer logs in as its cashier and opens
// the cash.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/products/scalelabel.h"
#include "dav/core/program/state.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/formaspagto.h"
#include "dav/ui/dialogs/menu.h"
#include "dav/ui/dialogs/suprisang.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/opendavspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/print/pagecapture.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "tests/dav/support/davtest.h"
#include "tests/platform/print_pos/fake_cups.h"
#include "tests/support/fb_databases.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>

namespace {

// Demo data on a copy of the suite database, the scripts of each folder in
// the order scripts/demo runs them: "demo" for the shop, then "demo/pdv" for
// the supermarket.
void loadDemo(const TempDatabase &file, std::initializer_list<const char *> folders)
{
    fb::Database db = file.attach();
    for (const char *folder : folders) {
        for (const QString &path : suitedbScripts(QLatin1String(folder))) {
            QFile script(path);
            ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << path.toStdString();
            fb::runScript(db, QString::fromUtf8(script.readAll()));
        }
    }
}

// The shop on its demo data, each user at a window of their own, paying in
// cash through the real payment form, with the real cashier menu.
class DemoShop : public ::testing::Test {
protected:
    DemoShop()
    {
        dav::resetState();
        loadDemo(file, {"demo"});
        dm.attach(file.params());
        dav::dialogFactories().FrImprimir = [](QWidget *) {};
        dav::dialogFactories().FormFormasPagto = [this](QWidget *parent) {
            dav::TFormFormasPagto form(dm, dav::paymentFormWindow(*window), parent);
            form.show();
            QListWidget &list = *form.ListBoxFormasPagto;
            list.setCurrentItem(list.findItems(QStringLiteral("Dinheiro"), Qt::MatchExactly).value(0));
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Return);
            QTest::keyClick(form.EditValor, Qt::Key_Return);
            form.BitBtnConfirmar->setFocus();
            QTest::keyClick(form.BitBtnConfirmar, Qt::Key_Space);
        };
        dav::dialogFactories().FrMenu = [this](QWidget *parent) {
            dav::TFrMenu menu(dm, *window, dav::printerAccessOf(*window->TSConfig), parent);
            menu.show();
            onMenu(menu);
        };
    }
    ~DemoShop() override
    {
        window.reset();
        dav::dialogFactories() = previous;
        dav::resetState();
    }

    void logIn(const QString &password)
    {
        window.reset();
        dav::resetState();
        window = std::make_unique<dav::TFormPrincipal>(dm);
        window->show();
        QTest::keyClicks(window->EditSenhaEntrada, password);
        QTest::keyClick(window->EditSenhaEntrada, Qt::Key_Return);
    }
    // Typed into the order grid's current cell and confirmed with Enter.
    void enterItemCell(const QString &text)
    {
        dav::StringGrid &grid = *window->TabSheetItens->StringGridItem;
        grid.cells().setCell(grid.currentColumn(), grid.currentRow(), text);
        QTest::keyClick(&grid, Qt::Key_Return);
    }
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void advance()
    {
        QPushButton *avancar = window->TabSheetFecha->ButtonConcluir;
        avancar->setFocus();
        QTest::keyClick(avancar, Qt::Key_Space);
    }
    std::optional<fb::Row> dav1()
    {
        fb::Database db = file.attach();
        fb::Transaction tx(db);
        return fb::queryOne(tx, QStringLiteral("SELECT COUNT(*) OVER () AS DAVS, NUMERO, STATUS, COD_CAIXA, CODFUNC, "
                                               "VALORVENDA FROM MOV"));
    }
    // The first column of the rows `sql` reads.
    QStringList rows(const QString &sql)
    {
        fb::Database db = file.attach();
        fb::Transaction tx(db);
        QStringList values;
        for (const fb::Row &r : fb::queryAll(tx, sql)) values << r.value(0).asString();
        return values;
    }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    FakeCups cups;
    print::PageCapture capture;
    print::ScopedPageOutput output{capture};
    TempDatabase file;
    dav::TDM_NEW dm;
    const dav::DialogFactories previous = dav::dialogFactories();
    std::unique_ptr<dav::TFormPrincipal> window;
    std::function<void(dav::TFrMenu &)> onMenu;
};

TEST_F(DemoShop, TheSellerSavesTheSaleOpenAndTheCashierClosesItIntoTheSellersDay)
{
    logIn(QStringLiteral("MARIA1"));
    for (const char *cell : {"1", "2", "27,90", "", "0"}) enterItemCell(QString::fromLatin1(cell));
    ASSERT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    dav::ClosingPage &balcao = *window->TabSheetFecha;
    EXPECT_TRUE(balcao.EditCodCaixa->isHidden()) << "a seller names no cashier";
    type(balcao.EditCliNome, QStringLiteral("1"));
    balcao.EditSenhaVendedor->setFocus();
    QTest::keyClicks(balcao.EditSenhaVendedor, QStringLiteral("MARIA1"));
    advance();
    auto mov = dav1();
    ASSERT_TRUE(mov) << dialogs->shownTexts().join(u'|').toStdString();
    EXPECT_EQ((*mov)["STATUS"].asString(), "ABERTO");
    EXPECT_EQ((*mov)["VALORVENDA"].asCurrency(), text::Currency::fromScaled(5580, 2));

    logIn(QStringLiteral("2468"));
    onMenu = [](dav::TFrMenu &menu) { menu.BTBuscarDAVAbertaClick(); };
    QTest::keyClick(window->TabSheetItens->StringGridItem, Qt::Key_F1);
    dav::OpenDavsPage &abertos = *window->TSDavAberto;
    ASSERT_EQ(window->PageControl->currentWidget(), &abertos);
    ASSERT_EQ(abertos.DBGrid5->model()->rowCount(), 1);
    abertos.DBGrid5->setCurrentIndex(abertos.DBGrid5->model()->index(0, 0));
    abertos.BTAssumir->click();
    enterItemCell(QStringLiteral("0"));
    ASSERT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    dav::ClosingPage &caixa = *window->TabSheetFecha;
    EXPECT_EQ(caixa.EditCodCaixa->text(), "2") << "the cashier names themself";
    caixa.EDSenhaCaixa->setFocus();
    QTest::keyClicks(caixa.EDSenhaCaixa, QStringLiteral("2468"));
    advance();
    mov = dav1();
    ASSERT_TRUE(mov);
    EXPECT_EQ((*mov)["DAVS"].asInt64(), 1) << "closed under its own number";
    EXPECT_EQ((*mov)["STATUS"].asString(), "FECHADO") << dialogs->shownTexts().join(u'|').toStdString();
    EXPECT_EQ((*mov)["COD_CAIXA"].asInt64(), 2);
    EXPECT_EQ((*mov)["CODFUNC"].asInt64(), 1) << "the sale stays the seller's";

    logIn(QStringLiteral("MARIA1"));
    onMenu = [](dav::TFrMenu &menu) { menu.Button5Click(); };
    QTest::keyClick(window->TabSheetItens->StringGridItem, Qt::Key_F1);
    const QStringList resumo = capture.dump();
    EXPECT_TRUE(resumo.contains(QStringLiteral(" Dinheiro......:       55,80"))) << resumo.join(u'\n').toStdString();
    EXPECT_TRUE(resumo.contains(QStringLiteral(" TOTAL VENDAS..:       55,80"))) << resumo.join(u'\n').toStdString();
}

// The shop's day by the keys a user presses, each at the control that has
// the focus: the seller's sale by barcodes and a scale label, saved open;
// the cashier opens the day on register 1, takes the DAV over and closes it
// with 150,00 handed over.
class DemoShopByKeyboard : public DemoShop {
protected:
    DemoShopByKeyboard()
    {
        // The installation numbers the shop's cash desk (scripts/demo).
        ini::IniFile(dav::controleIni())
            .writeString(dav::cashDeskSection(QStringLiteral("47391826000192")), QStringLiteral("NCAIXA"),
                         QStringLiteral("1"));
        dav::dialogFactories().FormFormasPagto = [this](QWidget *parent) {
            dav::TFormFormasPagto form(dm, dav::paymentFormWindow(*window), parent);
            form.show();
            if (!handedOver.isEmpty()) QTest::keyClicks(form.focusWidget(), handedOver);
            // The amount handed over, "Dinheiro", its value, "Confirmar".
            for (int step = 0; step < 4 && form.isVisible(); ++step) QTest::keyClick(form.focusWidget(), Qt::Key_Return);
            change = form.EDTroco->text();
        };
        dav::dialogFactories().FrSupri_Sang = [this](QWidget *parent) {
            dav::TFrSupri_Sang dialog(dm, dav::printerAccessOf(*window->TSConfig), parent);
            dialog.show();
            QTest::keyClicks(dialog.focusWidget(), QStringLiteral("100,00"));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            opened = !dialog.isVisible();
        };
    }

    QWidget *focused() const { return window->focusWidget(); }
    // Enter on each field the closing tab shows until "Concluir" has the
    // focus; `typed` goes into the fields named, as the user types it.
    void enterThroughClosing(const std::map<QLineEdit *, QString> &typed)
    {
        dav::ClosingPage &fecha = *window->TabSheetFecha;
        const size_t boxes = dialogs->shown().size();
        for (int field = 0; field < 20 && focused() != fecha.ButtonConcluir; ++field) {
            auto *edit = qobject_cast<QLineEdit *>(focused());
            ASSERT_NE(focused(), nullptr);
            visited << focused();
            if (edit && typed.count(edit)) QTest::keyClicks(edit, typed.at(edit));
            QTest::keyClick(focused(), Qt::Key_Return);
            ASSERT_EQ(dialogs->shown().size(), boxes) << dialogs->shownTexts().join(u'|').toStdString();
        }
        ASSERT_EQ(focused(), fecha.ButtonConcluir) << visited.size() << " fields";
        QTest::keyClick(focused(), Qt::Key_Return);
    }

    QString handedOver;
    QString change;
    bool opened = false;
    QList<QWidget *> visited;
};

TEST_F(DemoShopByKeyboard, TheSellersSaleAndTheCashiersDay)
{
    logIn(QStringLiteral("MARIA1"));
    for (const char *cell : {"2*7891000000014", "7891000000052", "2100200024955", "2*7891000000021"})
        enterItemCell(QString::fromLatin1(cell));
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "116,63");
    enterItemCell(QStringLiteral("0"));
    ASSERT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    dav::ClosingPage &balcao = *window->TabSheetFecha;
    ASSERT_EQ(focused(), balcao.EditCliNome);
    enterThroughClosing({{balcao.EditCliNome, QStringLiteral("1")}});
    EXPECT_FALSE(visited.contains(balcao.EditSenhaVendedor)) << "no seller password";
    auto mov = dav1();
    ASSERT_TRUE(mov) << dialogs->shownTexts().join(u'|').toStdString();
    EXPECT_EQ((*mov)["STATUS"].asString(), "ABERTO");
    EXPECT_EQ((*mov)["VALORVENDA"].asCurrency(), text::Currency::fromScaled(11663, 2));

    logIn(QStringLiteral("2468"));
    onMenu = [this](dav::TFrMenu &menu) {
        ASSERT_EQ(menu.focusWidget(), menu.BTAbertura);
        QTest::keyClick(menu.focusWidget(), Qt::Key_Return);
    };
    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_TRUE(opened);
    const QStringList comprovante = capture.dump();
    EXPECT_FALSE(comprovante.filter(QStringLiteral("Caixa...:1")).isEmpty()) << comprovante.join(u'\n').toStdString();

    // Neither button has a key of its own: the arrow down from "Suprimento",
    // and on the open DAVs Enter in the search field, then Tab.
    onMenu = [](dav::TFrMenu &menu) {
        ASSERT_EQ(menu.focusWidget(), menu.btSuprimento) << "the day is open";
        for (int down = 0; down < 7; ++down) QTest::keyClick(menu.focusWidget(), Qt::Key_Down);
        ASSERT_EQ(menu.focusWidget(), menu.BTBuscarDAVAberta);
        QTest::keyClick(menu.focusWidget(), Qt::Key_Return);
    };
    QTest::keyClick(focused(), Qt::Key_F1);
    dav::OpenDavsPage &abertos = *window->TSDavAberto;
    ASSERT_EQ(window->PageControl->currentWidget(), &abertos);
    ASSERT_EQ(abertos.DBGrid5->model()->rowCount(), 1);
    ASSERT_EQ(focused(), abertos.Edit1);
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(focused(), abertos.BTBusca);
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), abertos.BTAssumir);
    QTest::keyClick(focused(), Qt::Key_Return);
    enterItemCell(QStringLiteral("0"));
    ASSERT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    dav::ClosingPage &caixa = *window->TabSheetFecha;
    EXPECT_EQ(caixa.EditNomeVendedor->text(), "MARIA APARECIDA SOUZA");
    EXPECT_EQ(caixa.EditCodCaixa->text(), "2");
    // Enter passes the cashier's empty "Senha:" too, and "Concluir" sends
    // the cashier back to it.
    visited.clear();
    enterThroughClosing({{caixa.EditCliNome, QStringLiteral("1")}});
    EXPECT_TRUE(visited.contains(caixa.EDSenhaCaixa));
    ASSERT_EQ(dialogs->shownTexts(), QStringList{"Senha do caixa não confere, Verifique!"});
    ASSERT_EQ(focused(), caixa.EDSenhaCaixa);
    // Entering the first observation line enables "Concluir" again: focus
    // changes reach the fields of the active window only.
    showActive(window.get());
    visited.clear();
    handedOver = QStringLiteral("150,00");
    enterThroughClosing({{caixa.EDSenhaCaixa, QStringLiteral("2468")}});
    EXPECT_EQ(change, "33,37");
    mov = dav1();
    ASSERT_TRUE(mov);
    EXPECT_EQ((*mov)["STATUS"].asString(), "FECHADO") << dialogs->shownTexts().join(u'|').toStdString();
    EXPECT_EQ((*mov)["CODFUNC"].asInt64(), 1);
    EXPECT_EQ((*mov)["COD_CAIXA"].asInt64(), 2);
}

// Each "Buscar dav Aberta" while DAV stays open puts the focus in the number
// field with the last number selected: the README's keys take the DAV typed,
// not the list's first row, nor reach "Cancelar DAV".
TEST_F(DemoShopByKeyboard, TheCashierTakesOverTheDavTypedAtEveryUseOfTheMenu)
{
    logIn(QStringLiteral("MARIA1"));
    for (int dav = 1; dav <= 3; ++dav) {
        enterItemCell(QStringLiteral("7891000000052"));
        enterItemCell(QStringLiteral("0"));
        visited.clear();
        enterThroughClosing({{window->TabSheetFecha->EditCliNome, QStringLiteral("1")}});
    }
    ASSERT_EQ(rows(QStringLiteral("SELECT NUMERO FROM MOV WHERE STATUS = 'ABERTO' ORDER BY NUMERO")),
              (QStringList{"1", "2", "3"}));

    logIn(QStringLiteral("2468"));
    onMenu = [](dav::TFrMenu &menu) { QTest::keyClick(menu.focusWidget(), Qt::Key_Return); };
    QTest::keyClick(focused(), Qt::Key_F1);
    ASSERT_TRUE(opened);

    dav::OpenDavsPage &abertos = *window->TSDavAberto;
    onMenu = [](dav::TFrMenu &menu) {
        for (int down = 0; down < 7; ++down) QTest::keyClick(menu.focusWidget(), Qt::Key_Down);
        ASSERT_EQ(menu.focusWidget(), menu.BTBuscarDAVAberta);
        QTest::keyClick(menu.focusWidget(), Qt::Key_Return);
    };
    for (const QString &dav : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        SCOPED_TRACE(dav.toStdString());
        QTest::keyClick(focused(), Qt::Key_F1);
        ASSERT_EQ(window->PageControl->currentWidget(), &abertos);
        QTest::keyClicks(focused(), dav);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return})
            QTest::keyClick(focused(), key);
        ASSERT_TRUE(abertos.Panel2->isHidden()) << "the keys reached \"Cancelar DAV\"";
        ASSERT_EQ(window->LabelUltDav->text(), QStringLiteral("Número DAV: ") + dav);
        enterItemCell(QStringLiteral("0"));
        visited.clear();
        dav::ClosingPage &caixa = *window->TabSheetFecha;
        enterThroughClosing({{caixa.EditCliNome, QStringLiteral("1")}, {caixa.EDSenhaCaixa, QStringLiteral("2468")}});
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT NUMERO FROM MOV WHERE STATUS = 'FECHADO' AND CANCELA IS NULL "
                                "ORDER BY NUMERO")),
              (QStringList{"1", "2", "3"}));
}

TEST_F(DemoShop, TheScaleLabelHintsExampleReadsAsTheHintSays)
{
    const QString hint = dm.empresa(QStringLiteral("MODELO_ESTIQ_BALANCA")).value().value(0).asString();
    static const QRegularExpression kExample(QStringLiteral(R"((2\d{12}).*cod=(\d+).*vr[ =]([\d,]+))"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch example = kExample.match(hint);
    ASSERT_TRUE(example.hasMatch()) << hint.toStdString();
    for (const dav::LabelEntry entry : {dav::LabelEntry::OrderGrid, dav::LabelEntry::ItemPanel, dav::LabelEntry::PdvGrid}) {
        const dav::DecodedLabel label = dav::DecodificarEtiquetaBalanca(dm, example.captured(1), hint, entry);
        ASSERT_EQ(label.outcome, dav::DecodedLabel::Outcome::Decoded) << int(entry);
        EXPECT_EQ(label.scaleCode.toInt(), example.captured(2).toInt()) << int(entry);
        EXPECT_EQ(label.value, text::StrToCurr(example.captured(3))) << int(entry);
    }
}

TEST(DemoSupermarket, ItsCashierOpensTheCashAtTheFirstLogin)
{
    dav::resetState();
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    FakeCups cups;
    print::PageCapture capture;
    print::ScopedPageOutput output(capture);
    TempDatabase file;
    loadDemo(file, {"demo", "demo/pdv"});
    dav::TDM_NEW dm;
    dm.attach(file.params());

    const dav::DialogFactories previous = dav::dialogFactories();
    std::unique_ptr<dav::TFormPrincipal> window;
    // The real cash dialog, filled in and confirmed as the cashier would.
    dav::dialogFactories().FrSupri_Sang = [&](QWidget *parent) {
        dav::TFrSupri_Sang dialog(dm, dav::printerAccessOf(*window->TSConfig), parent);
        dialog.show();
        QTest::keyClicks(dialog.EDValor, QStringLiteral("150,00"));
        QTest::keyClick(dialog.EDValor, Qt::Key_Return);
        QTest::keyClick(dialog.btOK, Qt::Key_Return);
    };
    window = std::make_unique<dav::TFormPrincipal>(dm);
    window->show();
    QTest::keyClicks(window->EditSenhaEntrada, QStringLiteral("2468"));
    QTest::keyClick(window->EditSenhaEntrada, Qt::Key_Return);

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join(u'|').toStdString();
    EXPECT_EQ(dav::vModeloDAV, "PDV");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
    fb::Database db = file.attach();
    fb::Transaction tx(db);
    const auto opening = fb::queryAll(tx, QStringLiteral("SELECT CODFUNC, TIPO_SUPRI_SANG, VALOR, HISTORICO FROM SUPRI_SANG"));
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0]["CODFUNC"].asInt64(), 2);
    EXPECT_EQ(opening[0]["TIPO_SUPRI_SANG"].asString(), "SUPRIMENTO");
    EXPECT_EQ(opening[0]["VALOR"].asCurrency(), text::Currency::fromUnits(150));
    EXPECT_EQ(opening[0]["HISTORICO"].asString(), "ABERTURA DE CAIXA");
    EXPECT_EQ(ini::IniFile(dav::controleIni())
                  .readString(dav::registerSection(QStringLiteral("58260417000173"), QStringLiteral("2")),
                              QStringLiteral("DATA_ABERTURA")),
              text::DateToStr(wallclock::today()));

    window.reset();
    dav::dialogFactories() = previous;
    dav::resetState();
}

}  // namespace
