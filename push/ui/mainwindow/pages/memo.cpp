#include "push/ui/mainwindow/pages/memo.h"

#include <QPlainTextEdit>

namespace mensageiro {

QPlainTextEdit *memo(QWidget *parent, const QRect &geometry)
{
    auto *created = new QPlainTextEdit(parent);
    created->setGeometry(geometry);
    created->setReadOnly(true);
    return created;
}

}  // namespace mensageiro
