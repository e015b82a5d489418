#include "escriba/ui/dialogs/frmanures.h"

#include "escriba/ui/dialogs/manures/importstab.h"
#include "escriba/ui/dialogs/manures/reductionstab.h"
#include "escriba/ui/mainwindow/mainwindow.h"
#include "escriba/ui/startup/errorhandler.h"
#include "shared/ui/forms.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace escriba {

TFrManuRes::TFrManuRes(TDtm04 &dm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrManuRes"));
    setWindowTitle(QStringLiteral("Manutenção das Reduções"));
    setFixedSize(1076, 666);
    shared::ui::keepOnScreen(this, shared::ui::Centre::OnOwner);
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(4, 4, 1068, 658);
    reductions = new ReductionsTab(dm, PageControl1);
    imports = new ImportsTab(dm, *reductions, PageControl1);
    PageControl1->addTab(reductions, QStringLiteral("Reduções"));
    PageControl1->addTab(imports, QStringLiteral("Registros 60 / 75"));
    connect(reductions->BTSair, &QPushButton::clicked, this, &QDialog::close);
}

void TFrManuRes::openModal(TPrinc &principal)
{
    TFrManuRes form(principal.dm(), &principal);
    form.exec();
}

void TFrManuRes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    guarded([this] { FormShow(); });
}

void TFrManuRes::FormShow() { reductions->showFirstTerminal(); }

}  // namespace escriba
