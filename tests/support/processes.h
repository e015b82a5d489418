#pragma once
// What a test can see of a program it started as a process of its own.

#include <QString>

class QProcess;

// Whether process `pid` holds `path` open.
bool holdsOpen(qint64 pid, const QString &path);
// Whether the main thread of `pid` waits in its event loop.
bool waitsForEvents(qint64 pid);
// Waits, up to a minute, until `program` holds `path` open and waits in its
// event loop; false when it ended or never got there.
bool waitUntilServing(QProcess &program, const QString &path);
// Sends `signal` to `program` and waits for it to end; after 20 seconds it
// is killed. Whether it ended by itself.
bool endsOnSignal(QProcess &program, int signal);
