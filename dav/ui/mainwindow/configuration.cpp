// The main window's start, its layouts and the configuration load: the
// connection check, the CONFTELA switches, EMPRESA columns and TAB_AUXILIAR
// values turned into the arrangement of the window and the process-wide
// values, the clock synchronisation, and the page of the layout.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/texts.h"
#include "dav/core/startup/configuracao.h"
#include "dav/core/startup/dailysync.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/utils.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <initializer_list>

namespace dav {

namespace {

// The order grid's panel: the whole height of "Produtos", or below the item
// panel in the "CAB" layout.
const QRect kGridPanelItens(0, 0, 700, 547);
const QRect kGridPanelCab(0, 26, 700, 521);

void setWidgetsVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets) widget->setVisible(visible);
}

void setTopAndHeight(QWidget *widget, int top, int height)
{
    widget->setGeometry(widget->x(), top, widget->width(), height);
}

void setHeight(QWidget *widget, int height) { widget->resize(widget->width(), height); }

void setCashierFieldsVisible(ClosingPage &fecha, bool visible)
{
    setWidgetsVisible({fecha.LabelCaixa, fecha.EditCodCaixa, fecha.EditNomeCaixa, fecha.Label156, fecha.EDSenhaCaixa},
                      visible);
}

void setWholesalePriceVisible(ItemsPage &itens) { setWidgetsVisible({itens.LabelPVAtacado, itens.DBTextPNF}, true); }

void setCouponVisible(ClosingPage &fecha) { setWidgetsVisible({fecha.LBCupomDesc, fecha.EDCupomDesc}, true); }

// The company's first settings; false when the date lock ends the program.
bool loadCompanyFirst(TFormPrincipal &w, TDM_NEW &dm)
{
    try {
        const CompanyFirstRead company = readCompanyFirst(dm);
        applyCompanyFirst(company);
        if (vUsarIndiceFinanceiro == kSim) {
            ClosingPage &fecha = *w.TabSheetFecha;
            setWidgetsVisible({fecha.LabelOP, fecha.EDOP, fecha.LabelUsarIndice, fecha.ComboBoxUsarIndice,
                               fecha.LabelQtdePgto, fecha.EDQtdePgto, fecha.LabelTotalPrazo, fecha.LBTotalPrazo},
                              true);
            fecha.ComboBoxUsarIndice->setCurrentText(kSim);
        }
        if (vTrabDescDav == QLatin1String("NAO")) w.TabSheetItens->LabelTitDesconto->setEnabled(false);
        if (dm.switchOn(QStringLiteral("HB_TAB_DESC")) || dm.switchOn(QStringLiteral("HABVI_DAV_CL"))) {
            vDescontoClienteAtivo = QStringLiteral("S");
            setWidgetsVisible({w.LBCliente, w.EDCodcli, w.EDCLIENTE, w.TabSheetItens->DBGrid3}, true);
        }
        if (const auto warning = dateLockWarning(company, wallclock::today())) {
            shared::ui::warningBox(*warning);
            requestEnd(1);
            return false;
        }
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    return true;
}

void arrangeCashierFields(TFormPrincipal &w, TDM_NEW &dm)
{
    ClosingPage &fecha = *w.TabSheetFecha;
    if (dm.VerParamConfTela(QStringLiteral("T_FECH_DAV_CAIXA")) == QLatin1String("NAO")) {
        vFechaDAVCaixa.clear();
        setCashierFieldsVisible(fecha, false);
        return;
    }
    vFechaDAVCaixa = kSim;
    const bool cashier = vCargoFunc == QLatin1String("CAIXA") || vCargoFunc == QLatin1String("GERENTE");
    setCashierFieldsVisible(fecha, cashier);
    if (!cashier) return;
    // The cashier closes the DAV as the seller who took it: its fields are locked.
    const bool locked = dm.switchOn(QStringLiteral("FECHA_CX_FUNC"));
    for (QLineEdit *seller : {fecha.EditCodVendedor, fecha.EditNomeVendedor}) {
        seller->setEnabled(!locked);
        QPalette colours = seller->palette();
        colours.setColor(QPalette::Base, locked ? w.palette().color(QPalette::Window) : QColor(Qt::white));
        seller->setPalette(colours);
    }
}

void arrangeSupermarket(TFormPrincipal &w, TDM_NEW &dm)
{
    ItemsPage &itens = *w.TabSheetItens;
    if (isSupermarket(dm)) {
        itens.LabelAtalhoF11->show();
        setWidgetsVisible({itens.PanelSimilares, itens.PanelDetalhes, itens.LabelAtalhoF4}, false);
        itens.LabelAtalhoF3->setText(QStringLiteral("F3 - Abri Gaveta"));
        setCashierFieldsVisible(*w.TabSheetFecha, false);
    } else {
        itens.LabelAtalhoF11->hide();
    }
    if (dm.switchOn(QStringLiteral("NSERIE_PRODUTO"))) {
        itens.LabelTitNSerie->show();
        itens.LabelAtalhoF9->setText(QStringLiteral("F9 - Buscar Série"));
    } else {
        itens.LabelTitNSerie->hide();
    }
    setWidgetsVisible({itens.LabelEstoque, itens.DBTextEstoque}, dm.switchOn(QStringLiteral("VIS_EST_DAV")));
    if (dm.VerParamConfTela(QStringLiteral("THAB_CART_FIDEL")) == QLatin1String("NAO")) {
        itens.LabelAtalhoF4->setText(QStringLiteral("F4 - Calcular custo (%)"));
        itens.LabelAtalhoF4->show();
    }
    vItemPDV = 1;
}

void arrangeProdutos(ItemsPage &itens, TDM_NEW &dm)
{
    const bool details = !itens.PanelDetalhes->isHidden();
    const bool similares = dm.VerParamConfTela(QStringLiteral("DESA_SIMILAR")) == QLatin1String("NAO");
    if (vLayoutDAV == QLatin1String("CAB")) {
        // The item panel takes the top; the grid keeps the height it is given.
        itens.PanelItens->show();
        itens.PanelGrid->setGeometry(kGridPanelCab);
        itens.GroupBoxAtalhos->move(itens.GroupBoxAtalhos->x(), 0);
        if (details) {
            similares ? setTopAndHeight(itens.Panel17, 229, 318) : setTopAndHeight(itens.Panel17, 314, 233);
            // Moved down by the item panel, the grid would reach into the
            // details and the similar products below it.
            itens.endGridPanelAt(itens.PanelDetalhes->y());
        } else {
            setHeight(itens.Panel17, 100);
            itens.setGridHeight(325);
        }
        return;
    }
    itens.PanelGrid->setGeometry(kGridPanelItens);
    itens.PanelItens->hide();
    if (!details) {
        setHeight(itens.Panel17, 100);
        itens.setGridHeight(325);
    } else if (similares) {
        setTopAndHeight(itens.Panel17, 231, 316);
    } else {
        setTopAndHeight(itens.Panel17, 314, 233);
        itens.LabelAtalhoF11->show();
        setWidgetsVisible({itens.PanelSimilares, itens.LabelAtalhoF4}, false);
        setTopAndHeight(itens.PanelDetalhes, 26, 63);
    }
}

}  // namespace

