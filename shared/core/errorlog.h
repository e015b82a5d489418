#pragma once
// The error line the programs append to their logs, and the one appender of
// every program's log files. Several threads of a program (a daemon's timer
// and its worker, a panel's window and its push) and several programs on
// one machine append to the same files: each line goes out whole, in one
// write at the end of the file, under one lock of the process.

#include <QString>
#include <QStringList>

namespace shared {

// "ERRO: " + message + " Dia: " + today's short date + " Hora: " + the long
// time + tag, from the installed clock. The tag carries its own blanks
// (" DAV", " MENSAGEIRO ").
QString errorLine(const QString &message, const QString &tag);

// A log file and how its lines are written.
struct LogFile {
    enum class Encoding { Win1252, Utf8 };
    enum class LineEnd { Lf, CrLf };

    QString path;
    Encoding encoding = Encoding::Win1252;
    LineEnd lineEnd = LineEnd::Lf;
    // Creates the missing folders of `path` first; otherwise a missing
    // folder loses the lines.
    bool createsFolder = false;
};

// Appends `lines`, each followed by the file's line end, creating the file
// when it is missing. False when they could not be written (missing folder,
// no right to write, disk full); most callers ignore that, as a failure to
// log must never stop the work that was being logged.
bool appendToLog(const LogFile &file, const QStringList &lines);

// A log kept to a size: grown past `aboveBytes`, it becomes `oldPath`
// (replacing an earlier one there) before the next lines are written.
struct LogRotation {
    qint64 aboveBytes = 0;
    QString oldPath;
};
// appendToLog that first rotates the file, under the same lock, so that no
// line is lost or written between the size test and the rename.
bool appendToLog(const LogFile &file, const QStringList &lines, const LogRotation &rotation);

}  // namespace shared
