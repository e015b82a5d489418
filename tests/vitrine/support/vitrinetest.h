#pragma once
// The Vitrine program's test fixture: the suite database fixture
// (tests/support/suitedb_test.h) with the program's two data modules, its
// main window started from a command line, the stores of LOJAS on MariaDB
// databases of the test's own, and a terminal's PDV database. The
// process-wide values are emptied after each test.

#include "tests/support/fb_databases.h"
#include "tests/support/mariadb.h"
#include "tests/support/suitedb_test.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/ui/mainwindow/mainwindow.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>
#include <optional>

// A schema of tests/vitrine/support/sql: "shop", "restaurant", "online" (its
// cash sales) or "onlinecatalog" (the online catalogue).
QString mysqlSchema(const QString &name);

// A statement and a read in another database of the test (a terminal's),
// each committed at once.
void execIn(const TempDatabase &db, const QString &sql);
std::vector<fb::Row> rowsIn(const TempDatabase &db, const QString &sql);

namespace vitrine {
class RecebePage;
}

class VitrineTest : public SuiteDbTest {
protected:
    explicit VitrineTest(std::optional<QDateTime> now = std::nullopt);
    ~VitrineTest() override;

    // The suite's command line: the program, the mode word, the product code
    // and this test's database.
    QStringList linhaDeComando(const QString &modo, const QString &produto) const;
    // The main window on `arguments`, created and shown (which runs its start).
    vitrine::TFormPrincipal &abrir(const QStringList &arguments);
    // Lets events run until the window's run has ended.
    bool esperarExecucao();
    // Clicks `button` and lets the run it starts end.
    void clicar(QAbstractButton *button);
    // Clicks row `row` of the Recebe page's order list.
    void clicarLinha(int row);

    vitrine::RecebePage &recebe();
    // The cells of row `row` of the order list.
    QStringList linhaDaLista(int row);
    // The order (or sale) of row `row` listed, chosen, loaded and imported
    // through the Recebe page, and what the import starts after it waited for.
    void importarDaLista(int row);
    // The texts of the boxes shown so far.
    QStringList mostrados() const;

    // A LOJAS row for `db` (its user and password, host 127.0.0.1) and the
    // MariaDB server's port in Conf.ini.
    void addLoja(int codEmpresa, const MariaDbDatabase &db);
    // The first terminal, whose PDV database is `endereco`.
    void addTerminal(const QString &endereco);

    vitrine::TDMLocal local;
    vitrine::TDMWeb web;
    std::unique_ptr<vitrine::TFormPrincipal> window;
};
