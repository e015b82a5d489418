#include "escriba/ui/dialogs/frzerarimportacao.h"

#include "escriba/core/maintenance/perioddeletion.h"
#include "escriba/ui/mainwindow/mainwindow.h"
#include "escriba/ui/startup/errorhandler.h"
#include "escriba/ui/widgets/datefield.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace escriba {

using namespace shared::ui;

TFRZerarImportacao::TFRZerarImportacao(TDtm04 &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FRZerarImportacao"));
    setWindowTitle(QStringLiteral("Apagar dados importados no Período"));
    setFixedSize(420, 170);
    label(this, QStringLiteral("Data Inicial:"), QRect(16, 20, 90, 20));
    MaskEdit1 = dateField(this, QRect(110, 16, 100, 24));
    label(this, QStringLiteral("Data Final:"), QRect(16, 54, 90, 20));
    MaskEdit2 = dateField(this, QRect(110, 50, 100, 24));
    Label3 = label(this, QStringLiteral("TIPO:"), QRect(240, 20, 160, 20));
    Label1 = label(this, QStringLiteral("/  /"), QRect(240, 54, 160, 20));
    BTProcess = button(this, QStringLiteral("Processar >>"), QRect(16, 110, 180, 36));
    Button2 = button(this, QStringLiteral("Sair"), QRect(224, 110, 180, 36));
    connect(BTProcess, &QPushButton::clicked, this, &TFRZerarImportacao::BTProcessClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);
}

void TFRZerarImportacao::openModal(TPrinc &principal)
{
    TFRZerarImportacao form(principal.dm(), &principal);
    form.exec();
}

void TFRZerarImportacao::BTProcessClick()
{
    if (dialogs::messageDlg(QStringLiteral("Confirma ?"), dialogs::DlgType::Confirmation,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes) {
        close();
        return;
    }
    try {
        const QDate first = text::StrToDate(MaskEdit1->displayText());
        const QDate last = text::StrToDate(MaskEdit2->displayText());
        deleteImportedPeriod(dm_, first, last, [this](const QString &kind, const QDate &day) {
            Label3->setText(kind);
            Label1->setText(text::DateToStr(day));
            Label1->repaint();
        });
    } catch (const std::exception &e) {
        handleError(&e);
        return;
    }
    dialogs::messageDlg(QStringLiteral("Concluído"), dialogs::DlgType::Information, dialogs::Button::Ok);
    close();
}

}  // namespace escriba
