#pragma once
// Moments of the week the tests run the bridge in.

#include <QDateTime>

// `day` of May 2024 (Saturday 11, Sunday 12, Monday 13) at the given time.
inline QDateTime maio2024(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute, second));
}
