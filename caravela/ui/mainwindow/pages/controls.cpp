#include "caravela/ui/mainwindow/pages/controls.h"

#include <QPlainTextEdit>
#include <QProgressBar>

namespace caravela {

QPlainTextEdit *memo(QWidget *parent, const QRect &geometry)
{
    auto *created = new QPlainTextEdit(parent);
    created->setGeometry(geometry);
    return created;
}

QProgressBar *progressBar(QWidget *parent, const QRect &geometry)
{
    auto *created = new QProgressBar(parent);
    created->setGeometry(geometry);
    created->setRange(0, 100);
    created->setValue(0);
    return created;
}

}  // namespace caravela
