#include "push/ui/mainwindow/pages/log.h"

#include "push/ui/mainwindow/pages/memo.h"
#include "shared/ui/forms.h"

#include <QPushButton>

namespace mensageiro {

LogPage::LogPage(QWidget *parent) : QWidget(parent)
{
    BTLog = shared::ui::button(this, QStringLiteral("visualizar Log"), QRect(8, 8, 130, 28));
    Memo3 = memo(this, QRect(8, 42, 735, 464));
}

}  // namespace mensageiro
