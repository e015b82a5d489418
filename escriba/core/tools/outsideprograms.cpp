#include "escriba/core/tools/outsideprograms.h"

#include "escriba/core/program/folders.h"

namespace escriba {

proc::LaunchResult openOutputFolder()
{
    const QString folder = outputFolder();
    makeFolder(folder);
    return proc::current().start(QStringLiteral("Explorer"), {folder});
}

proc::LaunchResult startValidator() { return proc::current().start(QStringLiteral("Validador"), {}); }

proc::LaunchResult startSynchronisation() { return proc::current().start(QStringLiteral("Velario"), {}); }

}  // namespace escriba