void TFormPrincipal::FormShow()
{
    if (!dm_.Conectado()) {
        dialogs::messageDlg(kSemConexao + QStringLiteral("\n\n") + vConexao, dialogs::DlgType::Error,
                            dialogs::Button::Ok);
        requestEnd(1);
        return;
    }
    if (!vParamSenha.isEmpty()) EditSenhaEntrada->setText(vParamSenha.toUpper());
    vVersao = versaoFromDigits(shared::VersaoArquivo(QCoreApplication::applicationFilePath()));
    dm_.Status(QStringLiteral("Aguarde, carregando configurações..."));
    AbrirConfiguracao();
    if (endRequested()) return;

    const QString sincronizar = dm_.VerParamConfTela(QStringLiteral("DAV_DEST_SINCDT"));
    if (sincronizar.isEmpty() || sincronizar == QLatin1String("NAO")) SincronizarDataHora(horaServidor);
    if (dm_.switchOn(QStringLiteral("CUPOM_DESCONTO"))) setCouponVisible(*TabSheetFecha);

    vTentativasConexao = 1;
    PageControl->setEnabled(false);
    LBMSN_Senha->clear();
    if (dm_.switchOn(QStringLiteral("HB_MEN_LELE"))) TabSheetItens->LabelAtalhoF2->hide();
    setWindowTitle(tituloComUsuario());
    vPrecoLiberado = QStringLiteral("N");

    showPasswordPanel();
    if (vModeloDAV != QLatin1String("PDV")) PanelSenha->move(405, 260);

    QCoreApplication::processEvents();
    dm_.Status({});
    vIPMaquina = dm_.retornaIP();
    vNomeMaquina = dm_.GetComputer_Name();
    vCNPJEmpresa = readCompanySettings(dm_).cpfCgc;
}

