#pragma once
// The daemon's log, Logs/Sentinela.log in the install folder: one line per
// entry, "yyyy-mm-dd hh:nn:ss | " and the message, UTF-8, CR LF. A log
// grown past 5 MiB becomes Logs/Sentinela_old.log (replacing the previous
// one) before the next line. Usable from any thread and before the data
// module exists; a failure to write goes to standard error (the journal).

#include <QString>

namespace push {

void writeSentinelaLog(const QString &Msg);
// From now on each line also goes to standard output: the daemon run by
// hand in a terminal.
void echoSentinelaLogToStdout();

}  // namespace push
