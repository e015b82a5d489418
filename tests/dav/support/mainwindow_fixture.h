#pragma once
// The main window started on a private copy of the suite database holding
// one company, on a clock standing at 13/03/2025 09:30, with a scripted
// cash dialog and a scripted date/time service.

#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "tests/dav/support/davtest.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The company of the fixture, and its today.
inline const QString kCnpj = QStringLiteral("11222333000181");  // EMPRESA.CPF_CGC
inline const QString kNomeFantasia = QStringLiteral("EMPÓRIO DO TESTE");
inline const QDate kHoje(2025, 3, 13);

class MainWindowTest : public DavTest {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Creates the window and shows it, which runs its start; `beforeShow`
    // gets the window first.
    dav::TFormPrincipal &start(const std::function<void(dav::TFormPrincipal &)> &beforeShow = {});
    // Types `text` into the entry password field and presses Enter.
    void typePassword(const QString &text);
    // What the function keys do before they ask for the user's password again.
    void reopenPasswordPanel(const QString &acao);

    // The date/time service: the URLs asked and the answer it gives.
    QStringList dateTimeRequests;
    QString dateTimeAnswer;
    // The cash dialog: the mode and operator of each opening.
    struct CashDialogCall {
        QString mode;
        QString codFunc;
    };
    std::vector<CashDialogCall> cashDialogCalls;

    std::unique_ptr<dav::TFormPrincipal> window;

private:
    dav::DialogFactories previousDialogs_;
};