void TFormPrincipal::AbrirConfiguracao()
{
    ItemsPage &itens = *TabSheetItens;
    ClosingPage &fecha = *TabSheetFecha;
    setWidgetsVisible({itens.Label144, itens.DBText25}, false);
    for (QWidget *page : std::initializer_list<QWidget *>{TSIMPMEMO, TSConfig, TSLucratic, TSComanda, TSPesqProdPDV})
        setTabVisible(page, false);

    migrateSupervisorPasswords(dm_);

    vChamadaBalanca = 0;
    if (dm_.switchOn(QStringLiteral("HABIL_COMANDA"))) {
        vHabilComanda = kSim;
        itens.LabelAtalhoF7->setText(QStringLiteral("F7 - Buscar Peso"));
    }
    if (dm_.switchOn(QStringLiteral("T_PROD_PV_ATAC"))) setWholesalePriceVisible(itens);
    if (dm_.switchOn(QStringLiteral("DAV_FALTAS"))) setWholesalePriceVisible(itens);

    resynchronizeDay(dm_);

    vIdLiberacao = 0;
    MKData->setText(text::DateToStr(wallclock::today()));

    if (checkVersionRow(dm_, shared::SoNumeros(vVersao)) != VersionRow::Same)
        setWindowTitle(kTituloDAV + QStringLiteral(" - ") + vVersao);

    vAguardandoSenha = QStringLiteral("S");
    vDAVAberto.clear();

    if (!loadCompanyFirst(*this, dm_)) return;

    InconsistenciaBanco(dm_);

    setWidgetsVisible({fecha.LabelEntregador, fecha.EDCodProfiss, fecha.EDNomeProfiss},
                      dm_.switchOn(QStringLiteral("HABI_PROF_DAV")));
    arrangeCashierFields(*this, dm_);
    setWidgetsVisible({fecha.LabelNLote, fecha.EditNLote}, dm_.switchOn(QStringLiteral("T_ROMANEIO_LOTE")));

    const CompanySettings company = readCompanySettings(dm_);
    if (company.tipoComissao == QLatin1String("DAV"))
        setWidgetsVisible({fecha.LabelComissao, fecha.LabelComissaoPerc, fecha.EditComissao}, true);

    LabelDataAtual->setText(QStringLiteral("Data: "));
    const bool multiEmpresa = dm_.switchOn(QStringLiteral("MULTEMP_DB"));
    if (!multiEmpresa) LabelNomeEmpresa->setText(company.nomeFantasia);
    applyCompanySettings(company, multiEmpresa);

    LabelUltDav->setText(QStringLiteral("Número DAV: ") + QString::number(vNumDAV));
    TSPDV->lbNCaixa->setText(confNumeroCaixa(vCNPJEmpresa));
    if (vModeloDAV == QLatin1String("PEDIDO") && dm_.switchOn(QStringLiteral("CUPOM_DESCONTO")))
        setCouponVisible(fecha);
    if (company.digitarSenhaFunc == QLatin1String("NAO"))
        setWidgetsVisible({fecha.Label44, fecha.EditSenhaVendedor}, false);

    const bool semPrecoAVista = dm_.VerParamConfTela(QStringLiteral("T_DAV_PVAVISTA")) == QLatin1String("NAO");
    MontarGrid(semPrecoAVista ? 1 : 0);
    if (semPrecoAVista) {
        setWidgetsVisible({itens.LabelTitTotalVista, itens.LabelTotalVista, itens.GroupBox3}, false);
    } else {
        setWidgetsVisible({itens.LabelTitTotalVista, itens.LabelTotalVista}, true);
    }
    if (dm_.switchOn(QStringLiteral("DES_AC_DAV"))) itens.LabelAtalhoF5->hide();
    setWidgetsVisible({itens.Panel11, itens.GroupBoxPgtoVista}, dm_.switchOn(QStringLiteral("VIS_DESC_DAV")));
    // Every coupon type prints cash receipts and opens the drawer on the
    // receipt printer, so its settings are loaded whatever the type.
    TSConfig->Configurar_IMPNF_CREATE();

    Posicionar_Tela_Principal();
    for (QWidget *page : std::initializer_list<QWidget *>{TabSheetFecha, TabSheetContaRec, TSCheque,
                                                           TabSheetPesqProd, TSDavAberto})
        setTabVisible(page, false);

    arrangeSupermarket(*this, dm_);
    arrangeProdutos(itens, dm_);
}

QString TFormPrincipal::Posicionar_Tela_Principal()
{
    if (vModeloDAV == QLatin1String("PDV")) {
        setTabVisible(TabSheetItens, false);
        showPage(TSPDV);
        setWindowState(windowState() | Qt::WindowMaximized);
        const QStringList heading{{}, QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                                  QStringLiteral("Vr. Unit"), QStringLiteral("Vr. Total")};
        TextGrid &titles = TSPDV->SGCAB->cells();
        for (int column = 0; column < heading.size(); ++column) titles.setCell(column, 0, heading[column]);
        return QStringLiteral("PDV");
    }
    setTabVisible(TSPDV, false);
    showPage(TabSheetItens);
    TabSheetItens->StringGridItem->setFocus();
    return QStringLiteral("PEDIDO");
}

void TFormPrincipal::Timer1Timer() { Label109->setText(text::TimeToStr(wallclock::currentTime())); }

}  // namespace dav
