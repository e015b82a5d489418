#pragma once
// A DAV data module attached to a private copy of the suite database, with
// the day fixed at 05/03/2026 and scripted dialogs, and the rows the price
// rules read written by the test.

#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/value.h"
#include "platform/text/currency.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A Currency from a plain decimal text: money("8.72").
text::Currency money(const char *plain);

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

class DavPricingTest : public FirebirdTest {
protected:
    DavPricingTest();
    ~DavPricingTest() override;

    dav::TDM_NEW &dm() { return dm_; }
    ScriptedDialogs &dialogs() { return *dialogs_; }

    void run(const QString &sql, const std::vector<fb::Value> &params = {});
    void setSwitch(const QString &sigla, const QString &status);
    void insertProduct(const ProductRow &p);

private:
    ScopedFakeClock clock_;
    ScopedScriptedDialogs dialogs_;
    dav::TDM_NEW dm_;
};
