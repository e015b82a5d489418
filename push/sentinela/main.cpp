// The management-data push daemon.
#include "push/core/datamodule/log.h"
#include "push/core/service/sentinela.h"
#include "shared/core/guardedapp.h"

int main(int argc, char **argv)
{
    // The daemon shows nothing: what escapes an event is one line of its log.
    shared::GuardedCoreApplication app(argc, argv, [](const std::exception *failure) {
        push::writeSentinelaLog(QStringLiteral("Erro: ") +
                                (failure ? QString::fromUtf8(failure->what()) : QStringLiteral("falha desconhecida")));
    });
    return push::runSentinela(QCoreApplication::arguments());
}
