#include "push/ui/startup/errorhandler.h"

#include "platform/dialogs/dialogs.h"
#include "push/core/mensageiro/agentlog.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

namespace mensageiro {

void handleError(const std::exception *failure)
{
    const QString message = failure ? QString::fromUtf8(failure->what()) : QStringLiteral("Erro desconhecido");
    dialogs::showMessage(message);
    registrarErro(message);
}

void handleFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        handleError(&e);
    } catch (...) {
        handleError(nullptr);
    }
}

void sayConnectionFailure()
{
    const auto say = [] {
        dialogs::showMessage(QStringLiteral("Ocorreu uma Falha na configuração no Banco Firebird!"));
    };
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        say();
        return;
    }
    QMetaObject::invokeMethod(app, say, Qt::BlockingQueuedConnection);
}

}  // namespace mensageiro
