#include "tests/platform/service/stub_systemctl.h"

#include <QFile>

#include <stdexcept>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the stub");
    file.write(content);
}

}  // namespace

StubSystemctl::StubSystemctl() : previousPath_(qgetenv("PATH"))
{
    const QString script = dir_.filePath(QStringLiteral("systemctl"));
    // The subcommand is the first argument that is not an option.
    writeFile(script, QByteArrayLiteral("#!/bin/sh\n"
                                        "dir=$(dirname \"$0\")\n"
                                        "echo \"$*\" >> \"$dir/calls\"\n"
                                        "for a in \"$@\"; do case \"$a\" in -*) ;; *) sub=$a; break;; esac; done\n"
                                        "[ -f \"$dir/$sub.delay\" ] && sleep \"$(cat \"$dir/$sub.delay\")\"\n"
                                        "[ -f \"$dir/$sub.out\" ] && cat \"$dir/$sub.out\"\n"
                                        "[ -f \"$dir/$sub.err\" ] && cat \"$dir/$sub.err\" >&2\n"
                                        "[ -f \"$dir/$sub.rc\" ] && exit \"$(cat \"$dir/$sub.rc\")\"\n"
                                        "exit 0\n"));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir_.path().toUtf8() + ':' + previousPath_);
}

StubSystemctl::~StubSystemctl()
{
    qputenv("PATH", previousPath_);
}

void StubSystemctl::answer(const QString &subcommand, const QByteArray &output, int exitCode,
                           const QByteArray &errorOutput)
{
    writeFile(dir_.filePath(subcommand + QStringLiteral(".out")), output);
    writeFile(dir_.filePath(subcommand + QStringLiteral(".err")), errorOutput);
    writeFile(dir_.filePath(subcommand + QStringLiteral(".rc")), QByteArray::number(exitCode));
}

void StubSystemctl::delay(const QString &subcommand, int seconds)
{
    writeFile(dir_.filePath(subcommand + QStringLiteral(".delay")), QByteArray::number(seconds));
}

QStringList StubSystemctl::calls() const
{
    QFile file(dir_.filePath(QStringLiteral("calls")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
