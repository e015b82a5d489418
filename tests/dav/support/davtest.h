#pragma once
// The DAV program's test fixture: the suite database fixture
// (tests/support/suitedb_test.h) with a data module attached to it and the
// process-wide state emptied before and after each test; and the rows and
// files only DAV's tests write (users, products, CONTROLE.INI).

#include "dav/core/datamodule/datamodule.h"
#include "platform/text/currency.h"
#include "tests/support/suitedb_test.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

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

class DavTest : public SuiteDbTest {
protected:
    // `now`: the moment the clock stands at; without one the machine's clock runs.
    explicit DavTest(std::optional<QDateTime> now = std::nullopt);
    ~DavTest() override;

    // A user: FUNCION and CONSPW rows with code `codigo`.
    void addUser(int codigo, const QString &usuario, const QString &senha,
                 const QString &cargo = QStringLiteral("VENDEDOR"), const QString &hbPcDav = QStringLiteral("False"));
    void insertProduct(const ProductRow &p);

    // A key of CONTROLE.INI, and the value to write there.
    QString controle(const QString &section, const QString &key) const;
    void setControle(const QString &section, const QString &key, const QString &value);

    dav::TDM_NEW dm;
};

// The price rules' fixture: the day is 05/03/2026.
class DavPricingTest : public DavTest {
protected:
    DavPricingTest() : DavTest(QDateTime(QDate(2026, 3, 5), QTime(10, 0))) {}
};
