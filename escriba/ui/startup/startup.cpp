#include "escriba/ui/startup/startup.h"

#include "escriba/core/datamodule/scratch.h"
#include "escriba/ui/dialogs/dialogfactories.h"
#include "escriba/ui/dialogs/frconspdv.h"
#include "escriba/ui/dialogs/frprocesstxt.h"
#include "escriba/ui/dialogs/frsintegr.h"
#include "platform/dialogs/dialogs.h"
#include "shared/core/termination.h"

#include <QApplication>

#include <exception>

namespace escriba {

namespace {

void information(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Information, dialogs::Button::Ok);
}

// A failure while a data module is being created is shown in the standard
// error box, and the start goes on.
void showCreationFailure(const std::exception &e)
{
    dialogs::messageDlg(QString::fromUtf8(e.what()), dialogs::DlgType::Error, dialogs::Button::Ok);
}

void connectDatabases(TDtm04 &dtm04, const QString &parametro)
{
    try {
        const ConnectionOutcome outcome = dtm04.connect(parametro);
        if (outcome.suiteFailed) information(QStringLiteral("Erro ao conectar no banco de dados GOLM.GDB,VERIFIQUE!"));
        if (outcome.sintegraFailed)
            information(QStringLiteral("Erro ao conectar no banco do SINTEGRA.GDB,VERIFIQUE!"));
    } catch (const std::exception &e) {
        showCreationFailure(e);
    }
}

void prepareScratchTable()
{
    try {
        TDM().create();
    } catch (const std::exception &e) {
        showCreationFailure(e);
    }
}

}  // namespace

Escriba::Escriba(const QStringList &arguments)
{
    connectDatabases(dtm04, arguments.value(1));
    prepareScratchTable();
    dialogFactories().FrSintegr = TFrSintegr::openModal;
    dialogFactories().FrConsPDV = TFrConsPDV::openModal;
    dialogFactories().FrProcessTXT = TFrProcessTXT::openModal;
    window = std::make_unique<TPrinc>(dtm04);
}

int runEscriba(const QStringList &arguments)
{
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("Escriba"));
    Escriba program(arguments);
    // After the first attachments, which made the embedded engine take these
    // signals: they end the program as closing its window does.
    shared::endOnTerminationSignals([](int) { QApplication::quit(); });
    program.window->show();
    return QApplication::exec();
}

}  // namespace escriba
