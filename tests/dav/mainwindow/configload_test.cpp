// What the configuration load makes of the company's switches and settings:
// the arrangement of the window and the process-wide values.
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/text/numberparse.h"
#include "tests/dav/support/mainwindow_fixture.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using Window = dav::TFormPrincipal;

bool shown(const QWidget *widget) { return !widget->isHidden(); }

// The order grid's count and note field, below the grid, cover nothing
// shown on the page and nothing covers them.
void expectCountRowClear(const dav::ItemsPage &itens)
{
    using Named = std::pair<const char *, const QWidget *>;
    const auto onPage = [&itens](const QWidget *w) { return QRect(w->mapTo(&itens, QPoint()), w->size()); };
    for (const auto &[name, row] : {Named{"LabelNItens", itens.LabelNItens}, Named{"Edit9", itens.Edit9}}) {
        for (const auto &[otherName, other] : {Named{"StringGridItem", itens.StringGridItem},
                                               Named{"PanelDetalhes", itens.PanelDetalhes},
                                               Named{"PanelSimilares", itens.PanelSimilares}}) {
            if (shown(other)) EXPECT_FALSE(onPage(row).intersects(onPage(other))) << name << " and " << otherName;
        }
        EXPECT_TRUE(itens.PanelGrid->rect().contains(row->geometry())) << name << " inside PanelGrid";
    }
}

struct LoadCase {
    const char *name;
    std::vector<std::pair<QString, QString>> switches;
    std::vector<std::pair<QString, fb::Value>> company;
    std::function<void(const Window &)> check;
};

void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.name; }

