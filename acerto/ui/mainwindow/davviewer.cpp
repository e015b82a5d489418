// The receivables grid's pop-up menu and the DAV viewer it opens.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/davviewer/buscadav.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/verdav.h"
#include "acerto/ui/mainwindow/handlers.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/stringgrid.h"

#include <QAction>
#include <QMenu>

namespace acerto {

namespace {

// Receivables of a refinancing or a part payment have no DAV.
bool temDav(const QString &titulo)
{
    return titulo != QLatin1String("FINANCIADO") && titulo != QLatin1String("RESTANTE");
}

void AbrirMenuDaGrade(TFormPrincipal &w, const QPoint &onde)
{
    const shared::TextGrid &cells = w.StringGridContasCli->cells();
    w.VerDAV1->setEnabled(temDav(cells.cell(coluna::kTitulo, w.StringGridContasCli->currentRow())));
    w.PopupMenuContasCli->popup(w.StringGridContasCli->viewport()->mapToGlobal(onde));
}

void VerDAV1Click(TFormPrincipal &w)
{
    const QString nota =
        w.StringGridContasCli->cells().cell(coluna::kNota, w.StringGridContasCli->currentRow()).trimmed();
    if (nota.isEmpty()) {
        dialogs::showMessage(QStringLiteral("Selecione uma DAV e tente novamente!"));
        return;
    }
    TFormVerDAV &viewer = *w.FormVerDAV;
    CabecalhoDAV cabecalho = viewer.cabecalho();
    try {
        BuscaDAV(w.dm(), nota, cabecalho, viewer.StringGridProdDav->cells());
    } catch (const std::exception &e) {
        w.dm().GravarErros(QString::fromUtf8(e.what()));
        dialogs::messageBox(QStringLiteral("Erro ao Busca informações da DAV selecionada"),
                            QStringLiteral("*** Atenção Leia ***"), dialogs::Icon::Error);
    }
    viewer.mostrar(cabecalho);
    dialogFactories().exibirModal(viewer);
}

}  // namespace

void ligarVisualizador(TFormPrincipal &w)
{
    QObject::connect(w.StringGridContasCli, &QWidget::customContextMenuRequested, &w,
                     [&w](const QPoint &onde) { AbrirMenuDaGrade(w, onde); });
    QObject::connect(w.VerDAV1, &QAction::triggered, &w, [&w] { VerDAV1Click(w); });
    QObject::connect(w.Esconder1, &QAction::triggered, &w, [&w] { w.StringGridContasCli->setFocus(); });
}

}  // namespace acerto
