#pragma once
// The panel on a push installation (the fake mobile management service)
// whose single company is a private copy of the suite database named by
// Conf.ini, a clock standing at Thursday 05/03/2026 10:00, a fake service
// control and scripted dialogs. The window is created hidden, its
// watchdog's timer stopped so that each test runs the ticks itself.

#include "platform/service/fakeservicecontrol.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/threads/multithread.h"
#include "push/ui/mainwindow/mainwindow.h"
#include "tests/push/support/push_fixture.h"

#include <QStringList>

#include <functional>
#include <memory>

inline const QDateTime kQuinta10h(QDate(2026, 3, 5), QTime(10, 0));

class PanelTest : public PushTest {
protected:
    PanelTest();
    ~PanelTest() override;

    // Creates the window over `control` (the fake by default), hidden.
    mensageiro::TFrmPrincipal &create(service::ServiceControl *control = nullptr);
    // Creates it and shows it, active, as the tray's "Abrir" does.
    mensageiro::TFrmPrincipal &open(service::ServiceControl *control = nullptr);
    // The window shown again by "Abrir", the active one (which the test
    // platform does not make it by itself).
    void reopen();

    // Key presses to the focused control, as the keyboard sends them.
    static void type(const QString &text);
    static void press(Qt::Key key);
    // The code typed into "Senha:", Enter, and Enter again on "Ok".
    void enterCode(const QString &code);
    // Access code 2 set and typed: every tab, the progress lines on.
    void openFullView();
    // The captions of the tabs that can be seen, in order.
    QStringList visibleTabs() const;
    // Lets events run until `ready` holds, for up to 15 s.
    static bool processUntil(const std::function<bool()> &ready);
    // The window's jobs have ended.
    bool idle() const;

    // TAB_AUXILIAR AG_DT_GESTAO as stored.
    void setAgDtGestao(const QString &value);

    service::FakeServiceControl control;
    mensageiro::TDM dm;
    push::TListaMultiThread lista;
    std::unique_ptr<mensageiro::TFrmPrincipal> window;
};
