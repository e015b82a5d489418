#include "platform/dialogs/owner.h"

#include <QApplication>
#include <QWidget>

namespace dialogs {

QWidget *ownerWindow()
{
    if (QWidget *dialog = QApplication::activeModalWidget()) return dialog;
    return QApplication::activeWindow();
}

}  // namespace dialogs
