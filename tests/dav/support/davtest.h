#pragma once
// The DAV program's test fixture: a data module attached to a private copy
// of the suite database under a temporary install root, with scripted
// dialogs, a clock standing still when the test names a moment, and the
// process-wide state emptied before and after each test; and the rows and
// files the tests write (SQL, switches, the company row, users, products,
// Conf.ini and CONTROLE.INI).

#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/database.h"
#include "platform/fb/row.h"
#include "platform/fb/value.h"
#include "platform/text/currency.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

// A Currency from a plain decimal text: money("8.72").
text::Currency money(const char *plain);

class QWidget;
// Shows `window` and waits until it is the active window, so that focus
// moves between its controls reach them as the user's would.
void showActive(QWidget *window);

// A product row; what a test leaves alone is empty or 0.
struct ProductRow {
    int codigo = 0;
    QString descricao = QStringLiteral("PRODUTO");
    QString codigoBarra{};
    int grupo = 0;
    text::Currency pvenda{};
    text::Currency descMax{};
    text::Currency promocao{};
    std::optional<QDate> promoIni{};
    std::optional<QDate> promoFim{};
    std::optional<text::Currency> qtdePromo{};
    text::Currency pnf{};
    text::Currency pcusto{};
    text::Currency custoMedio{};
    text::Currency custoContab{};
    text::Currency est1{};
    QString pesado = QStringLiteral("NAO");
    // percentages of the cost
    text::Currency desconto{}, ipi{}, substituicao{}, frete{}, difIcms{};
    // percentages of the sale price
    text::Currency custoFixo{}, impostoOutros{}, financeiro{}, margem{};
};

// One column of the company row and the value it takes.
struct CompanyColumn {
    QString column;
    fb::Value value;
};

class DavTest : public ::testing::Test {
protected:
    // `now`: the moment the clock stands at; without one the machine's clock runs.
    explicit DavTest(std::optional<QDateTime> now = std::nullopt);
    ~DavTest() override;

    // Through the test's own attachment, each committed at once.
    void exec(const QString &sql, const std::vector<fb::Value> &params = {});
    std::optional<fb::Row> row(const QString &sql, const std::vector<fb::Value> &params = {});
    std::vector<fb::Row> rows(const QString &sql, const std::vector<fb::Value> &params = {});
    int64_t count(const QString &table);
    int64_t generator(const QString &name);
    void setGenerator(const QString &name, int64_t value);
    // The TAB_AUXILIAR row of a title.
    std::optional<fb::Row> auxRow(const QString &titulo);

    // A CONFTELA switch, created when missing.
    void setSwitch(const QString &sigla, const QString &status);
    // The company row (EMPRESA CODIGO 1), created when missing; the column
    // names are the test's own.
    void setCompany(std::initializer_list<CompanyColumn> columns);
    // A user: FUNCION and CONSPW rows with code `codigo`.
    void addUser(int codigo, const QString &usuario, const QString &senha,
                 const QString &cargo = QStringLiteral("VENDEDOR"), const QString &hbPcDav = QStringLiteral("False"));
    void insertProduct(const ProductRow &p);

    // A key of Conf.ini, and the value to write there.
    QString conf(const QString &section, const QString &key) const;
    void setConf(const QString &section, const QString &key, const QString &value);
    // A key of CONTROLE.INI, and the value to write there.
    QString controle(const QString &section, const QString &key) const;
    void setControle(const QString &section, const QString &key, const QString &value);

    fb::Database &db() { return db_; }
    // The clock standing still; only when the test named a moment.
    FakeClock &clock() { return **clock_; }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    std::optional<ScopedFakeClock> clock_;
    TempDatabase database;
    fb::Database db_;
    dav::TDM_NEW dm;
};

// The price rules' fixture: the day is 05/03/2026.
class DavPricingTest : public DavTest {
protected:
    DavPricingTest() : DavTest(QDateTime(QDate(2026, 3, 5), QTime(10, 0))) {}
};
