#pragma once
// The panel's watchdog: during fixed minutes of every hour it reads the day
// of the last push (TAB_AUXILIAR AG_DT_GESTAO, on whatever attachment the
// data module holds) and, when it is not today, starts the service. At most
// one check, and so one start, per listed minute; none while the service
// runs or the manual push holds the data module. Starting never asks for a
// password (the service control's rule).

#include "platform/service/servicecontrol.h"

#include <QDateTime>
#include <QString>

#include <atomic>

namespace mensageiro {

class TDM;

// 0, 2 to 6, 10, 15, 20, 25, 30, 35, 40, 45 and 55.
bool minutoDoWatchdog(int minuto);

// AG_DT_GESTAO ("yyyy-mm-dd hh:nn:ss") rebuilt by position as dd/mm/yyyy:
// characters 9-10, "/", 6-7, "/", 1-4 ("2024-05-10 14:33:10" gives
// "10/05/2024"; a short text gives what its characters allow).
QString dataPorPosicao(const QString &agDtGestao);

class Watchdog {
public:
    enum class Result {
        Busy,          // the manual push holds the data module: the minute is checked again
        Current,       // the last push is today's
        NotInstalled,  // the service is not installed
        NoDate,        // AG_DT_GESTAO empty, short or no date
        Active,        // the service runs: it pushes when there is something new
        Started,       // the start was asked
    };
    struct Check {
        Result result = Result::Busy;
        service::Outcome start;  // what the start said, when it was asked
    };

    Watchdog(TDM &dm, service::ServiceControl &control);

    // Whether a tick at `now` checks: a listed minute not checked yet.
    bool due(const QDateTime &now) const;
    // The check of `now`'s minute, for today as `now` has it. Waits for the
    // database and the service control: the window runs it off its thread.
    Check check(const QDateTime &now);

private:
    TDM &dm_;
    service::ServiceControl &control_;
    std::atomic<qint64> checkedMinute_{-1};
};

}  // namespace mensageiro
