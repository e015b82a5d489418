#pragma once
// The main window started on a private copy of the suite database holding
// one company, under a temporary install root, on a clock standing at
// 13/03/2025 09:30, with scripted dialogs, a scripted cash dialog and a
// scripted date/time service.

#include "dav/core/datamodule/datamodule.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "platform/fb/row.h"
#include "platform/fb/value.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The company of the fixture.
extern const QString kCnpj;          // EMPRESA.CPF_CGC
extern const QString kNomeFantasia;  // EMPRESA.NOMEFANTASIA
extern const QDate kHoje;            // the fixture's today

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Through a connection of the test's own, committed at once.
    void exec(const QString &sql, const std::vector<fb::Value> &params = {});
    std::optional<fb::Row> row(const QString &sql, const std::vector<fb::Value> &params = {});

    void setSwitch(const QString &sigla, const QString &status);
    // `column` of the company row; the column names are the test's own.
    void setCompany(const QString &column, const fb::Value &value);
    void addUser(int codigo, const QString &usuario, const QString &senha, const QString &cargo = QStringLiteral("VENDEDOR"),
                 const QString &hbPcDav = QStringLiteral("False"));
    // The stored value of CONTROLE.INI, or the value to write there.
    QString controle(const QString &section, const QString &key) const;
    void setControle(const QString &section, const QString &key, const QString &value);

    // Creates the window and shows it, which runs its start.
    dav::TFormPrincipal &start();
    // Types `text` into the entry password field and presses Enter.
    void typePassword(const QString &text);
    // What the function keys do before they ask for the user's password again.
    void reopenPasswordPanel(const QString &acao);

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock{QDateTime(QDate(2025, 3, 13), QTime(9, 30))};
    TempDatabase database;
    dav::TDM_NEW dm;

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
    dav::ModalDialog previousCashDialog_;
};
