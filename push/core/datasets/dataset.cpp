#include "push/core/datasets/dataset.h"

#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"
#include "push/core/transport/valueforms.h"

#include <exception>

namespace push {

void Run::log(const QString &message) const
{
    if (env_.log) env_.log(message);
}

bool Run::parar()
{
    if (!env_.parar || !env_.parar()) return false;
    result_.stopped = true;
    return true;
}

bool Run::postar(const Endpoint &endpoint, const Envelope &envelope)
{
    const bool taken = env_.postar(endpoint, envelope);
    if (!taken) result_.postsTaken = false;
    return taken;
}

DatasetResult guarded(const DatasetEnv &env, const QString &exceptionText, const std::function<void(Run &)> &body)
{
    Run run(env);
    try {
        body(run);
    } catch (const EscapedFailure &) {
        throw;
    } catch (const std::exception &e) {
        if (env.escapes == DatasetEnv::Escapes::All) throw;
        run.log(exceptionText + QString::fromUtf8(e.what()));
    }
    return run.result();
}

QDate diaDoTurno(const TurnContext &turn)
{
    return text::StrToDate(QString(turn.vDataDia).replace(QLatin1Char('.'), QLatin1Char('/')));
}

void renovarDia(const DatasetEnv &env, TurnContext &turn)
{
    if (env.refreshesDay) turn.vDataDia = dayText(wallclock::today());
}

QString texto(const fb::Row &row, const char *column)
{
    return databaseText(row.value(QLatin1String(column)));
}

QString somasMensais(const QString &data, const QString &valor)
{
    QString colunas;
    for (int mes = 1; mes <= 12; ++mes) {
        colunas += QStringLiteral(", round(sum(case when extract(month from %1) = %2 then %3 else 0 end), 2) %4")
                       .arg(data)
                       .arg(mes)
                       .arg(valor, QLatin1String(colunasMensais()[static_cast<std::size_t>(mes - 1)]));
    }
    return colunas;
}

const std::array<const char *, 12> &colunasMensais()
{
    static const std::array<const char *, 12> nomes{"JAN", "FEV", "MAR",  "ABR", "MAI", "JUN",
                                                    "JUL", "AGO", "SETE", "OUT", "NOV", "DEZ"};
    return nomes;
}

const std::array<const char *, 12> &mesesAbreviados()
{
    static const std::array<const char *, 12> nomes{"jan", "fev", "mar", "abr", "mai", "jun",
                                                    "jul", "ago", "set", "out", "nov", "dez"};
    return nomes;
}

text::Currency percentual(text::Currency soma, text::Currency total)
{
    if (total.isZero()) return {};
    const int64_t centesimos = text::divRoundHalfAwayFromZero(text::mulExact(soma.raw(), 100 * 100), total.raw());
    return text::Currency::fromScaled(centesimos, 2);
}

}  // namespace push
