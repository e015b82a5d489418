// The entry password panel of the main window: the login, the access code
// to the device settings, the re-entry that confirms an exit or a cancel,
// the profit page's password, and the cash-register state of the
// supermarket layout.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/login/login.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace dav {

namespace {

const QString kAviso = QStringLiteral("::: Aviso :::");
const QString kSenhaEntrada = QStringLiteral("Senha entrada");
constexpr int kMaxSenhaSupervisor = 20;

void warn(const QString &text) { dialogs::messageBox(text, kAviso, dialogs::Icon::Warning); }

void emptyBelowTitle(QTableWidget *grid)
{
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) delete grid->takeItem(row, column);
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
        entradaLucratividade(entry.trimmed());
        return;
    }
    StringGridItem->setEnabled(true);
    LabelNomeEmpresa->setText(vNomeFantasia);

    // A wrong password at the re-entry must leave the operator of the sale
    // as it is: the cash-state look-up, which takes the operator from the
    // password, runs only for a login or the logged-in user's own password.
    const bool wrongReentry = !vSenhaFunc.isEmpty() && entry != vSenhaFunc;
    if (!wrongReentry && isSupermarket(dm_) && !cashStateAllowsLogin(entry)) return;

    if (!entry.isEmpty() && isAccessCode(entry)) {
        openConfiguration(entry);
    } else if (!vSenhaFunc.isEmpty()) {
        reentry(entry);
    } else {
        firstLogin(entry);
    }
}

bool TFormPrincipal::isAccessCode(const QString &entry)
{
    // The code is checked against a deliberately slow hash; the exit test
    // right after an Enter asks about the same text again.
    if (!lastAccessCodeCheck_ || lastAccessCodeCheck_->first != entry)
        lastAccessCodeCheck_ = std::pair(entry, isConfigAccessCode(entry));
    return lastAccessCodeCheck_->second;
}

void TFormPrincipal::entradaLucratividade(const QString &entry)
{
    if (entry.isEmpty()) {
        hidePasswordPanel();
        setTabVisible(TabSheetItens, true);
        return;
    }
    if (!isProfitPassword(dm_, entry)) {
        dialogs::messageDlg(QStringLiteral("Senha de acesso a lucratividade não Confere, verifique com o gerente!"),
                            dialogs::DlgType::Warning, dialogs::Button::Ok);
        EditSenhaEntrada->clear();
        EditSenhaEntrada->setFocus();
        return;
    }
    showPage(TSLucratic);
    hidePasswordPanel();
}

bool TFormPrincipal::cashStateAllowsLogin(const QString &entry)
{
    const std::optional<LoginUser> user = findUserByPassword(dm_, entry);
    const QString codigo = user ? user->codFunc : QString();
    const QString usuario = user ? user->usuario : QString();
    vCodFunc = vCodVendedorPDV = vCodUsuario = codigo;
    vNomeFunc = vNomeUsuario = usuario;
    LBUsuario->setText(usuario);
    const bool closed = registerClosedToday();
    lbNCaixa->setText(numeroCaixa(vCNPJEmpresa));
    if (!closed) return true;
    const QString fechado = QStringLiteral("CAIXA FECHADO FUNC: ") + vCodFunc + QLatin1Char('-') + usuario;
    dialogs::messageDlg(fechado, dialogs::DlgType::Information, dialogs::Button::Ok);
    StringGridItem->setEnabled(false);
    EditSenhaEntrada->clear();
    LabelNomeEmpresa->setText(fechado);
    return false;
}

void TFormPrincipal::openConfiguration(const QString &entry)
{
    showPage(TSConfig);
    configTab->pageControl->setCurrentWidget(configTab->tsImpressora);
    StringGridItem->setEnabled(false);
    acceptEntryPassword(entry);
    setTabVisible(TabSheetItens, false);
}

void TFormPrincipal::acceptEntryPassword(const QString &entry)
{
    setWindowTitle(tituloComUsuario());
    vSenhaFunc = entry;
    vAguardandoSenha = QStringLiteral("N");
    hidePasswordPanel();
    EditSenhaEntrada->clear();
    PageControl->setEnabled(true);
    for (QWidget *page : {TabSheetFecha, TabSheetContaRec, TSCheque, TabSheetPesqProd, TSDavAberto})
        setTabVisible(page, false);
}

void TFormPrincipal::reentry(const QString &entry)
{
    if (entry != vSenhaFunc) {
        warn(QStringLiteral("Senha não confere com a senha inicial. Tente novamente!"));
        EditSenhaEntrada->clear();
        hidePasswordPanel();
        PageControl->setEnabled(true);
        StringGridItem->setFocus();
        return;
    }
    tbSetCapsLock(false);
    if (vAcaoSenha == QLatin1String("CANCELAR_DAV")) {
        if (dialogs::messageDlg(QStringLiteral("Cancelar a DAV ?"), dialogs::DlgType::Confirmation,
                                dialogs::Button::Yes | dialogs::Button::No) == dialogs::Button::Yes)
            clearSaleOnScreen();
        setTabVisible(TSConfig, false);
        hidePasswordPanel();
        StringGridItem->setFocus();
    } else if (vAcaoSenha == QLatin1String("SAIR_DAV")) {
        requestEnd(0);
        close();
    }
}

