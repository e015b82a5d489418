#include "acerto/ui/dialogs/formacerto/releasepanel.h"

#include "acerto/core/program/errors.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/fields.h"
#include "acerto/ui/dialogs/formacerto/payinfulltab.h"
#include "acerto/ui/dialogs/formacerto/refinancingtab.h"
#include "shared/ui/forms.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace acerto {

using namespace shared::ui;

ReleasePanel::ReleasePanel(TFormAcerto &form) : QFrame(&form), form_(form)
{
    setFrameShape(QFrame::StyledPanel);
    setGeometry(246, 245, 280, 110);
    label(this, QStringLiteral("Senha do supervisor:"), QRect(10, 10, 200, 20));
    EditSenhaLiberar = passwordField(this, QRect(10, 34, 160, 24));
    ButtonConfirmarLibSenha = button(this, QStringLiteral("Confirmar"), QRect(10, 68, 100, 30));
    Button1 = button(this, QStringLiteral("Cancelar"), QRect(120, 68, 100, 30));
    hide();
    connect(ButtonConfirmarLibSenha, &QPushButton::clicked, this, &ReleasePanel::ButtonConfirmarLibSenhaClick);
    connect(Button1, &QPushButton::clicked, this, &ReleasePanel::Button1Click);
}

bool ReleasePanel::keyPressed(QObject *watched, QKeyEvent *event)
{
    if (watched != EditSenhaLiberar || !isEnter(event)) return false;
    ButtonConfirmarLibSenha->setFocus();
    return true;
}

void ReleasePanel::open(bool withPages)
{
    {
        const TFormAcerto::QuietFocus quiet(form_);
        move(246, 245);
        show();
        raise();
        form_.PanelOpcoes->setEnabled(false);
        if (withPages) form_.PageControlAcerto->setEnabled(false);
        form_.vDescLiberado.clear();
        form_.PanelBotoes->BitBtnConfirmar->setEnabled(false);
    }
    form_.moveFocus(EditSenhaLiberar);
}

void ReleasePanel::dismiss()
{
    const TFormAcerto::QuietFocus quiet(form_);
    EditSenhaLiberar->clear();
    hide();
    form_.PageControlAcerto->setEnabled(true);
    form_.PanelOpcoes->setEnabled(true);
}

void ReleasePanel::ButtonConfirmarLibSenhaClick()
{
    std::optional<SenhasSupervisor> senhas;
    try {
        senhas = lerSenhasSupervisor(form_.dm());
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
        return;
    }
    const QString modo = form_.mode();
    if (senhas && (modo == QLatin1String("Q") || modo == QLatin1String("F"))) {
        const Liberacao liberacao = conferirSupervisor(*senhas, EditSenhaLiberar->text());
        if (liberacao == Liberacao::Recusada) TFormAcerto::showNotice(QStringLiteral("Senha inválida."), true);
        dismiss();
        if (modo == QLatin1String("F")) {
            if (liberacao == Liberacao::Recusada) form_.TabSheetF->dropReadjustment();
            else form_.TabSheetF->releaseReadjustment();
        } else if (liberacao == Liberacao::Recusada) {
            form_.TabSheetQ->dropAdjustment();
        } else {
            form_.TabSheetQ->releaseAdjustment(liberacao == Liberacao::PorDesconto);
        }
    }
    form_.PanelBotoes->BitBtnConfirmar->setEnabled(form_.LIBEROU);
    form_.TabSheetQ->EditQVlrRecebido->setEnabled(!form_.LIBEROU);
}

void ReleasePanel::Button1Click()
{
    dismiss();
    // Refinancing: the readjustment is dropped and typed again.
    if (form_.mode() == QLatin1String("F")) form_.TabSheetF->dropReadjustment();
    else form_.TabSheetQ->dropAdjustment();
}

}  // namespace acerto
