#include "push/core/cycle/schedule.h"

#include "platform/text/datetimeformat.h"

#include <algorithm>

namespace push {

namespace {

constexpr int kMinutoMs = 60'000;
// A day, so that minutes never overflow the timer's milliseconds.
constexpr int kMaxMinutos = 24 * 60;
constexpr int kMinutosPadrao = 10;

}  // namespace

std::optional<int> horaEmMs(const QString &sincHora)
{
    const std::optional<QTime> time = text::tryStrToTime(sincHora);
    if (!time) return std::nullopt;
    const int ms = time->msecsSinceStartOfDay();
    if (ms <= 0) return std::nullopt;
    return ms;
}

std::optional<int> minutos(const QString &sincMin)
{
    bool whole = false;
    const qlonglong value = sincMin.trimmed().toLongLong(&whole);
    if (!whole || value <= 0) return std::nullopt;
    return static_cast<int>(std::min<qlonglong>(value, kMaxMinutos));
}

int intervaloMs(const QString &vSincHora, const QString &vSincMin)
{
    if (const auto hora = horaEmMs(vSincHora)) return *hora;
    return minutos(vSincMin).value_or(kMinutosPadrao) * kMinutoMs;
}

}  // namespace push
