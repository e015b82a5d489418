// The main window's commands: the tool forms, the structure patches, the
// output folder and the outside programs.
#include "escriba/ui/mainwindow/mainwindow.h"

#include "escriba/core/tools/outsideprograms.h"
#include "escriba/core/tools/restructure.h"
#include "escriba/ui/dialogs/dialogfactories.h"
#include "escriba/ui/startup/errorhandler.h"
#include "platform/dialogs/dialogs.h"

#include <QLineEdit>

#include <stdexcept>

namespace escriba {

namespace {

void open(const std::function<void(TPrinc &)> &factory, TPrinc &window)
{
    if (factory) factory(window);
}

// Told and logged like any error.
void tell(const QString &failure)
{
    const std::runtime_error error(failure.toStdString());
    handleError(&error);
}

// A program the installation does not have is no failure; one it names
// but lacks, or that does not start, is.
void sayFailure(const proc::LaunchResult &result)
{
    if (!result.failureText().isEmpty()) tell(result.failureText());
}

}  // namespace

void TPrinc::BitBtn1Click() { open(dialogFactories().FrSintegr, *this); }

void TPrinc::BitBtn2Click() { open(dialogFactories().FrManuRes, *this); }

void TPrinc::ImportarDadosECFClick() { open(dialogFactories().FrConsPDV, *this); }

void TPrinc::ZerarImportacaoClick() { open(dialogFactories().FRZerarImportacao, *this); }

void TPrinc::ProcessarTXTClick() { open(dialogFactories().FrProcessTXT, *this); }

void TPrinc::RelatorioVendasClick()
{
    Panel1->show();
    Panel1->MaskEdit1->setFocus();
}

void TPrinc::RestruturarClick()
{
    if (!restructureSintegra(dm_)) return;
    dialogs::messageDlg(QStringLiteral("O Sistema precisou restruturar o banco de dados, favor reiniciar o Escriba!"),
                        dialogs::DlgType::Information, dialogs::Button::Ok);
    close();
}

void TPrinc::ModuloClick() { restructureSuite(dm_); }

void TPrinc::BitBtn5Click() { openOutputFolder(tell); }

void TPrinc::ValidadorClick() { sayFailure(startValidator()); }

// The synchronisation program's start is not checked: only a setting that
// names a missing program is told.
void TPrinc::BitBtn3Click()
{
    const proc::LaunchResult result = startSynchronisation();
    if (result.status == proc::LaunchStatus::NotFound) sayFailure(result);
}

}  // namespace escriba
