// The receivables grid's pop-up menu and the DAV viewer it opens.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/davviewer/buscadav.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/verdav.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/stringgrid.h"

#include <QAction>
#include <QMenu>

namespace acerto {

namespace {

// Receivables of a refinancing or a part payment have no DAV.
bool hasDav(const QString &titulo)
{
    return titulo != QLatin1String("FINANCIADO") && titulo != QLatin1String("RESTANTE");
}

}  // namespace

void TFormPrincipal::connectDavViewer()
{
    connect(StringGridContasCli, &QWidget::customContextMenuRequested, this, &TFormPrincipal::openGridMenu);
    connect(VerDAV1, &QAction::triggered, this, &TFormPrincipal::showDavOfRow);
    connect(Esconder1, &QAction::triggered, this, [this] { StringGridContasCli->setFocus(); });
}

void TFormPrincipal::openGridMenu(const QPoint &at)
{
    const shared::TextGrid &cells = StringGridContasCli->cells();
    VerDAV1->setEnabled(hasDav(cells.cell(coluna::kTitulo, StringGridContasCli->currentRow())));
    PopupMenuContasCli->popup(StringGridContasCli->viewport()->mapToGlobal(at));
}

void TFormPrincipal::showDavOfRow()
{
    const QString nota = StringGridContasCli->cells().cell(coluna::kNota, StringGridContasCli->currentRow()).trimmed();
    if (nota.isEmpty()) {
        dialogs::showMessage(QStringLiteral("Selecione uma DAV e tente novamente!"));
        return;
    }
    TFormVerDAV &viewer = *FormVerDAV;
    CabecalhoDAV cabecalho = viewer.header();
    try {
        BuscaDAV(dm_, nota, cabecalho, viewer.StringGridProdDav->cells());
    } catch (const std::exception &e) {
        dm_.GravarErros(QString::fromUtf8(e.what()));
        dialogs::messageBox(QStringLiteral("Erro ao Busca informações da DAV selecionada"),
                            QStringLiteral("*** Atenção Leia ***"), dialogs::Icon::Error);
    }
    viewer.showHeader(cabecalho);
    dialogFactories().showModal(viewer);
}

}  // namespace acerto
