// The main window's function keys, the hub that every key of the window
// reaches first: the cash menu, the dialogs of the sale, the outside
// programs, the other pages, the reprint of the last DAV and the way out
// through the entry password; and the screen reset for the next sale with
// the status window that the dialogs call.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/login/login.h"
#include "dav/core/printing/handover.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/outsideprograms.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/screenreset.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/instalments.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/mainwindow/pages/customerlist.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/core/multiempdb.h"
#include "shared/ui/status.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <initializer_list>

namespace dav {

namespace {

using dialogs::Button;
using dialogs::DlgType;

const QString kZero = QStringLiteral("0,00");

bool isPedido() { return vModeloDAV == QLatin1String("PEDIDO"); }
bool isPdv() { return vModeloDAV == QLatin1String("PDV"); }

// "DAV aberta" with its one button: true when it was answered Yes.
bool davAbertaConfirmed()
{
    return dialogs::messageDlg(QStringLiteral("DAV aberta"), DlgType::Information, Button::Yes) == Button::Yes;
}

void warn(const QString &text) { dialogs::messageDlg(text, DlgType::Warning, Button::Ok); }

void endProgram(TFormPrincipal &w)
{
    requestEnd(0);
    w.close();
}

void startReportProgram()
{
    try {
        startGrafilo(vNumDAV);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void setTotals(TFormPrincipal &w, const QString &total)
{
    for (QLabel *label : {w.TabSheetItens->LabelTotalGeral, w.TabSheetItens->LabelTotalVista, w.LabelGeralVlrTotal,
                          w.LabelGeralAcresDesc, w.LabelGeralVlrPagar})
        label->setText(total);
}

void zeroCounts(TFormPrincipal &w)
{
    for (QLabel *count : {w.TabSheetItens->LabelNItens, w.TSPDV->LabelItens}) count->setText(QStringLiteral("0"));
}

void hideTabs(TFormPrincipal &w, std::initializer_list<QWidget *> pages)
{
    for (QWidget *page : pages) w.setTabVisible(page, false);
}

void focusOrderGrid(TFormPrincipal &w) { w.TabSheetItens->StringGridItem->setFocus(); }
void focusBarcode(TFormPrincipal &w) { w.TSPDV->EDCodBarra->setFocus(); }

// The PDV layout's supervisor password, asked with the masked input box.
bool itemCancelAuthorised(TDM_NEW &dm)
{
    if (isItemCancelPassword(dm, InputBoxPass(QStringLiteral("Senha"), QStringLiteral("Digite a senha"), {}).trimmed()))
        return true;
    warn(QStringLiteral("Senha não Confere. Verifique!"));
    return false;
}

class FunctionKeys {
public:
    FunctionKeys(TFormPrincipal &w, TDM_NEW &dm) : w_(w), dm_(dm) {}

    bool key(const QKeyEvent &event);

private:
    void escape();
    void f1();
    bool f2();
    void f3();
    bool f4();
    void f5();
    void f6();
    void f7();
    void f8();
    void f9();
    void f10();
    void f11();
    void f12();

    void pdvItemCancel();
    void pdvSaleCancel();
    void serialPick();
    void reprint();
    void showPrintDialog();
    void resetAfterPrintDialog();
    void quickClosing();
    void backToItems();
    void focusSale();

    QString empresaValue(const QString &column);

    TFormPrincipal &w_;
    TDM_NEW &dm_;
};

bool FunctionKeys::key(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // The missing items can be noted also while the register is closed.
    if (ctrl && event.key() == Qt::Key_F) {
        openIfInstalled(dialogFactories().FRFaltas, &w_);
        return true;
    }
    if (w_.LabelNomeEmpresa->text() == QLatin1String("CAIXA FECHADO")) return false;
    // A key the hub acts on is consumed, so that the focused field does not
    // also take it (Alt+B would leave a "B" before the next barcode). Esc
    // goes on: the pages' lists and editors close on it too. F2 and F4 act
    // only under some switches and pages; elsewhere they go on to the
    // focused control (F2 opens a grid cell's editor, F4 drops a list down).
    if (alt && event.key() == Qt::Key_F4) return true;
    if (alt && event.key() == Qt::Key_B) {
        w_.Buscar_Peso();
        return true;
    }
    if (ctrl && event.key() == Qt::Key_G) {
        if (dialogs::messageBox(QStringLiteral("Confirma abertura da gaveta?"), QStringLiteral("Abrir Gaveta"),
                                dialogs::Icon::Question, Button::Yes | Button::No) == Button::Yes)
            w_.TSConfig->AbrirGaveta();
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Escape: escape(); return false;
    case Qt::Key_F1: f1(); return true;
    case Qt::Key_F2: return f2();
    case Qt::Key_F3: f3(); return true;
    case Qt::Key_F4: return f4();
    case Qt::Key_F5: f5(); return true;
    case Qt::Key_F6: f6(); return true;
    case Qt::Key_F7: f7(); return true;
    case Qt::Key_F8: f8(); return true;
    case Qt::Key_F9: f9(); return true;
    case Qt::Key_F10: f10(); return true;
    case Qt::Key_F11: f11(); return true;
    case Qt::Key_F12: f12(); return true;
    default: return false;
    }
}

void FunctionKeys::escape()
{
    w_.DBGridCliente->hide();
    vAcaoSenha = QStringLiteral("CANCELAR_DAV");
    if (vAguardandoSenha == QLatin1String("S")) {
        endProgram(w_);
        return;
    }
    if (w_.isTabVisible(w_.TabSheetPesqProd)) {
        w_.setTabVisible(w_.TabSheetPesqProd, false);
        w_.showPage(w_.TabSheetItens);
        focusOrderGrid(w_);
        return;
    }
    ClosingPage &fecha = *w_.TabSheetFecha;
    if (vTela == QLatin1String("DAV_ABERTA") && isPdv()) {
        w_.setTabVisible(w_.TSDavAberto, false);
        w_.showPage(w_.TSPDV);
        focusBarcode(w_);
    } else if (vTela == QLatin1String("CONTREC")) {
        w_.showPage(&fecha);
        fecha.EditCodVendedor->setText(vCodFunc);
        fecha.EditNomeVendedor->setText(vNomeFunc);
        fecha.ButtonConcluir->setEnabled(true);
        w_.TabSheetContaRec->StringGridContaRec->cells().clearCells(1);
    } else if (vTela == QLatin1String("LUCRATIV")) {
        w_.setTabVisible(w_.TSLucratic, false);
        w_.showPage(w_.TabSheetItens);
        hideTabs(w_, {&fecha, w_.TSCheque});
        fecha.ButtonConcluir->setEnabled(true);
        focusOrderGrid(w_);
    } else if (w_.PageControl->currentWidget() == &fecha || w_.PageControl->currentWidget() == w_.TSCheque) {
        backToItems();
    }
}

void FunctionKeys::backToItems()
{
    if (dialogs::messageBox(QStringLiteral("Deseja voltar a tela dos itens?"), kAviso, dialogs::Icon::Question,
                            Button::Yes | Button::No) != Button::Yes)
        return;
    if (isPedido()) {
        w_.showPage(w_.TabSheetItens);
        w_.LabelGeralVlrTotal->setText(kZero);
        focusOrderGrid(w_);
    } else if (isPdv()) {
        w_.showPage(w_.TSPDV);
        focusBarcode(w_);
    }
    hideTabs(w_, {w_.TabSheetFecha, w_.TSCheque});
    w_.TabSheetFecha->ButtonConcluir->setEnabled(true);
    emptyTermGrids(w_);
}

void FunctionKeys::f1()
{
    if (w_.TabSheetItens->LabelNItens->text() != QLatin1String("0") && davAbertaConfirmed()) return;
    vModoMenu = QStringLiteral("MENU");
    if (vCodFunc.isEmpty()) return;
    // The menu is where the withdrawal the indicator asks for is made.
    w_.IMG_Limite->hide();
    openIfInstalled(dialogFactories().FrMenu, &w_);
    focusSale();
}

// After the menu the next code goes where the sale takes it: a cell editor
// open when the key came closed with the window's focus, which would
// otherwise land on a field of the header.
void FunctionKeys::focusSale()
{
    if (w_.PageControl->currentWidget() == w_.TabSheetItens) focusOrderGrid(w_);
    else if (w_.PageControl->currentWidget() == w_.TSPDV) focusBarcode(w_);
}

bool FunctionKeys::f2()
{
    const bool situacao = dm_.VerParamConfTela(QStringLiteral("HB_MEN_LELE")) == QLatin1String("NAO");
    if (situacao) openIfInstalled(dialogFactories().FRSituacaoCLiente, &w_);
    if (isPdv()) w_.TSConfig->AbrirGaveta();
    return situacao || isPdv();
}

void FunctionKeys::f3()
{
    if (isPedido()) {
        if (!dm_.switchOn(QStringLiteral("DAV_SUPERMEC")))
            startCalculadora();
        else if (dm_.switchOn(QStringLiteral("ABRIR_GAVERA_GUI")))
            w_.TSConfig->AbrirGaveta();
    } else if (isPdv()) {
        hideTabs(w_, {w_.TabSheetItens, w_.TSPDV});
        w_.showPage(w_.TSPesqProdPDV);
        w_.openPdvProductSearch();
    }
}

bool FunctionKeys::f4()
{
    if (isPdv()) {
        startCalculadora();
        return true;
    }
    if (!isPedido()) return false;
    if (dm_.VerParamConfTela(QStringLiteral("THAB_CART_FIDEL")) == kSim) {
        openIfInstalled(dialogFactories().FRCartaoFidelidade, &w_);
        return true;
    }
    if (w_.PageControl->currentWidget() != w_.TabSheetItens) return false;
    w_.setTabVisible(w_.TabSheetItens, false);
    w_.LBMSN_Senha->setText(QStringLiteral("Apuração Custo"));
    w_.showPasswordPanel();
    return true;
}

void FunctionKeys::f5()
{
    if (dm_.VerParamConfTela(QStringLiteral("DES_AC_DAV")) == kSim) return;
    try {
        startAcerto();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void FunctionKeys::f6()
{
    if (isPedido()) w_.showOpenDavs();
    if (isPdv()) pdvItemCancel();
}

void FunctionKeys::pdvItemCancel()
{
    if (!itemCancelAuthorised(dm_)) return;
    // A cancelled box reads as an empty answer, which is no item number.
    const std::optional<QString> item = dialogs::inputQuery({}, QStringLiteral("Informe n. do item"));
    w_.DeletaLinhaPDV(text::StrToInt(item.value_or(QString())));
}

void FunctionKeys::f7()
{
    if (isPdv()) {
        pdvSaleCancel();
        return;
    }
    if (!isPedido()) return;
    if (vHabilComanda == kSim) {
        w_.Buscar_Peso();
    } else if (w_.PageControl->currentWidget() == w_.TabSheetItens) {
        w_.setTabVisible(w_.TabSheetItens, false);
        w_.showPage(w_.TabSheetPesqProd);
        w_.openProductSearch();
    }
}

void FunctionKeys::pdvSaleCancel()
{
    if (dialogs::messageDlg(QStringLiteral("Confirma da DAV?"), DlgType::Information, Button::Yes | Button::No) !=
        Button::Yes)
        return;
    if (!itemCancelAuthorised(dm_)) return;
    TextGrid &grid = w_.TSPDV->SG_PDV->cells();
    grid.clearCells();
    grid.setRowCount(1);
    vItemPDV = 0;
    setTotals(w_, kZero);
    zeroCounts(w_);
    w_.Limpar_Variaveis();
}

void FunctionKeys::f8()
{
    if (dialogs::messageDlg(QStringLiteral("Sair da DAV?"), DlgType::Confirmation, Button::Yes | Button::No) !=
        Button::Yes)
        return;
    if (!w_.isTabVisible(w_.TabSheetItens)) {
        endProgram(w_);
        return;
    }
    w_.LBMSN_Senha->clear();
    vAcaoSenha = QStringLiteral("SAIR_DAV");
    if (vAguardandoSenha == QLatin1String("S") ||
        empresaValue(QStringLiteral("DIGITARSENHAFUNCTVENDA")) == QLatin1String("NAO")) {
        endProgram(w_);
        return;
    }
    // The user's own password ends the program (the entry password panel).
    w_.PageControl->setEnabled(false);
    w_.showPasswordPanel();
}

void FunctionKeys::f9()
{
    if (dm_.switchOn(QStringLiteral("NSERIE_PRODUTO"))) {
        serialPick();
        return;
    }
    if (vHabilComanda != kSim) return;
    const QString tipoComanda = empresaValue(QStringLiteral("TIPO_COMANDA"));
    if (tipoComanda.isEmpty() || tipoComanda == QLatin1String("SORVETERIA")) openIfInstalled(dialogFactories().FrComanda, &w_);
    if (tipoComanda != QLatin1String("SISTEMA WINDOWS") && tipoComanda != QLatin1String("APP ANDROIDE")) return;
    hideTabs(w_, {w_.TabSheetItens, w_.TabSheetFecha, w_.TabSheetContaRec, w_.TabSheetPesqProd, w_.TSDavAberto,
                  w_.TSCheque, w_.TSLucratic, w_.TSConfig, w_.TSIMPMEMO, w_.TSPDV});
    w_.showPage(w_.TSComanda);
    w_.loadOpenOrderPads();
}

void FunctionKeys::serialPick()
{
    StringGrid &grid = *w_.TabSheetItens->StringGridItem;
    const int row = grid.currentRow();
    vTipoSupriSang = QStringLiteral("NSERIE");
    vCodigoProduto = grid.cells().cell(0, row);
    const QString descricao = grid.cells().cell(1, row);
    if (!vCodigoProduto.isEmpty()) {
        openIfInstalled(dialogFactories().FrSupri_Sang, &w_);
        if (!vNumSerie.isEmpty()) grid.cells().setCell(1, row, descricao + QStringLiteral(" NSERIE=") + vNumSerie);
    }
    grid.setCurrentCell(row, 2);
    grid.setFocus();
}

void FunctionKeys::f10()
{
    if (isPedido()) {
        reprint();
        return;
    }
    if (!isPdv()) return;
    if (vItemPDV == 0) {
        warn(QStringLiteral("Não exite itens nesta venda ainda!"));
        return;
    }
    StringGrid &grid = *w_.TSPDV->SG_PDV;
    if (grid.currentIndex().isValid()) grid.cells().setCell(grid.currentColumn(), grid.currentRow(), {});
    // The totals follow the emptied cell before the closing takes them.
    const QString total = money2(w_.BuscaValorTotal(QStringLiteral("PDV")));
    w_.TabSheetItens->LabelTotalGeral->setText(total);
    w_.TabSheetItens->LabelTotalVista->setText(money2(w_.BuscaValorTotalAVista(QStringLiteral("PDV"))));
    w_.LabelGeralVlrTotal->setText(total);
    ClosingPage &fecha = *w_.TabSheetFecha;
    fecha.EditCodVendedor->setText(vCodFunc);
    fecha.EditNomeVendedor->setText(vNomeFunc);
    w_.Status({});
    hideTabs(w_, {w_.TabSheetItens, w_.TSPDV});
    w_.showPage(&fecha);
    fecha.EditCliNome->setFocus();
}

// The reprint of the DAV saved last on this workstation (layout "PEDIDO"):
// the print dialog or the report program, as the settings choose.
void FunctionKeys::reprint()
{
    if (w_.TabSheetItens->LabelNItens->text() != QLatin1String("0") && davAbertaConfirmed()) return;
    readCompImpGrafico();
    vNumDAV = readNdav();
    const bool throughPrintDialog = dm_.VerParamConfTela(QStringLiteral("T_IMP_DAV_RV")) != kSim;
    if (dm_.switchOn(QStringLiteral("DAV_SUPERMEC"))) {
        if (shared::existeMultiEmp()) vNumDAV = 0;
        if (!throughPrintDialog) {
            startReportProgram();
            if (w_.limpar_Telas_Posicionar()) {
                runDavBat();
                runDavBat();
                return;
            }
        } else {
            showPrintDialog();
        }
        resetAfterPrintDialog();
    } else if (vCompImpGrafico != kSim) {
        if (throughPrintDialog) {
            showPrintDialog();
            resetAfterPrintDialog();
            return;
        }
        if (shared::existeMultiEmp()) vNumDAV = 0;
        startReportProgram();
        if (w_.limpar_Telas_Posicionar()) runDavBat();
    } else {
        startReportProgram();
        if (w_.limpar_Telas_Posicionar()) runDavBat();
    }
}

void FunctionKeys::showPrintDialog()
{
    try {
        openIfInstalled(dialogFactories().FrImprimir, &w_);
    } catch (...) {
        runDavBat();
        throw;
    }
}

void FunctionKeys::resetAfterPrintDialog()
{
    runDavBat();
    setTotals(w_, kZero);
    zeroCounts(w_);
    vOperacao.clear();
    w_.Limpar_Variaveis();
    dm_.SETAR_GENERATOR_();
    w_.AbrirConfiguracao();
}

void FunctionKeys::f11()
{
    if (!w_.PanelSenha->isHidden()) return;
    if (!dm_.switchOn(QStringLiteral("DAV_SUPERMEC")) && !isPdv() && !dm_.switchOn(QStringLiteral("HAB_F11_DAV")))
        return;
    quickClosing();
}

void FunctionKeys::quickClosing()
{
    if (vItemPDV == 0 && isPdv()) {
        warn(QStringLiteral("Sem itens nesta venda!,  VERIFIQUE"));
        return;
    }
    ClosingPage &fecha = *w_.TabSheetFecha;
    fecha.EDCodCliente->setText(QStringLiteral("1"));
    fecha.EditCliNome->setText(QStringLiteral("CONSUMIDOR FINAL"));
    fecha.EditCliCpf->clear();
    fecha.EditNomeVendedor->setText(vNomeFunc);
    fecha.EditCodVendedor->setText(vCodFunc);
    w_.CODIGO_CLIENTE = QStringLiteral("1");
    const bool orcamento = vOperacao == QStringLiteral("Orçamento");
    fecha.EditOperacao->setText(orcamento ? QStringLiteral("O") : QStringLiteral("V"));
    fecha.LabelOperacao->setText(orcamento ? QStringLiteral("Orçamento") : QStringLiteral("VENDA"));
    vStatusDAV = orcamento ? QStringLiteral("ABERTO") : QStringLiteral("FECHADO");
    fecha.LBOperacao->setText(fecha.LabelOperacao->text());
    w_.ButtonConcluirClick();
}

void FunctionKeys::f12()
{
    const QLabel *count = isPdv() ? w_.TSPDV->LabelItens : w_.TabSheetItens->LabelNItens;
    if (text::StrToIntDef(count->text(), 0) >= 1 && davAbertaConfirmed()) return;
    if (w_.TabSheetItens->LabelNItens->text() != QLatin1String("0")) {
        dialogs::messageDlg(QStringLiteral("Esta função só é permitida no inicio da DAV"), DlgType::Information,
                            Button::Ok);
        return;
    }
    vModoMenu = QStringLiteral("FPGTO");
    openIfInstalled(dialogFactories().FrMenu, &w_);
    focusSale();
    w_.Label98->setText(vOperacao);
    w_.setWindowTitle(w_.tituloComUsuario() + QStringLiteral("  [ ") + vOperacao + QStringLiteral(" ]"));
}

QString FunctionKeys::empresaValue(const QString &column)
{
    const auto row = dm_.empresa(column);
    return row ? row->value(0).asString() : QString();
}

}  // namespace

bool TFormPrincipal::FormKeyDown(QKeyEvent *event) { return FunctionKeys(*this, dm_).key(*event); }

bool TFormPrincipal::limpar_Telas_Posicionar()
{
    if (endsAfterEachDav(dm_)) {
        endProgram(*this);
        return true;
    }
    clearSaleOnScreenValues();
    if (isPedido()) {
        TabSheetItens->StringGridItem->cells().clearCells();
        TabSheetItens->StringGridItem->cells().setRowCount(1);
    } else if (isPdv()) {
        TSPDV->SG_PDV->cells().clearCells();
    }
    TSPDV->SG_PDV->cells().setRowCount(1);
    emptyTermGrids(*this);

    CODIGO_CLIENTE = QStringLiteral("0");
    LabelUltDav->clear();
    ClosingPage &fecha = *TabSheetFecha;
    fecha.EditEntregar->setText(QStringLiteral("N"));
    for (QLineEdit *field :
         {TSPDV->EDCodBarra, fecha.EditCliNome, fecha.EDCodCliente, fecha.EditCliCpf, fecha.EditOperacao,
          fecha.EditAcresDescPorcent, fecha.EditAcrescDescValor, fecha.EDSenhaCaixa, EditSenhaEntrada,
          fecha.EditSenhaVendedor, fecha.EditCodCaixa, fecha.EditNomeVendedor, fecha.EditNomeCaixa, fecha.EditComissao,
          fecha.EditObs1, fecha.EditObs2, fecha.EditNLote, fecha.EditCliSituacao, fecha.EDPerfil, fecha.EDCupomDesc,
          EDCLIENTE, EDCodcli})
        field->clear();
    // A customer taken from the header's list locks the closing tab's name, a
    // coupon the discount fields; the next sale types its own. A coupon key
    // left in place would be stored and marked again with the next DAV.
    for (QLineEdit *field :
         {fecha.EditCliNome, fecha.EditAcresDesc, fecha.EditAcresDescPorcent, fecha.EditAcrescDescValor})
        field->setEnabled(true);
    setTotals(*this, kZero);
    zeroCounts(*this);
    Status({});

    Limpar_Variaveis();
    vOperacao.clear();
    if (!vCodUsuario.isEmpty()) {
        fecha.EditCodVendedor->setText(vCodUsuario);
        fecha.EditNomeVendedor->setText(vNomeUsuario);
        vCodFunc = vCodUsuario;
    }
    setWindowTitle(tituloComUsuario());

    PageControl->setCurrentWidget(TabSheetItens);
    hideTabs(*this, {TabSheetFecha, TabSheetContaRec, TSCheque, TabSheetItens, TSPDV});
    if (isPedido()) {
        showPage(TabSheetItens);
        focusOrderGrid(*this);
    } else if (isPdv()) {
        showPage(TSPDV);
        focusBarcode(*this);
    }
    return false;
}

void TFormPrincipal::Limpar_Variaveis()
{
    clearSaleWorkingValues();
    TabSheetFecha->EditObs1->clear();
    TabSheetFecha->EditObs2->clear();
    Label98->clear();
    reloadCompanySaleValues(dm_);
    if (vUsarIndiceFinanceiro == kSim) {
        TabSheetFecha->LabelUsarIndice->show();
        TabSheetFecha->ComboBoxUsarIndice->show();
        TabSheetFecha->ComboBoxUsarIndice->setCurrentText(kSim);
    }
    if (vTrabDescDav == QLatin1String("NAO")) TabSheetItens->LabelTitDesconto->setEnabled(false);
}

void TFormPrincipal::Status(const QString &Texto) { shared::Status(Texto); }

}  // namespace dav
