#pragma once
// Setting the workstation's clock from the maker's date/time service, so
// that sales are not dated by a clock that lags. A clock ahead of the
// service is never corrected.

#include <QDateTime>
#include <QString>

#include <functional>

namespace dav {

// The service's address: "https://" + host + "/update/api/api.php?funcao=get_datetime",
// the host from Conf.ini [DAV] Servidor_DataHora; empty when no host is set.
QString dateTimeServiceUrl();

// What the service's answer ("dd/mm/yyyy HH:mm:ss") means for a clock
// showing `now`.
struct ClockCheck {
    bool setClock = false;  // the clock lags: set it to `server`
    QDateTime server;
    QString warning;        // shown before setting when the dates differ
};
// Throws text::ConversionError for an answer that is no date and time.
ClockCheck checkClock(const QString &answer, const QDateTime &now);

// The body the service answers for `url`, empty on any failure.
using DateTimeFetcher = std::function<QString(const QString &url)>;
// GetInfor run on a worker thread while the caller's thread keeps handling
// its non-input events.
DateTimeFetcher dateTimeServiceFetcher();

// Asks the service and sets the clock when it lags, showing the warning of
// checkClock first. Without a host, an answer, a readable answer or the
// right to set the clock it does nothing, silently.
void SincronizarDataHora(const DateTimeFetcher &fetch);

}  // namespace dav
