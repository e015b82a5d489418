// The "Teste Json" tab's buttons.
#include "push/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "push/core/mensageiro/testejson.h"
#include "push/core/transport/helpers.h"
#include "push/ui/mainwindow/pages/testejson.h"
#include "push/ui/startup/errorhandler.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace mensageiro {

void TFrmPrincipal::Button2Click()
{
    const QString url = TSJson_processar->EDLink->text() + TSJson_processar->Edit1->text();
    auto answer = std::make_shared<QString>();
    runCommand([url, answer](std::stop_token) { *answer = buscarJson(url); },
               [this, answer](std::exception_ptr failure) {
                   if (failure) return handleFailure(failure);
                   TSJson_processar->Memo2->appendPlainText(*answer);
               });
}

void TFrmPrincipal::BTEnviarClick()
{
    auto status = std::make_shared<long>(0);
    runCommand([status](std::stop_token) { *status = enviarEmpresa(); },
               [status](std::exception_ptr failure) {
                   if (failure) return handleFailure(failure);
                   dialogs::showMessage(QString::number(*status));
               });
}

void TFrmPrincipal::Button7Click()
{
    // The JSON reader's own check; it shows nothing.
    push::LerValorJson(QStringLiteral(R"({"id":2})"), QStringLiteral("id"));
}

}  // namespace mensageiro
