#include "dav/core/startup/clocksync.h"

#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/utils.h"

#include <QEventLoop>
#include <QTimer>

#include <future>

namespace dav {

namespace {

const QString kDateTimePattern = QStringLiteral("dd/mm/yyyy hh:nn:ss");

// How often the waiting thread looks whether the answer has come.
constexpr int kPollMs = 20;

}  // namespace

QString dateTimeServiceUrl()
{
    const QString host =
        ini::IniFile(paths::confIni()).readString(QStringLiteral("DAV"), QStringLiteral("Servidor_DataHora")).trimmed();
    if (host.isEmpty()) return {};
    return QStringLiteral("https://") + host + QStringLiteral("/update/api/api.php?funcao=get_datetime");
}

ClockCheck checkClock(const QString &answer, const QDateTime &now)
{
    ClockCheck check;
    check.server = text::StrToDateTime(answer);
    if (now >= check.server) return check;
    check.setClock = true;
    if (answer.left(10) != text::DateToStr(now.date())) {
        check.warning = QStringLiteral("ATENÇÃO: Data e/ou Hora do computador errada, VERIFIQUE!\n\n"
                                       "Servidor ON-LINE:  ") +
                        answer + QStringLiteral("\nSeu Computador:    ") + text::FormatDateTime(kDateTimePattern, now);
    }
    return check;
}

DateTimeFetcher dateTimeServiceFetcher()
{
    return [](const QString &url) {
        std::future<QString> answer = std::async(std::launch::async, [url] { return shared::GetInfor(url); });
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
        });
        poll.start(kPollMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return answer.get();
    };
}

void SincronizarDataHora(const DateTimeFetcher &fetch)
{
    try {
        const QString url = dateTimeServiceUrl();
        if (url.isEmpty()) return;
        const QString answer = fetch(url).trimmed();
        if (answer.isEmpty()) return;
        const ClockCheck check = checkClock(answer, wallclock::now());
        if (!check.setClock) return;
        if (!check.warning.isEmpty()) dialogs::showMessage(check.warning);
        wallclock::setSystemClock(check.server);
    } catch (const std::exception &) {
        // A clock that cannot be checked or set is left as it is.
    }
}

}  // namespace dav
