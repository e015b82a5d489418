// The main window offscreen: what its first show puts on screen, the
// suite-version warning, and the tray: closing hides, "Abrir" shows, only
// "Sair" ends, and then only between a job's steps.
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "tests/caravela/support/mainwindowtest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using namespace caravela;

using MainWindow = MainWindowTest;

// Runs the event loop as the program does: its exit code, or -1 when
// nothing ended it within ten seconds.
int runEventLoop()
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(10000);
    return QApplication::exec();
}

QList<int> columnWidths(const shared::ui::StringGrid &grid)
{
    QList<int> widths;
    for (int c = 0; c < grid.cells().columnCount(); ++c) widths << grid.columnWidth(c);
    return widths;
}

TEST_F(MainWindow, FirstShowPutsTheCompanyAndTheDefaultsOnScreen)
{
    vProcessando = 1;
    TFrPrincipal &w = open();
    const SincronizarPage &p = *w.TSSinc;

    // The test program carries no version: "1000", as an unreadable one.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("GOLM Caravela  v1.0.0.0"));
    EXPECT_EQ(w.size(), QSize(1012, 656));
    EXPECT_EQ(vIdEmpresa, FakeFieldSales::kEmpresa);
    EXPECT_EQ(p.nomeEmpresa(), QStringLiteral("EMPÓRIO BOA VISTA LTDA"));
    EXPECT_EQ(vProcessando, 0);
    EXPECT_EQ(dialogs->shown().size(), 0u);

    EXPECT_EQ(w.PageControl1->count(), 3);
    EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Sincronizar"));
    EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Enviar Servidor"));
    EXPECT_EQ(w.PageControl1->tabText(2), QStringLiteral("Dev"));
    EXPECT_FALSE(w.PageControl1->isTabVisible(1));
    EXPECT_FALSE(w.PageControl1->isTabVisible(2));
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TSSinc);
    EXPECT_EQ(p.Button12->text(), QStringLiteral("Exportar p/ FV"));
    EXPECT_EQ(p.CBBuscarPedido->text(), QStringLiteral("Buscar pedidos retroativo "));
    EXPECT_TRUE(p.CBBuscarPedido->isChecked());
    QStringList dias;
    for (int i = 0; i < p.CBDiasRetro->count(); ++i) dias << p.CBDiasRetro->itemText(i);
    EXPECT_EQ(dias.join(u' '), QStringLiteral("1 2 3 4 5 10 30 90 365"));
    EXPECT_EQ(p.CBDiasRetro->currentText(), QStringLiteral("2"));
    EXPECT_EQ(p.Button10->text(), QStringLiteral("Buscar Pedidos"));
    EXPECT_EQ(p.GBImportar->title(), QStringLiteral("Importar"));
    EXPECT_EQ(p.RBSelecionado->text(), QStringLiteral("Selecionado"));
    EXPECT_TRUE(p.RBSelecionado->isChecked());
    EXPECT_EQ(p.RDTodos->text(), QStringLiteral("Todos"));
    EXPECT_EQ(p.Button11->text(), QStringLiteral("Importar Pedido"));
    EXPECT_EQ(p.ChHabilitarLog->text(), QStringLiteral("Habilitar Log"));
    EXPECT_FALSE(p.ChHabilitarLog->isChecked());
    EXPECT_EQ(columnWidths(*p.StringGrid1), (QList<int>{62, 62, 70, 281, 71, 84, 68, 79, 132, 64, 554}));
    EXPECT_EQ(columnWidths(*p.StringGrid2), (QList<int>{62, 85, 282, 74, 93, 84, 83}));
    EXPECT_EQ(p.StringGrid1->rowHeight(0), 24);

    EXPECT_EQ(w.Timer1->interval(), 300000);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.TimerExecutaIncio->interval(), 600);
    EXPECT_EQ(w.TrayIcon1->toolTip(), QStringLiteral("GOLM Caravela"));
    QStringList menu;
    for (const QAction *action : w.PopupMenu1->actions()) menu << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(menu, (QStringList{QStringLiteral("Abrir"), QStringLiteral("-"), QStringLiteral("Sair")}));
}

