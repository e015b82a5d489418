#include "escriba/core/tools/outsideprograms.h"

#include "escriba/core/program/folders.h"

namespace escriba {

proc::LaunchResult abrirPastaSintegra()
{
    const QString folder = outputFolder();
    makeFolder(folder);
    return proc::current().start(QStringLiteral("Explorer"), {folder});
}

proc::LaunchResult iniciarValidador() { return proc::current().start(QStringLiteral("Validador"), {}); }

proc::LaunchResult iniciarVelario() { return proc::current().start(QStringLiteral("Velario"), {}); }

}  // namespace escriba
