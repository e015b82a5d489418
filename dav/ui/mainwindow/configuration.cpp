// The configuration load of the main window: CONFTELA switches, EMPRESA
// columns and TAB_AUXILIAR values turned into the arrangement of the
// window and the process-wide values.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "dav/core/startup/configuracao.h"
#include "dav/core/startup/dailysync.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "shared/utils.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace dav {

namespace {

const QString kSim = QStringLiteral("SIM");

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

}  // namespace

bool TFormPrincipal::switchOn(const QString &sigla) { return dm_.VerParamConfTela(sigla) == kSim; }

void TFormPrincipal::AbrirConfiguracao()
{
    setWidgetsVisible({Label144, DBText25}, false);
    for (QWidget *page : {TSIMPMEMO, TSConfig, TSLucratic, TSComanda, TSPesqProdPDV}) setTabVisible(page, false);

    migrateSupervisorPasswords(dm_);

    vChamadaBalanca = 0;
    if (switchOn(QStringLiteral("HABIL_COMANDA"))) {
        vHabilComanda = kSim;
        LabelAtalhoF7->setText(QStringLiteral("F7 - Buscar Peso"));
    }
    if (switchOn(QStringLiteral("T_PROD_PV_ATAC"))) setWholesalePriceVisible();
    if (switchOn(QStringLiteral("DAV_FALTAS"))) setWholesalePriceVisible();

    resynchronizeDay(dm_);

    vIdLiberacao = 0;
    MKData->setText(text::DateToStr(wallclock::today()));

    if (checkVersionRow(dm_, shared::SoNumeros(vVersao)) != VersionRow::Same)
        setWindowTitle(kTituloDAV + QStringLiteral(" - ") + vVersao);

    vAguardandoSenha = QStringLiteral("S");
    vDAVAberto.clear();

    if (!loadCompanyFirst()) return;

    InconsistenciaBanco(dm_);

    setWidgetsVisible({LabelEntregador, EDCodProfiss, EDNomeProfiss}, switchOn(QStringLiteral("HABI_PROF_DAV")));
    arrangeCashierFields();
    setWidgetsVisible({LabelNLote, EditNLote}, switchOn(QStringLiteral("T_ROMANEIO_LOTE")));

    const CompanySettings company = readCompanySettings(dm_);
    if (company.tipoComissao == QLatin1String("DAV")) setWidgetsVisible({LabelComissao, LabelComissaoPerc, EditComissao}, true);

    LabelDataAtual->setText(QStringLiteral("Data: "));
    const bool multiEmpresa = switchOn(QStringLiteral("MULTEMP_DB"));
    if (!multiEmpresa) LabelNomeEmpresa->setText(company.nomeFantasia);
    applyCompanySettings(company, multiEmpresa);

    LabelUltDav->setText(QStringLiteral("Número DAV: ") + QString::number(vNumDAV));
    lbNCaixa->setText(confNumeroCaixa(vCNPJEmpresa));
    if (vModeloDAV == QLatin1String("PEDIDO") && switchOn(QStringLiteral("CUPOM_DESCONTO"))) setCouponVisible();
    if (company.digitarSenhaFunc == QLatin1String("NAO")) setWidgetsVisible({Label44, EditSenhaVendedor}, false);

    // The product search grid follows T_DAV_PVAVISTA too, once that page exists.
    if (dm_.VerParamConfTela(QStringLiteral("T_DAV_PVAVISTA")) == QLatin1String("NAO")) {
        setWidgetsVisible({LabelTitTotalVista, LabelTotalVista, GroupBox3}, false);
    } else {
        setWidgetsVisible({LabelTitTotalVista, LabelTotalVista}, true);
    }
    if (switchOn(QStringLiteral("DES_AC_DAV"))) LabelAtalhoF5->hide();
    setWidgetsVisible({Panel11, GroupBoxPgtoVista}, switchOn(QStringLiteral("VIS_DESC_DAV")));
    if (company.tipoCupom == QLatin1String("8 - Autenticadora")) configTab->Configurar_IMPNF_CREATE();

    Posicionar_Tela_Principal();
    for (QWidget *page : {TabSheetFecha, TabSheetContaRec, TSCheque, TabSheetPesqProd, TSDavAberto})
        setTabVisible(page, false);

    arrangeSupermarket();
    arrangeProdutos();
}

