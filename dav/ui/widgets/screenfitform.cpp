#include "dav/ui/widgets/screenfitform.h"

#include "dav/core/datamodule/datamodule.h"
#include "shared/ui/stringgrid.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QWidget>

namespace dav {

namespace {

void setFontSize(QWidget *widget, int size)
{
    QFont font = widget->font();
    if (font.pointSize() > 0) {
        font.setPointSize(size);
    } else {
        font.setPixelSize(size);
    }
    widget->setFont(font);
}

int fontSize(const QWidget *widget)
{
    const QFont &font = widget->font();
    return font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
}

void scaleControl(QWidget *control, const ScreenScale &scale, bool tallScreen)
{
    const QRect g = control->geometry();
    control->setGeometry(scaled(g.left(), scale.PW), scaled(g.top(), scale.PH), scaled(g.width(), scale.PW),
                         scaled(g.height(), scale.PH));
    if (tallScreen && qobject_cast<QLabel *>(control)) setFontSize(control, scaled(fontSize(control), scale.PW));
    if (auto *grid = qobject_cast<QTableView *>(control)) {
        setFontSize(grid, scaledFontSize(fontSize(grid), scale));
        QHeaderView *columns = grid->horizontalHeader();
        for (int c = 0; c < columns->count(); ++c) columns->resizeSection(c, scaled(columns->sectionSize(c), scale.PW));
        shared::ui::fitColumnsToTitles(grid);
    }
}

// Widgets with a font of their own; the others follow their parent's.
void scaleOwnFonts(QWidget *widget, const ScreenScale &scale)
{
    if (widget->testAttribute(Qt::WA_SetFont)) setFontSize(widget, scaledFontSize(fontSize(widget), scale));
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) scaleOwnFonts(child, scale);
}

}  // namespace

void ScaleForm(QWidget *F, bool TelaInteira)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ScaleForm(F, TelaInteira, DM_NEW ? DM_NEW->screenScale() : ScreenScale{},
              screen ? screen->size() : QSize(1024, 768));
}

void ScaleForm(QWidget *F, bool TelaInteira, const ScreenScale &scale, QSize screen)
{
    F->setGeometry(scaledFormGeometry(F->geometry(), screen, scale, TelaInteira));
    const bool tall = isTallScreen(screen);
    const QList<QWidget *> controls = F->findChildren<QWidget *>();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) scaleControl(*it, scale, tall);
    scaleOwnFonts(F, scale);
}

}  // namespace dav
