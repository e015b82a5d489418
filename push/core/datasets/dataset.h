#pragma once
// What every pushed dataset shares: how it reaches the database, the web
// service, the log and the stop request, and the frame of one run (its
// posts and stop tests counted for the turn's watermarks, its failure
// logged under the dataset's own text). The daemon runs the datasets with
// its log lines and stop tests; the panel's manual push, which has
// neither, leaves those empty.

#include "platform/fb/row.h"
#include "platform/text/currency.h"
#include "push/core/cycle/datasets.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <stdexcept>

namespace push {

class TDM;
struct Endpoint;
class Envelope;

struct DatasetEnv {
    // The company's attachment and the daemon's settings files.
    TDM &dm;
    // Sends one envelope; true when the service took it.
    std::function<bool(const Endpoint &, const Envelope &)> postar;
    // The datasets' log lines and failure texts; empty: none.
    std::function<void(const QString &)> log;
    // The stop request, tested after each item; empty: never stops early.
    std::function<bool()> parar;
    // Datasets that start by taking today's date again do so (the daemon);
    // otherwise vDataDia stays the day the turn was given (the panel's
    // working day).
    bool refreshesDay = true;
    // The failures that leave the dataset for its caller instead of ending
    // it alone under its exception text: none, those of the total its
    // percentages divide by, or every one.
    enum class Escapes { None, Totals, All };
    Escapes escapes = Escapes::None;
};

// A failure a dataset hands on to its caller (DatasetEnv::escapes).
class EscapedFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `compute()`, the total a dataset's percentages divide by; its failure
// leaves the dataset when the caller takes those over.
template <class Compute>
auto totalDoDataset(const DatasetEnv &env, Compute &&compute) -> decltype(compute())
{
    try {
        return compute();
    } catch (const std::exception &e) {
        if (env.escapes == DatasetEnv::Escapes::None) throw;
        throw EscapedFailure(e.what());
    }
}

// One run of a dataset.
class Run {
public:
    explicit Run(const DatasetEnv &env) : env_(env) {}

    TDM &dm() const { return env_.dm; }
    const DatasetEnv &env() const { return env_; }
    void log(const QString &message) const;
    // The test after an item: true, and the run counts as stopped, when a
    // stop was requested; the dataset then ends without posting.
    bool parar();
    // Posts the envelope; one the service did not take holds the
    // watermarks back.
    bool postar(const Endpoint &endpoint, const Envelope &envelope);

    const DatasetResult &result() const { return result_; }

private:
    const DatasetEnv &env_;
    DatasetResult result_;
};

// Runs `body` as the dataset: a failure ends it and is logged as
// `exceptionText` followed by its message, unless the caller takes it over
// (DatasetEnv::escapes); what was posted before counts.
DatasetResult guarded(const DatasetEnv &env, const QString &exceptionText, const std::function<void(Run &)> &body);

// Both days included.
struct Periodo {
    QDate inicio;
    QDate fim;
};

// The twelve monthly columns of a query grouped by year, January first:
// `valor` summed over the rows whose `data` falls in the month and rounded
// to two decimals (0 for a month without rows), named JAN, FEV, ... DEZ
// (September SETE).
QString somasMensais(const QString &data, const QString &valor);
const std::array<const char *, 12> &colunasMensais();
// The items' month keys: "jan" to "dez".
const std::array<const char *, 12> &mesesAbreviados();

// The turn's day, vDataDia (dd.mm.yyyy), as a date.
QDate diaDoTurno(const TurnContext &turn);
// vDataDia := today, when the datasets take the day again.
void renovarDia(const DatasetEnv &env, TurnContext &turn);

// A column of a row in the database text form.
QString texto(const fb::Row &row, const char *column);

// The part `soma` is of `total` in percent: soma × 100 / total rounded
// once to two decimals, halves away from zero; 0 for a zero total.
text::Currency percentual(text::Currency soma, text::Currency total);

}  // namespace push