bool TFormPrincipal::loadCompanyFirst()
{
    try {
        const CompanyFirstRead company = readCompanyFirst(dm_);
        applyCompanyFirst(company);
        if (vUsarIndiceFinanceiro == kSim) {
            setWidgetsVisible({LabelOP, EDOP, LabelUsarIndice, ComboBoxUsarIndice, LabelQtdePgto, EDQtdePgto, LabelTotalPrazo,
                        LBTotalPrazo},
                       true);
            ComboBoxUsarIndice->setCurrentText(kSim);
        }
        if (vTrabDescDav == QLatin1String("NAO")) LabelTitDesconto->setEnabled(false);
        if (switchOn(QStringLiteral("HB_TAB_DESC")) || switchOn(QStringLiteral("HABVI_DAV_CL"))) {
            vDescontoClienteAtivo = QStringLiteral("S");
            setWidgetsVisible({LBCliente, EDCodcli, EDCLIENTE, DBGrid3}, true);
        }
        if (const auto warning = dateLockWarning(company, wallclock::today())) {
            dialogs::messageBox(*warning, QStringLiteral("::: Aviso :::"), dialogs::Icon::Warning);
            tbSetCapsLock(false);
            requestEnd(1);
            return false;
        }
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    return true;
}

void TFormPrincipal::setCashierFieldsVisible(bool visible)
{
    setWidgetsVisible({LabelCaixa, EditCodCaixa, EditNomeCaixa, Label156, EDSenhaCaixa}, visible);
}

void TFormPrincipal::arrangeCashierFields()
{
    if (dm_.VerParamConfTela(QStringLiteral("T_FECH_DAV_CAIXA")) == QLatin1String("NAO")) {
        vFechaDAVCaixa.clear();
        setCashierFieldsVisible(false);
        return;
    }
    vFechaDAVCaixa = kSim;
    const bool cashier = vCargoFunc == QLatin1String("CAIXA") || vCargoFunc == QLatin1String("GERENTE");
    setCashierFieldsVisible(cashier);
    if (!cashier) return;
    // The cashier closes the DAV as the seller who took it: its fields are locked.
    const bool locked = switchOn(QStringLiteral("FECHA_CX_FUNC"));
    for (QLineEdit *seller : {EditCodVendedor, EditNomeVendedor}) {
        seller->setEnabled(!locked);
        QPalette colours = seller->palette();
        colours.setColor(QPalette::Base, locked ? palette().color(QPalette::Window) : QColor(Qt::white));
        seller->setPalette(colours);
    }
}

void TFormPrincipal::setWholesalePriceVisible() { setWidgetsVisible({LabelPVAtacado, DBTextPNF}, true); }

void TFormPrincipal::setCouponVisible() { setWidgetsVisible({LBCupomDesc, EDCupomDesc}, true); }

void TFormPrincipal::arrangeSupermarket()
{
    if (isSupermarket(dm_)) {
        LabelAtalhoF11->show();
        setWidgetsVisible({PanelSimilares, PanelDetalhes, LabelAtalhoF4}, false);
        LabelAtalhoF3->setText(QStringLiteral("F3 - Abri Gaveta"));
        setCashierFieldsVisible(false);
    } else {
        LabelAtalhoF11->hide();
    }
    if (switchOn(QStringLiteral("NSERIE_PRODUTO"))) {
        LabelTitNSerie->show();
        LabelAtalhoF9->setText(QStringLiteral("F9 - Buscar Série"));
    } else {
        LabelTitNSerie->hide();
    }
    setWidgetsVisible({LabelEstoque, DBTextEstoque}, switchOn(QStringLiteral("VIS_EST_DAV")));
    if (dm_.VerParamConfTela(QStringLiteral("THAB_CART_FIDEL")) == QLatin1String("NAO")) {
        LabelAtalhoF4->setText(QStringLiteral("F4 - Calcular custo (%)"));
        LabelAtalhoF4->show();
    }
    vItemPDV = 1;
}

void TFormPrincipal::arrangeProdutos()
{
    const bool details = !PanelDetalhes->isHidden();
    const bool similares = dm_.VerParamConfTela(QStringLiteral("DESA_SIMILAR")) == QLatin1String("NAO");
    if (vLayoutDAV == QLatin1String("CAB")) {
        // The item panel takes the top; the grid keeps the height it is given.
        PanelItens->show();
        PanelGrid->setGeometry(kGridPanelCab);
        GroupBoxAtalhos->move(GroupBoxAtalhos->x(), 0);
        if (details) {
            similares ? setTopAndHeight(Panel17, 229, 318) : setTopAndHeight(Panel17, 314, 233);
        } else {
            setHeight(Panel17, 100);
            setHeight(StringGridItem, 325);
        }
        return;
    }
    PanelGrid->setGeometry(kGridPanelItens);
    PanelItens->hide();
    if (!details) {
        setHeight(Panel17, 100);
        setHeight(StringGridItem, 325);
    } else if (similares) {
        setTopAndHeight(Panel17, 231, 316);
    } else {
        setTopAndHeight(Panel17, 314, 233);
        LabelAtalhoF11->show();
        setWidgetsVisible({PanelSimilares, LabelAtalhoF4}, false);
        setTopAndHeight(PanelDetalhes, 26, 63);
    }
}

}  // namespace dav