void TFormPrincipal::clearSaleOnScreen()
{
    vNumDAV = 0;
    LabelUltDav->setText(QStringLiteral("Número DAV: 0"));
    StringGridItem->clearContents();
    StringGridItem->setRowCount(1);
    emptyBelowTitle(StringGridContaRec);
    emptyBelowTitle(StringGridCheque);
    EditEntregar->setText(QStringLiteral("N"));
    for (QLineEdit *field : {EditCliNome, EDCodCliente, EditCliCpf, EditOperacao, EditAcresDescPorcent,
                             EditAcrescDescValor, EditSenhaEntrada, EditSenhaVendedor})
        field->clear();
    vDAVAberto.clear();
    for (QLabel *total : {LabelTotalGeral, LabelTotalVista, LabelGeralVlrTotal, LabelGeralAcresDesc, LabelGeralVlrPagar})
        total->setText(QStringLiteral("0,00"));
    for (QLabel *count : {LabelNItens, LabelItens}) count->setText(QStringLiteral("0"));
    dm_.Status({});
    vOperacao.clear();
    setWindowTitle(tituloComUsuario());
    showPage(TabSheetItens);
    for (QWidget *page : {TabSheetFecha, TabSheetContaRec, TSCheque}) setTabVisible(page, false);
}

void TFormPrincipal::firstLogin(const QString &entry)
{
    if (entry.isEmpty()) {
        warn(QStringLiteral("Preencha o campo com sua senha!"));
        LBMSN_Senha->setText(kSenhaEntrada);
        showPasswordPanel();
        return;
    }
    vCargoFunc.clear();
    const std::optional<LoginUser> user = findUserByPassword(dm_, entry);
    if (!user) {
        warn(QStringLiteral("Nenhum vendedor encontrado com esta senha!"));
        LBMSN_Senha->setText(kSenhaEntrada);
        showPasswordPanel();
        return;
    }
    const bool multiEmpresa = switchOn(QStringLiteral("MULTEMP_DB"));
    if (multiEmpresa) vIdMultEmp = user->idMultEmp;
    vCargoFunc = user->cargo;

    tbSetCapsLock(true);
    vCodFunc = vCodUsuario = user->codFunc;
    vNomeFunc = vNomeUsuario = user->usuario;
    acceptEntryPassword(entry);

    const bool custo = user->hbPcDav == QLatin1String("True");
    Label144->setVisible(custo);
    DBText25->setVisible(custo);
    const bool tamanho = switchOn(QStringLiteral("TAMANHO_CADPRO"));
    LabelTamanho->setVisible(tamanho);
    DBTextTamanho->setVisible(tamanho);

    placeAfterLogin();

    if (multiEmpresa && !vIdMultEmp.isEmpty()) {
        vNomeFantasia = multiEmpName(dm_, text::StrToInt(vIdMultEmp));
        LabelNomeEmpresa->setText(vNomeFantasia);
    }
}

void TFormPrincipal::placeAfterLogin()
{
    if (Posicionar_Tela_Principal() == QLatin1String("PDV")) {
        EDCodBarra->setFocus();
        return;
    }
    const bool customerFields = switchOn(QStringLiteral("HB_TAB_DESC")) || switchOn(QStringLiteral("HABVI_DAV_CL"));
    for (QWidget *customer : std::initializer_list<QWidget *>{LBCliente, EDCodcli, EDCLIENTE})
        customer->setVisible(customerFields);
    if (customerFields) {
        EDCLIENTE->setFocus();
        return;
    }
    if (vLayoutDAV == QLatin1String("CAB")) {
        const bool details = !PanelDetalhes->isHidden();
        Panel17->setGeometry(Panel17->x(), details ? 340 : 473, Panel17->width(), details ? 310 : 74);
        EdDesc->setFocus();
        return;
    }
    StringGridItem->setCurrentCell(0, 1);
    StringGridItem->setFocus();
}

void TFormPrincipal::EditSenhaEntradaExit()
{
    const QString entry = EditSenhaEntrada->text();
    if (entry.isEmpty() || !isSupermarket(dm_) || isAccessCode(entry)) return;
    if (!registerNeedsOpening(switchOn(QStringLiteral("CAIXA_POR_FUNC")))) return;
    vTipoSupriSang = QStringLiteral("AB");
    supriSangDialog()(this);
}

bool TFormPrincipal::VerificarFechado()
{
    if (!registerClosedToday()) return false;
    warn(QStringLiteral("CAIXA FECHADO!"));
    StringGridItem->setEnabled(false);
    LabelNomeEmpresa->setText(QStringLiteral("CAIXA FECHADO"));
    return true;
}

bool InputSenha(const QString &ACaption, const QString &APrompt, QString &Value)
{
    const std::optional<QString> typed = dialogs::passwordQuery(ACaption, APrompt, Value, kMaxSenhaSupervisor);
    if (!typed) return false;
    Value = TFormPrincipal::capsLockReachable() ? *typed : typed->toUpper();
    return true;
}

QString InputBoxPass(const QString &ACaption, const QString &APrompt, const QString &ADefault)
{
    QString value = ADefault;
    InputSenha(ACaption, APrompt, value);
    return value;
}

}  // namespace dav
