#include "acerto/ui/startup/startup.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/settlement.h"
#include "acerto/core/writes/writes.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/prints.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "platform/dialogs/dialogs.h"
#include "platform/paths/paths.h"
#include "shared/ui/status.h"
#include "shared/core/texts.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace acerto {

int runAcerto(const QStringList &arguments)
{
    const QString conexao = arguments.value(1);
    // In a multi-company install only the suite knows which company's database to open.
    if (QFileInfo::exists(paths::multiempDb()) && conexao.isEmpty()) {
        dialogs::messageBox(QStringLiteral("Execute este programa através do GOLM."), shared::kAviso,
                            dialogs::Icon::Warning);
        return 1;
    }
    if (!arguments.value(2).isEmpty()) vParamCliente = arguments.value(2);
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("Acerto"));
    TDM dm(shared::Status);
    TFormPrincipal window(dm, conexao);
    TFormAcerto formAcerto(dm, window);
    dialogFactories().FormAcerto = [&formAcerto](TFormPrincipal &, const std::optional<QString> &ATALHO) {
        if (ATALHO) formAcerto.ATALHO = *ATALHO;
        dialogFactories().showModal(formAcerto);
    };
    instalarEscritasAcerto(std::make_unique<GravacaoAcerto>(dm));
    installSettlementPrints();
    window.show();
    return QApplication::exec();
}

}  // namespace acerto
