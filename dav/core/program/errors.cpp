#include "dav/core/program/errors.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errorrow.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/error.h"
#include "platform/fb/transaction.h"
#include "platform/paths/paths.h"
#include "platform/print/printerror.h"
#include "platform/process/launcher.h"
#include "shared/core/db/connectionlost.h"
#include "shared/core/errorlog.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace dav {

namespace {

struct KnownFailure {
    const char *contains;
    ErrorResponse::Box box;
    const char16_t *text;
    bool endsProgram = false;
    bool appendsMessage = false;  // the text, a line break and the failure's message
};

// The failures the staff can act on, searched in this order; the first
// whose text the message contains applies.
constexpr std::array<KnownFailure, 7> kKnownFailures{{
    {"valid date", ErrorResponse::Box::Warning, u"Data inválida, VERIFIQUE!"},
    {"valid time", ErrorResponse::Box::Warning, u"Hora inválida, VERIFIQUE!"},
    {"service gds_db/tcp", ErrorResponse::Box::Warning, u"Firebird não esta instalado, VERIFIQUE!", true},
    {"Printer selected is not", ErrorResponse::Box::Warning,
     u"A impressora selecionada no windows não é válida,VERIFIQUE!"},
    {"unsuccessful metadata update", ErrorResponse::Box::Warning,
     u"Foi encontrado um erro no banco pode estar corrompido, VERIFIQUE", false, true},
    {"11949", ErrorResponse::Box::Message, u"Intervalo de data inválida, VERIFIQUE!"},
    {"disabled or invisible window", ErrorResponse::Box::Message,
     u"Não é possível focar a tela, invisível ou desabilitada"},
}};

// The first row of the table whose text the message contains; null for none.
const KnownFailure *knownFailureIn(const QString &message)
{
    const auto found = std::find_if(kKnownFailures.begin(), kKnownFailures.end(), [&](const KnownFailure &known) {
        return message.contains(QLatin1String(known.contains));
    });
    return found == kKnownFailures.end() ? nullptr : &*found;
}

void appendToLog(const QString &line)
{
    shared::appendToLog({.path = QDir(paths::logsDir()).filePath(QStringLiteral("dav.log")), .createsFolder = true},
                        {line});
}

// es_contreg_gen behind the ES rows is the usual cause of a key violation
// in the save; putting it back in step lets the next attempt succeed.
void resyncStockGenerator()
{
    if (!DM_NEW) return;
    try {
        DM_NEW->raiseGenerator(QStringLiteral("ES"), false);
    } catch (const std::exception &) {
        // Only a repair attempt: the failure itself is logged already.
    }
}

void show(const ErrorResponse &response)
{
    switch (response.box) {
    case ErrorResponse::Box::None: return;
    case ErrorResponse::Box::Warning:
        dialogs::messageDlg(response.text, dialogs::DlgType::Warning, dialogs::Button::Ok);
        return;
    case ErrorResponse::Box::Message: dialogs::showMessage(response.text); return;
    }
}

}  // namespace

QString errorMessage(const std::exception &e)
{
    if (const auto *fbError = dynamic_cast<const fb::Error *>(&e)) return fbError->message();
    return QString::fromUtf8(e.what());
}

ErrorResponse responseTo(const QString &message)
{
    if (const KnownFailure *known = knownFailureIn(message)) {
        QString text = QString::fromUtf16(known->text);
        if (known->appendsMessage) text += QLatin1Char('\n') + message;
        return {known->box, text, known->endsProgram};
    }
    ErrorResponse response;
    if (message.contains(QLatin1String("Error writing to the table"))) {
        response.box = ErrorResponse::Box::Message;
        response.text = QStringLiteral("O sistema não esta conseguindo acessar o arquivo, verifique sua rede!");
        response.endsProgram = true;
    } else if (message == QLatin1String("Out of memory")) {
        response.box = ErrorResponse::Box::Warning;
        response.text =
            QStringLiteral("Memória pode estar cheia saia do GOLM e feche alguns programas e entre novamente\n");
    }
    return response;
}

ErrorResponse responseTo(const std::exception &e)
{
    if (const auto *printer = dynamic_cast<const print::PrintError *>(&e)) {
        // The hint alone would hide which printer failed and why.
        const QString text = printer->kind() == print::PrintErrorKind::InvalidPrinter
                                 ? QStringLiteral("A impressora selecionada no windows não é válida,VERIFIQUE!\n") +
                                       printer->message()
                                 : printer->message();
        return {ErrorResponse::Box::Warning, text};
    }
    if (const auto *launch = dynamic_cast<const proc::LaunchError *>(&e))
        return {ErrorResponse::Box::Warning, launch->message()};
    const QString message = errorMessage(e);
    ErrorResponse response = responseTo(message);
    response.reconnects = shared::isConnectionLost(e) && !knownFailureIn(message);
    return response;
}

namespace {

// Log line, ERROS row, stock generator repair, then what the response asks.
void handle(const QString &message, const ErrorResponse &response)
{
    const QString posicao = vPosicao;
    const QString line = shared::errorLine(posicao + QLatin1Char('-') + message, QStringLiteral(" DAV"));
    appendToLog(line);
    GravarErroBanco(line, posicao);
    if (message.contains(QLatin1String("violation of PRIMARY"))) resyncStockGenerator();

    show(response);
    if (response.endsProgram) requestEnd(1);
    // After the hint: a program that is ending does not reconnect.
    if (response.reconnects && DM_NEW) DM_NEW->reconnect();
}

}  // namespace

void TratarErro(const std::exception &E)
{
    handle(errorMessage(E), responseTo(E));
}

void TratarErro(const QString &message)
{
    handle(message, responseTo(message));
}

void handleEscapedFailure(const std::exception *failure)
{
    if (failure)
        TratarErro(*failure);
    else
        TratarErro(QStringLiteral("Erro desconhecido"));
}

void GravarErroBanco(const QString &linha, const QString &posicao)
{
    if (!DM_NEW) return;
    try {
        const QString codCli = vCodClienteSituacao.isEmpty() ? QStringLiteral("0") : vCodClienteSituacao;
        writeErrorRow(*DM_NEW, DM_NEW->SQLConnectionGolm(), {posicao.left(10), codCli, vCodFunc, linha});
    } catch (const std::exception &) {
        // A failure to record a failure is never reported.
    }
}

}  // namespace dav
