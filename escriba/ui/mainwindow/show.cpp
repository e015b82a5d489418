// The main window's show: the company's name in the caption, the first
// settings of a company without a SINTEGRA path, the status bar.
#include "escriba/ui/mainwindow/mainwindow.h"

#include "escriba/core/startup/mainform.h"

#include <QLabel>
#include <QShowEvent>

namespace escriba {

void TPrinc::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    FormShow();
}

void TPrinc::FormShow()
{
    const MainFormData data = prepareMainForm(dm_);
    setWindowTitle(kCaption + QStringLiteral("  -  ") + data.companyName);
    StatusPanel0->setText(data.suiteName);
    StatusPanel1->setText(data.sintegraName);
}

}  // namespace escriba