const std::vector<LoadCase> &loadCases()
{
    static const std::vector<LoadCase> cases{
        {"OrderGridByDefault", {{"DESA_SIMILAR", "NAO"}}, {{"DAV_MODELO_VISUAL", fb::Value()}},
         [](const Window &w) {
             EXPECT_EQ(dav::vModeloDAV, "PEDIDO");
             EXPECT_EQ(dav::vLayoutDAV, "ITENS");
             EXPECT_TRUE(w.isTabVisible(w.TabSheetItens));
             EXPECT_FALSE(w.isTabVisible(w.TSPDV));
             EXPECT_FALSE(shown(w.TabSheetItens->PanelItens));
             EXPECT_FALSE(shown(w.TabSheetItens->LabelAtalhoF11));
             EXPECT_TRUE(shown(w.TabSheetItens->PanelDetalhes));
             EXPECT_TRUE(shown(w.TabSheetItens->PanelSimilares));
             EXPECT_FALSE(shown(w.TabSheetItens->LabelPVAtacado));
             EXPECT_FALSE(shown(w.TabSheetItens->LabelEstoque));
             EXPECT_FALSE(shown(w.TabSheetItens->Panel11));
             EXPECT_TRUE(shown(w.TabSheetItens->LabelTotalVista));
             EXPECT_TRUE(shown(w.TabSheetItens->GroupBox3));
             EXPECT_FALSE(shown(w.EDCLIENTE));
             EXPECT_FALSE(shown(w.TabSheetItens->Label144));
             EXPECT_EQ(dav::vFechaDAVCaixa, "SIM");
             EXPECT_TRUE(dav::vDescontoClienteAtivo.isEmpty());
             EXPECT_EQ(dav::vItemPDV, 1);
             expectCountRowClear(*w.TabSheetItens);
         }},
        {"AnyOtherModelGivesTheBarcodeGrid", {}, {{"DAV_MODELO_VISUAL", "pedido"}},
         [](const Window &w) {
             EXPECT_EQ(dav::vModeloDAV, "PDV");
             EXPECT_TRUE(w.isTabVisible(w.TSPDV));
             EXPECT_EQ(w.PageControl->currentWidget(), w.TSPDV);
             EXPECT_FALSE(w.isTabVisible(w.TabSheetItens));
             EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMaximized));
             EXPECT_EQ(w.TSPDV->SGCAB->cells().cell(1, 0), "Código");
             EXPECT_EQ(w.TSPDV->SGCAB->cells().cell(5, 0), "Vr. Total");
             EXPECT_TRUE(shown(w.TabSheetItens->LabelAtalhoF11));
             EXPECT_FALSE(shown(w.TabSheetItens->PanelDetalhes));
             EXPECT_FALSE(shown(w.TabSheetItens->PanelSimilares));
             EXPECT_EQ(w.TabSheetItens->LabelAtalhoF3->text(), "F3 - Abri Gaveta");
             EXPECT_FALSE(shown(w.TabSheetFecha->EditCodCaixa));
         }},
        {"SupermarketOnTheOrderGrid", {{"DAV_SUPERMEC", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_EQ(dav::vModeloDAV, "PEDIDO");
             EXPECT_TRUE(shown(w.TabSheetItens->LabelAtalhoF11));
             EXPECT_FALSE(shown(w.TabSheetItens->PanelDetalhes));
             EXPECT_FALSE(shown(w.TabSheetItens->LabelAtalhoF4));
             EXPECT_EQ(w.TabSheetItens->LabelAtalhoF3->text(), "F3 - Abri Gaveta");
         }},
        {"SupermarketWithoutLoyaltyCardKeepsTheCostKey", {{"DAV_SUPERMEC", "SIM"}, {"THAB_CART_FIDEL", "NAO"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetItens->LabelAtalhoF4));
             EXPECT_EQ(w.TabSheetItens->LabelAtalhoF4->text(), "F4 - Calcular custo (%)");
         }},
        {"ItemPanelLayout", {}, {{"LAYOUT_DAV", "CAB"}},
         [](const Window &w) {
             EXPECT_EQ(dav::vLayoutDAV, "CAB");
             EXPECT_TRUE(shown(w.TabSheetItens->PanelItens));
             EXPECT_EQ(w.TabSheetItens->Panel17->y(), 314);
             EXPECT_EQ(w.TabSheetItens->Panel17->height(), 233);
             EXPECT_TRUE(shown(w.TabSheetItens->PanelSimilares));
             expectCountRowClear(*w.TabSheetItens);
         }},
        {"ItemPanelLayoutWithSimilarProducts", {{"DESA_SIMILAR", "NAO"}}, {{"LAYOUT_DAV", "CAB"}},
         [](const Window &w) {
             EXPECT_EQ(w.TabSheetItens->Panel17->y(), 229);
             EXPECT_EQ(w.TabSheetItens->Panel17->height(), 318);
             expectCountRowClear(*w.TabSheetItens);
         }},
        {"ItemPanelLayoutWithoutDetails", {{"DAV_SUPERMEC", "SIM"}}, {{"LAYOUT_DAV", "CAB"}},
         [](const Window &w) {
             EXPECT_FALSE(shown(w.TabSheetItens->PanelDetalhes));
             EXPECT_EQ(w.TabSheetItens->StringGridItem->height(), 325);
             EXPECT_EQ(w.TabSheetItens->Panel17->height(), 100);
             expectCountRowClear(*w.TabSheetItens);
         }},
        {"ItemGridWithSimilarProducts", {{"DESA_SIMILAR", "NAO"}}, {},
         [](const Window &w) {
             EXPECT_EQ(w.TabSheetItens->Panel17->y(), 231);
             EXPECT_EQ(w.TabSheetItens->Panel17->height(), 316);
             EXPECT_TRUE(shown(w.TabSheetItens->PanelSimilares));
         }},
        {"ItemGridWithoutSimilarProducts", {{"DESA_SIMILAR", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_EQ(w.TabSheetItens->Panel17->y(), 314);
             EXPECT_EQ(w.TabSheetItens->Panel17->height(), 233);
             EXPECT_EQ(w.TabSheetItens->PanelDetalhes->y(), 26);
             EXPECT_EQ(w.TabSheetItens->PanelDetalhes->height(), 63);
             EXPECT_FALSE(shown(w.TabSheetItens->PanelSimilares));
             EXPECT_TRUE(shown(w.TabSheetItens->LabelAtalhoF11));
         }},
        {"OrderPadsTurnF7IntoWeighing", {{"HABIL_COMANDA", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_EQ(dav::vHabilComanda, "SIM");
             EXPECT_EQ(w.TabSheetItens->LabelAtalhoF7->text(), "F7 - Buscar Peso");
         }},
        {"WholesalePrice", {{"T_PROD_PV_ATAC", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetItens->LabelPVAtacado) && shown(w.TabSheetItens->DBTextPNF));
         }},
        {"WholesalePriceForMissingItems", {{"DAV_FALTAS", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetItens->LabelPVAtacado) && shown(w.TabSheetItens->DBTextPNF));
         }},
        {"CustomerPriceTable", {{"HB_TAB_DESC", "NAO"}, {"HABVI_DAV_CL", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_EQ(dav::vDescontoClienteAtivo, "S");
             for (const QWidget *customer : std::initializer_list<const QWidget *>{
                      w.LBCliente, w.EDCodcli, w.EDCLIENTE, w.TabSheetItens->DBGrid3})
                 EXPECT_TRUE(shown(customer));
         }},
        {"DeliveryPerson", {{"HABI_PROF_DAV", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetFecha->EDCodProfiss) && shown(w.TabSheetFecha->EDNomeProfiss));
         }},
        {"DavsClosedWithoutCashier", {{"T_FECH_DAV_CAIXA", "NAO"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(dav::vFechaDAVCaixa.isEmpty());
             EXPECT_FALSE(shown(w.TabSheetFecha->EditCodCaixa) || shown(w.TabSheetFecha->EDSenhaCaixa));
         }},
        {"DavsClosedByACashierNotLoggedInYet", {{"T_FECH_DAV_CAIXA", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_EQ(dav::vFechaDAVCaixa, "SIM");
             EXPECT_FALSE(shown(w.TabSheetFecha->EditCodCaixa));
         }},
        {"BatchNumber", {{"T_ROMANEIO_LOTE", "SIM"}}, {},
         [](const Window &w) { EXPECT_TRUE(shown(w.TabSheetFecha->EditNLote)); }},
        {"CommissionPerDav", {}, {{"TIPOCOMISSAO", "DAV"}},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetFecha->EditComissao) && shown(w.TabSheetFecha->LabelComissao));
         }},
        {"CompanyNameFromTheCompanyList", {{"MULTEMP_DB", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(w.LabelNomeEmpresa->text().isEmpty());
             EXPECT_TRUE(dav::vNomeFantasia.isEmpty());
         }},
        {"DiscountCoupon", {{"CUPOM_DESCONTO", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetFecha->LBCupomDesc) && shown(w.TabSheetFecha->EDCupomDesc));
         }},
        {"NoSellerPassword", {}, {{"DIGITARSENHAFUNCTVENDA", "NAO"}},
         [](const Window &w) {
             EXPECT_EQ(dav::vDigitarSenhaFunc, "NAO");
             EXPECT_FALSE(shown(w.TabSheetFecha->Label44) || shown(w.TabSheetFecha->EditSenhaVendedor));
         }},
        {"NoCashPrice", {{"T_DAV_PVAVISTA", "NAO"}}, {},
         [](const Window &w) {
             const dav::ItemsPage &itens = *w.TabSheetItens;
             EXPECT_FALSE(shown(itens.LabelTotalVista) || shown(itens.LabelTitTotalVista) || shown(itens.GroupBox3));
         }},
        {"NoSettlementKey", {{"DES_AC_DAV", "SIM"}}, {},
         [](const Window &w) { EXPECT_FALSE(shown(w.TabSheetItens->LabelAtalhoF5)); }},
        {"DiscountPanel", {{"VIS_DESC_DAV", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetItens->Panel11) && shown(w.TabSheetItens->GroupBoxPgtoVista));
         }},
        {"SerialNumbers", {{"NSERIE_PRODUTO", "SIM"}}, {},
         [](const Window &w) {
             EXPECT_TRUE(shown(w.TabSheetItens->LabelTitNSerie));
             EXPECT_EQ(w.TabSheetItens->LabelAtalhoF9->text(), "F9 - Buscar Série");
         }},
        {"Stock", {{"VIS_EST_DAV", "SIM"}}, {},
         [](const Window &w) { EXPECT_TRUE(shown(w.TabSheetItens->LabelEstoque)); }},
        {"CustomerStatusKeyOff", {{"HB_MEN_LELE", "SIM"}}, {},
         [](const Window &w) { EXPECT_FALSE(shown(w.TabSheetItens->LabelAtalhoF2)); }},
        {"FinancialIndex", {}, {{"USARINDICEFINANCEIRO", "SIM"}},
         [](const Window &w) {
             EXPECT_EQ(dav::vUsarIndiceFinanceiro, "SIM");
             const dav::ClosingPage &fecha = *w.TabSheetFecha;
             EXPECT_TRUE(shown(fecha.EDOP) && shown(fecha.ComboBoxUsarIndice) && shown(fecha.EDQtdePgto) &&
                         shown(fecha.LBTotalPrazo));
             EXPECT_EQ(w.TabSheetFecha->ComboBoxUsarIndice->currentText(), "SIM");
         }},
        {"NoDiscountColumn", {}, {{"TRAB_DESC_DAV", "NAO"}},
         [](const Window &w) {
             EXPECT_EQ(dav::vTrabDescDav, "NAO");
             EXPECT_FALSE(w.TabSheetItens->LabelTitDesconto->isEnabled());
         }},
        {"CompanyValues",
         {},
         {{"DIAS_PRAZO", int64_t{30}},
          {"QTDEDIASBLOQUEIO", int64_t{45}},
          {"PERC_DESC_DAV", text::StrToCurr(QStringLiteral("12,5"))},
          {"LIMITE_DIM_CAIXA", text::StrToCurr(QStringLiteral("1500,75"))},
          {"FORMACAOPRECO", "SEBRAE"},
          {"USAR_MARKUP", "SIM"},
          {"MODELO_ESTIQ_BALANCA", "mod2 2100200000218"}},
         [](const Window &) {
             EXPECT_EQ(dav::vDiasPrazo, 30);
             EXPECT_EQ(dav::vQtdeDiasBloqueio, 45);
             EXPECT_EQ(dav::vPercDescDAV, text::StrToCurr(QStringLiteral("12,5")));
             EXPECT_EQ(dav::vLimiteSaque, text::StrToCurr(QStringLiteral("1500,75")));
             EXPECT_EQ(dav::vFormacaoPreco, "SEBRAE");
             EXPECT_EQ(dav::vUsarMarkup, "SIM");
             EXPECT_EQ(dav::vModeloEtiqueta, "mod2 2100200000218");
             EXPECT_EQ(dav::vNomeFantasia, kNomeFantasia);
         }},
    };
    return cases;
}

class ConfigurationLoad : public MainWindowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ConfigurationLoad, ArrangesTheWindowAndSetsTheValues)
{
    const LoadCase &c = GetParam();
    for (const auto &[sigla, status] : c.switches) setSwitch(sigla, status);
    for (const auto &[column, value] : c.company) setCompany({{column, value}});

    start();

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
    c.check(*window);
}

INSTANTIATE_TEST_SUITE_P(Switches, ConfigurationLoad, ::testing::ValuesIn(loadCases()),
                         [](const ::testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

}  // namespace