TEST_F(MainWindow, ASuiteOlderThanTheBridgeNeedsIsWarnedOfOnce)
{
    const struct {
        const char *versao;
        bool warned;
    } rows[] = {{"9.5.5.1", true}, {"9.5.5.2", false}, {"10.0.0.0", false}, {"", false}, {"nova", false}};
    for (const auto &row : rows) {
        exec(QStringLiteral("UPDATE OR INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) VALUES (900, "
                            "'VERSAO_GOLM', ?) MATCHING (TITULO)"),
             {QString::fromUtf8(row.versao)});
        const size_t before = dialogs->shown().size();
        open();
        ASSERT_EQ(dialogs->shown().size(), before + (row.warned ? 1 : 0)) << row.versao;
        window.reset();
    }
    const ShownDialog &warning = dialogs->shown().front();
    EXPECT_EQ(warning.text, QStringLiteral("Atenção: GOLM desatualizado!\n\nVersão mínima requerida: 9552\n\n"
                                           "O GOLM CARAVELA pode não funcionar corretamente!"));
    EXPECT_EQ(warning.icon, dialogs::Icon::Warning);
    EXPECT_EQ(warning.buttons, dialogs::Buttons(dialogs::Button::Ok));

    exec(QStringLiteral("DELETE FROM TAB_AUXILIAR WHERE TITULO = 'VERSAO_GOLM'"));
    open();
    window->hide();
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) VALUES (901, 'VERSAO_GOLM', '1')"));
    window->Abrir1Click();
    EXPECT_EQ(dialogs->shown().size(), 1u) << "the window back from the tray is not shown anew";
}

TEST_F(MainWindow, ClosingHidesTheWindowInTheTrayAndAbrirBringsItBack)
{
    TFrPrincipal &w = open();
    w.escondeNaBandeja = true;
    w.Abrir1Click();
    EXPECT_FALSE(w.TrayIcon1->isVisible());

    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.TrayIcon1->isVisible());
    EXPECT_TRUE(w.Timer1->isActive()) << "the ticks go on";

    w.TrayIcon1Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.TrayIcon1->isVisible());

    w.escondeNaBandeja = false;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isMinimized()) << "without a tray the window stays within reach";
}

TEST_F(MainWindow, SairEndsTheProgramAtOnceWhenIdle)
{
    TFrPrincipal &w = open();
    QTimer::singleShot(0, &w, &TFrPrincipal::Sair1Click);
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_FALSE(w.Timer1->isActive());
}

TEST_F(MainWindow, SairDuringATickEndsItBetweenTwoSteps)
{
    TFrPrincipal &w = open();
    QStringList ran;
    // The first step, once started, has "Sair" chosen on the window and
    // waits until it has been, however late the step started (bounded, so
    // that a loop already ended fails the test rather than hanging it).
    std::promise<void> sairChosen;
    w.passos.exportar = [&] {
        ran << QStringLiteral("exportar");
        QMetaObject::invokeMethod(&w, [&] {
            w.Sair1Click();
            sairChosen.set_value();
        });
        sairChosen.get_future().wait_for(std::chrono::minutes(1));
    };
    w.passos.importarPedidos = [&] { ran << QStringLiteral("importar"); };
    w.passos.buscarPedidos = [&] { ran << QStringLiteral("buscar"); };
    QTimer::singleShot(0, &w, &TFrPrincipal::Timer1Timer);

    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(ran, QStringList{QStringLiteral("exportar")});
    EXPECT_FALSE(w.runJob([](std::stop_token) {})) << "no new work once ending";
}

TEST_F(MainWindow, TheWindowGoesOnlyOnceItsJobHasEnded)
{
    TFrPrincipal &w = open();
    std::atomic<bool> started = false;
    std::atomic<bool> ended = false;
    w.passos.exportar = [&] {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        trace(QStringLiteral(" - ainda aqui"));
        ended = true;
    };
    w.Timer1Timer();
    ASSERT_TRUE(processUntil([&] { return started.load(); }));
    window.reset();
    EXPECT_TRUE(ended) << "the step under way was let finish";
}

}  // namespace
