#include "tests/push/panel/panel_fixture.h"

#include "push/ui/mainwindow/pages/senha.h"
#include "push/ui/startup/errorhandler.h"
#include "shared/core/accesscode.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <thread>

PanelTest::PanelTest() : PushTest(kQuinta10h), dm(mensageiro::sayConnectionFailure)
{
    setConf(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), database.path());
    dm.DataModuleCreate();
}

PanelTest::~PanelTest()
{
    window.reset();
}

mensageiro::TFrmPrincipal &PanelTest::create(service::ServiceControl *chosen)
{
    window = std::make_unique<mensageiro::TFrmPrincipal>(dm, chosen ? *chosen : control, lista);
    window->Timer1->stop();
    window->escondeNaBandeja = true;
    return *window;
}

mensageiro::TFrmPrincipal &PanelTest::open(service::ServiceControl *chosen)
{
    create(chosen);
    reopen();
    return *window;
}

void PanelTest::reopen()
{
    window->Abrir1Click();
    QApplication::setActiveWindow(window.get());
}

void PanelTest::type(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void PanelTest::press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

void PanelTest::enterCode(const QString &code)
{
    ASSERT_EQ(QApplication::focusWidget(), window->TSSenha->MEditSenha);
    type(code);
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), window->TSSenha->Button6);
    press(Qt::Key_Return);
}

void PanelTest::openFullView()
{
    shared::AccessCode(QStringLiteral("Mensageiro"), QStringLiteral("Codigo2")).set(QStringLiteral("TOTAL789"));
    open();
    enterCode(QStringLiteral("TOTAL789"));
}

QStringList PanelTest::visibleTabs() const
{
    QStringList captions;
    const QTabWidget *tabs = window->PageControl1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) captions << tabs->tabText(i);
    return captions;
}

bool PanelTest::processUntil(const std::function<bool()> &ready)
{
    const QDeadlineTimer deadline(15000);
    while (!ready() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ready();
}

bool PanelTest::idle() const
{
    return !window->commandRunning() && !window->watchdogRunning();
}

void PanelTest::setAgDtGestao(const QString &value)
{
    exec(QStringLiteral("UPDATE OR INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) VALUES (3, 'AG_DT_GESTAO', ?) "
                        "MATCHING (TITULO)"),
         {value});
}
