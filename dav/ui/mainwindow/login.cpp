// The entry password panel of the main window: the login, the access code
// to the device settings, the re-entry that confirms an exit or a cancel,
// the profit page's password, and the cash-register state of the
// supermarket layout.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/login/login.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/texts.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/warningbox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <initializer_list>

namespace dav {

namespace {

const QString kSenhaEntrada = QStringLiteral("Senha entrada");
constexpr int kMaxSenhaSupervisor = 20;

using AccessCodeCheck = std::optional<std::pair<QString, bool>>;

using shared::ui::warningBox;

bool isAccessCode(AccessCodeCheck &lastCheck, const QString &entry)
{
    // The code is checked against a deliberately slow hash; the exit test
    // right after an Enter asks about the same text again.
    if (!lastCheck || lastCheck->first != entry) lastCheck = std::pair(entry, isConfigAccessCode(entry));
    return lastCheck->second;
}

void hidePasswordPanel(TFormPrincipal &w)
{
    w.PanelSenha->hide();
    // The field loses the focus with its panel.
    w.EditSenhaEntradaExit();
}

void entradaLucratividade(TFormPrincipal &w, TDM_NEW &dm, const QString &entry)
{
    if (entry.isEmpty()) {
        hidePasswordPanel(w);
        w.setTabVisible(w.TabSheetItens, true);
        return;
    }
    if (!isProfitPassword(dm, entry)) {
        dialogs::messageDlg(QStringLiteral("Senha de acesso a lucratividade não Confere, verifique com o gerente!"),
                            dialogs::DlgType::Warning, dialogs::Button::Ok);
        w.EditSenhaEntrada->clear();
        w.EditSenhaEntrada->setFocus();
        return;
    }
    w.showPage(w.TSLucratic);
    hidePasswordPanel(w);
}

bool cashStateAllowsLogin(TFormPrincipal &w, TDM_NEW &dm, const QString &entry)
{
    const std::optional<LoginUser> user = findUserByPassword(dm, entry);
    const QString codigo = user ? user->codFunc : QString();
    const QString usuario = user ? user->usuario : QString();
    vCodFunc = vCodVendedorPDV = vCodUsuario = codigo;
    vNomeFunc = vNomeUsuario = usuario;
    w.TSPDV->LBUsuario->setText(usuario);
    const bool closed = registerClosedToday();
    w.TSPDV->lbNCaixa->setText(numeroCaixa(vCNPJEmpresa));
    if (!closed) return true;
    const QString fechado = QStringLiteral("CAIXA FECHADO FUNC: ") + vCodFunc + QLatin1Char('-') + usuario;
    dialogs::messageDlg(fechado, dialogs::DlgType::Information, dialogs::Button::Ok);
    w.TabSheetItens->StringGridItem->setEnabled(false);
    w.EditSenhaEntrada->clear();
    w.LabelNomeEmpresa->setText(fechado);
    return false;
}

// What every accepted entry password does: the panel goes, the pages open,
// and the pages that wait for their step of the sale are hidden.
void acceptEntryPassword(TFormPrincipal &w, const QString &entry)
{
    w.setWindowTitle(w.tituloComUsuario());
    vSenhaFunc = entry;
    vAguardandoSenha = QStringLiteral("N");
    hidePasswordPanel(w);
    w.EditSenhaEntrada->clear();
    w.PageControl->setEnabled(true);
    for (QWidget *page : std::initializer_list<QWidget *>{w.TabSheetFecha, w.TabSheetContaRec, w.TSCheque,
                                                           w.TabSheetPesqProd, w.TSDavAberto})
        w.setTabVisible(page, false);
}

void openConfiguration(TFormPrincipal &w, const QString &entry)
{
    w.showPage(w.TSConfig);
    w.TSConfig->pageControl->setCurrentWidget(w.TSConfig->tsImpressora);
    w.TabSheetItens->StringGridItem->setEnabled(false);
    acceptEntryPassword(w, entry);
    w.setTabVisible(w.TabSheetItens, false);
}

void clearSaleOnScreen(TFormPrincipal &w, TDM_NEW &dm)
{
    ItemsPage &itens = *w.TabSheetItens;
    ClosingPage &fecha = *w.TabSheetFecha;
    vNumDAV = 0;
    w.LabelUltDav->setText(QStringLiteral("Número DAV: 0"));
    itens.StringGridItem->cells().clearCells();
    itens.StringGridItem->cells().setRowCount(1);
    // Row 0 of these grids holds their titles.
    w.TabSheetContaRec->StringGridContaRec->cells().clearCells(1);
    w.TSCheque->StringGridCheque->cells().clearCells(1);
    fecha.EditEntregar->setText(QStringLiteral("N"));
    for (QLineEdit *field : {fecha.EditCliNome, fecha.EDCodCliente, fecha.EditCliCpf, fecha.EditOperacao,
                             fecha.EditAcresDescPorcent, fecha.EditAcrescDescValor, w.EditSenhaEntrada,
                             fecha.EditSenhaVendedor})
        field->clear();
    vDAVAberto.clear();
    for (QLabel *total : {itens.LabelTotalGeral, itens.LabelTotalVista, w.LabelGeralVlrTotal, w.LabelGeralAcresDesc,
                          w.LabelGeralVlrPagar})
        total->setText(QStringLiteral("0,00"));
    for (QLabel *count : {itens.LabelNItens, w.TSPDV->LabelItens}) count->setText(QStringLiteral("0"));
    dm.Status({});
    vOperacao.clear();
    w.setWindowTitle(w.tituloComUsuario());
    w.showPage(w.TabSheetItens);
    for (QWidget *page : std::initializer_list<QWidget *>{w.TabSheetFecha, w.TabSheetContaRec, w.TSCheque})
        w.setTabVisible(page, false);
}

void reentry(TFormPrincipal &w, TDM_NEW &dm, const QString &entry)
{
    if (entry != vSenhaFunc) {
        warningBox(QStringLiteral("Senha não confere com a senha inicial. Tente novamente!"));
        w.EditSenhaEntrada->clear();
        hidePasswordPanel(w);
        w.PageControl->setEnabled(true);
        w.TabSheetItens->StringGridItem->setFocus();
        return;
    }
    if (vAcaoSenha == QLatin1String("CANCELAR_DAV")) {
        if (dialogs::messageDlg(QStringLiteral("Cancelar a DAV ?"), dialogs::DlgType::Confirmation,
                                dialogs::Button::Yes | dialogs::Button::No) == dialogs::Button::Yes)
            clearSaleOnScreen(w, dm);
        w.setTabVisible(w.TSConfig, false);
        hidePasswordPanel(w);
        w.TabSheetItens->StringGridItem->setFocus();
    } else if (vAcaoSenha == QLatin1String("SAIR_DAV")) {
        requestEnd(0);
        w.close();
    }
}

void placeAfterLogin(TFormPrincipal &w, TDM_NEW &dm)
{
    if (w.Posicionar_Tela_Principal() == QLatin1String("PDV")) {
        w.TSPDV->EDCodBarra->setFocus();
        return;
    }
    const bool customerFields =
        dm.switchOn(QStringLiteral("HB_TAB_DESC")) || dm.switchOn(QStringLiteral("HABVI_DAV_CL"));
    for (QWidget *customer : std::initializer_list<QWidget *>{w.LBCliente, w.EDCodcli, w.EDCLIENTE})
        customer->setVisible(customerFields);
    if (customerFields) {
        w.EDCLIENTE->setFocus();
        return;
    }
    ItemsPage &itens = *w.TabSheetItens;
    if (vLayoutDAV == QLatin1String("CAB")) {
        const bool details = !itens.PanelDetalhes->isHidden();
        itens.Panel17->setGeometry(itens.Panel17->x(), details ? 340 : 473, itens.Panel17->width(), details ? 310 : 74);
        itens.EdDesc->setFocus();
        return;
    }
    itens.StringGridItem->setCurrentCell(0, 1);
    itens.StringGridItem->setFocus();
}

void firstLogin(TFormPrincipal &w, TDM_NEW &dm, const QString &entry)
{
    if (entry.isEmpty()) {
        warningBox(QStringLiteral("Preencha o campo com sua senha!"));
        w.LBMSN_Senha->setText(kSenhaEntrada);
        w.showPasswordPanel();
        return;
    }
    vCargoFunc.clear();
    const std::optional<LoginUser> user = findUserByPassword(dm, entry);
    if (!user) {
        warningBox(QStringLiteral("Nenhum vendedor encontrado com esta senha!"));
        w.LBMSN_Senha->setText(kSenhaEntrada);
        w.showPasswordPanel();
        return;
    }
    const bool multiEmpresa = dm.switchOn(QStringLiteral("MULTEMP_DB"));
    if (multiEmpresa) vIdMultEmp = user->idMultEmp;
    vCargoFunc = user->cargo;

    vCodFunc = vCodUsuario = user->codFunc;
    vNomeFunc = vNomeUsuario = user->usuario;
    acceptEntryPassword(w, entry);

    ItemsPage &itens = *w.TabSheetItens;
    const bool custo = user->hbPcDav == QLatin1String("True");
    itens.Label144->setVisible(custo);
    itens.DBText25->setVisible(custo);
    const bool tamanho = dm.switchOn(QStringLiteral("TAMANHO_CADPRO"));
    itens.LabelTamanho->setVisible(tamanho);
    itens.DBTextTamanho->setVisible(tamanho);

    placeAfterLogin(w, dm);

    if (multiEmpresa && !vIdMultEmp.isEmpty()) {
        vNomeFantasia = multiEmpName(dm, text::StrToInt(vIdMultEmp));
        w.LabelNomeEmpresa->setText(vNomeFantasia);
    }
}

}  // namespace

void TFormPrincipal::EditSenhaEntradaEnter()
{
    if (vParamSenha.isEmpty()) EditSenhaEntrada->clear();
}

void TFormPrincipal::EditSenhaEntradaKeyPress()
{
    const QString entry = EditSenhaEntrada->text();
    if (LBMSN_Senha->text().trimmed() == QStringLiteral("Apuração Custo")) {
        entradaLucratividade(*this, dm_, entry.trimmed());
        return;
    }
    TabSheetItens->StringGridItem->setEnabled(true);
    LabelNomeEmpresa->setText(vNomeFantasia);

    // A wrong password at the re-entry must leave the operator of the sale
    // as it is: the cash-state look-up, which takes the operator from the
    // password, runs only for a login or the logged-in user's own password.
    const bool wrongReentry = !vSenhaFunc.isEmpty() && entry != vSenhaFunc;
    if (!wrongReentry && isSupermarket(dm_) && !cashStateAllowsLogin(*this, dm_, entry)) return;

    if (!entry.isEmpty() && isAccessCode(lastAccessCodeCheck_, entry)) {
        openConfiguration(*this, entry);
    } else if (!vSenhaFunc.isEmpty()) {
        reentry(*this, dm_, entry);
    } else {
        firstLogin(*this, dm_, entry);
    }
}

void TFormPrincipal::EditSenhaEntradaExit()
{
    const QString entry = EditSenhaEntrada->text();
    if (entry.isEmpty() || !isSupermarket(dm_) || isAccessCode(lastAccessCodeCheck_, entry)) return;
    if (!registerNeedsOpening(dm_.switchOn(QStringLiteral("CAIXA_POR_FUNC")))) return;
    vTipoSupriSang = QStringLiteral("AB");
    dialogFactories().FrSupri_Sang(this);
}

bool TFormPrincipal::VerificarFechado()
{
    if (!registerClosedToday()) return false;
    warningBox(QStringLiteral("CAIXA FECHADO!"));
    TabSheetItens->StringGridItem->setEnabled(false);
    LabelNomeEmpresa->setText(QStringLiteral("CAIXA FECHADO"));
    return true;
}

void TFormPrincipal::showPasswordPanel()
{
    PanelSenha->show();
    PanelSenha->raise();
    if (vModeloDAV == QLatin1String("PDV"))
        PanelSenha->move((width() - PanelSenha->width()) / 2, (height() - PanelSenha->height()) / 2);
    EditSenhaEntrada->setFocus();
    EditSenhaEntrada->selectAll();
}

bool InputSenha(const QString &ACaption, const QString &APrompt, QString &Value)
{
    const std::optional<QString> typed = dialogs::passwordQuery(ACaption, APrompt, Value, kMaxSenhaSupervisor);
    if (!typed) return false;
    Value = typed->toUpper();
    return true;
}

QString InputBoxPass(const QString &ACaption, const QString &APrompt, const QString &ADefault)
{
    QString value = ADefault;
    InputSenha(ACaption, APrompt, value);
    return value;
}

}  // namespace dav
