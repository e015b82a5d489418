#include "escriba/ui/dialogs/manures/importstab.h"

#include "escriba/ui/dialogs/manures/reductionstab.h"
#include "escriba/ui/startup/errorhandler.h"
#include "escriba/ui/widgets/browsegrid.h"
#include "shared/ui/forms.h"

#include <QEvent>
#include <QPushButton>
#include <QTableWidget>

namespace escriba {

using namespace shared::ui;

ImportsTab::ImportsTab(TDtm04 &dm, ReductionsTab &reductions, QWidget *parent)
    : QWidget(parent), dm_(dm), reductions_(reductions)
{
    BitBtn1 = button(this, QStringLiteral("Busca 60I"), QRect(8, 8, 110, 30));
    BUSCA60D = button(this, QStringLiteral("Busca 60D"), QRect(126, 8, 110, 30));
    BitBtn3 = button(this, QStringLiteral("Busca 60R"), QRect(244, 8, 110, 30));
    Button2 = button(this, QStringLiteral("Tipo75"), QRect(362, 8, 110, 30));
    DBGrid1 = browseGrid(this, {}, {}, QRect(8, 46, 1040, 560));
    for (auto [button, kind] : {std::pair{BitBtn1, ImportBrowse::Tipo60I}, std::pair{BUSCA60D, ImportBrowse::Tipo60D},
                                std::pair{BitBtn3, ImportBrowse::Tipo60R}, std::pair{Button2, ImportBrowse::Tipo75}})
        connect(button, &QPushButton::clicked, this, [this, kind] { guarded([this, kind] { browse(kind); }); });
    // Clicks and keys in the browse recompute the reduction's sums, as in
    // the reduction grid.
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this] { guarded([this] { reductions_.Button1Click(); }); });
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
}

bool ImportsTab::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == DBGrid1 && event->type() == QEvent::KeyRelease) ||
        (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonPress))
        guarded([this] { reductions_.Button1Click(); });
    return QWidget::eventFilter(watched, event);
}

void ImportsTab::browse(ImportBrowse kind)
{
    const std::optional<Reduction> current = reductions_.currentReduction();
    if (!current) {
        fillGrid(DBGrid1, {});
        return;
    }
    const BrowseRows found = browseImports(dm_, kind, current->key);
    fillGrid(DBGrid1, found.rows, found.columns);
}

}  // namespace escriba
