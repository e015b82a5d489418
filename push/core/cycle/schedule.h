#pragma once
// The timer's interval from the schedule the web service gives each
// company: sinc_hora (hh:mm, a duration) or sinc_min (minutes).

#include <QString>

#include <optional>

namespace push {

// The length of a sinc_hora in milliseconds (hh:mm or hh:mm:ss read as a
// time of day since midnight: 01:30 gives 5,400,000); nullopt when it is no
// time or gives zero, which the daemon ignores.
std::optional<int> horaEmMs(const QString &sincHora);
// Whole minutes from 1 up; nullopt for an empty, zero, negative or not
// whole sinc_min, which reads as empty.
std::optional<int> minutos(const QString &sincMin);
// The interval: the held sinc_hora when it counts, else sinc_min minutes
// (10 when it reads as empty), never more than 24 hours.
int intervaloMs(const QString &vSincHora, const QString &vSincMin);

}  // namespace push
