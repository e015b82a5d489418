#include "push/core/service/sentinela.h"

#include "platform/service/servicecontrol.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/datamodule/log.h"
#include "push/core/datasets/sentineladatasets.h"
#include "push/core/service/srvgolm.h"
#include "push/core/threads/multithread.h"
#include "shared/core/termination.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

namespace push {

namespace {

bool isSwitch(const QString &argument, const char *name)
{
    return argument == QLatin1Char('/') + QLatin1String(name) || argument == QStringLiteral("--") + QLatin1String(name);
}

}  // namespace

int runSentinela(const QStringList &arguments)
{
    const QString opcao = arguments.value(1);
    const bool instalar = isSwitch(opcao, "install");
    const bool desinstalar = isSwitch(opcao, "uninstall");
    if (!opcao.isEmpty() && !instalar && !desinstalar) {
        std::fprintf(stderr, "Opção desconhecida: %s\n", opcao.toLocal8Bit().constData());
        return 1;
    }
    // By hand in a terminal the log's lines show there too; under systemd
    // standard output is the journal, which takes only what the log could not.
    if (!instalar && !desinstalar && ::isatty(STDOUT_FILENO)) echoSentinelaLogToStdout();
    TDM dm;
    TListaMultiThread lista;
    SentinelaDatasets datasets(dm);
    TsrvGolm srv(dm, lista, datasets);
    if (instalar || desinstalar) {
        service::SystemdServiceControl control(QString::fromLatin1(kUnidade));
        QString output;
        const int exitCode = instalar ? srv.ServiceInstall(control, output) : srv.ServiceUninstall(control, output);
        std::fputs(output.toLocal8Bit().constData(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    // Before the first worker and the first attachment: the embedded engine
    // would otherwise take SIGTERM and SIGINT for itself.
    shared::endOnTerminationSignals({[&srv](int) {
                                         srv.ServiceStop();
                                         QCoreApplication::exit(0);
                                     },
                                     [&srv] { srv.ServicePause(); }, [&srv] { srv.ServiceContinue(); }},
                                    shared::SignalMode::BlockedInEveryThread);
    srv.ServiceStart();
    srv.ServiceExecute();
    return QCoreApplication::exec();
}

}  // namespace push
