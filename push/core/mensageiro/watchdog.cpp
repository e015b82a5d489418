#include "push/core/mensageiro/watchdog.h"

#include "platform/text/datetimeformat.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/mensageiro/servicecommands.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace mensageiro {

namespace {

constexpr std::array kMinutos{0, 2, 3, 4, 5, 6, 10, 15, 20, 25, 30, 35, 40, 45, 55};

qint64 minuteOf(const QDateTime &moment)
{
    const QTime time = moment.time();
    return moment.date().toJulianDay() * 24 * 60 + time.hour() * 60 + time.minute();
}

}  // namespace

bool minutoDoWatchdog(int minuto)
{
    return std::find(kMinutos.begin(), kMinutos.end(), minuto) != kMinutos.end();
}

QString dataPorPosicao(const QString &agDtGestao)
{
    return agDtGestao.mid(8, 2) + QLatin1Char('/') + agDtGestao.mid(5, 2) + QLatin1Char('/') + agDtGestao.left(4);
}

Watchdog::Watchdog(TDM &dm, service::ServiceControl &control) : dm_(dm), control_(control) {}

bool Watchdog::due(const QDateTime &now) const
{
    return minutoDoWatchdog(now.time().minute()) && checkedMinute_ != minuteOf(now);
}

Watchdog::Check Watchdog::check(const QDateTime &now)
{
    QString agDtGestao;
    {
        const auto attachment = dm_.tryUse();
        if (!attachment.owns_lock()) return {};
        agDtGestao = dm_.LerTabAuxiliar(QStringLiteral("AG_DT_GESTAO"));
    }
    checkedMinute_ = minuteOf(now);
    const QString data = dataPorPosicao(agDtGestao);
    if (data == text::DateToStr(now.date())) return {Result::Current, {}};
    if (!VerificarService(control_)) return {Result::NotInstalled, {}};
    if (!QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid()) return {Result::NoDate, {}};
    if (control_.isActive().yes) return {Result::Active, {}};
    return {Result::Started, control_.start()};
}

}  // namespace mensageiro
