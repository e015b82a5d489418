#include "dav/ui/mainwindow/pages/itemspage.h"

#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/forms.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>

namespace dav {

using namespace shared::ui;

namespace {

// The row below the order grid that holds its count and the note field.
constexpr int kCountRowHeight = 22;

}  // namespace

ItemsPage::ItemsPage(QWidget *parent) : QWidget(parent)
{
    PanelGrid = panel(this, QRect(0, 0, 700, 547));
    const QList<int> widths{80, 292, 70, 80, 60, 80, 0, 30, 0};
    int x = 2;
    const QStringList titles{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                             QStringLiteral("Vr. Unit.")};
    for (int column = 0; column < titles.size(); ++column) {
        label(PanelGrid, titles[column], QRect(x, 2, widths[column], 16));
        x += widths[column];
    }
    LabelTitDesconto = label(PanelGrid, QStringLiteral("Desc. %"), QRect(x, 2, widths[4], 16));
    x += widths[4];
    label(PanelGrid, QStringLiteral("Total"), QRect(x, 2, widths[5], 16));
    x += widths[5];
    LabelTitNSerie = label(PanelGrid, QStringLiteral("N.Série"), QRect(x, 2, 60, 16));
    LabelTitNSerie->hide();
    // The grid ends above the product details, which take the lower part of the page.
    StringGridItem = new StringGrid(1, widths, QRect(2, 20, 696, 318), PanelGrid);
    LabelNItens = label(PanelGrid, QStringLiteral("0"), QRect(4, 0, 120, 16));
    Edit9 = readOnlyEdit(PanelGrid, QRect(300, 0, 200, 20));
    setGridHeight(StringGridItem->height());

    PanelItens = panel(this, QRect(0, 0, 700, 26));
    // The fields are as high as the panel; each names its column while it is empty.
    auto field = [this](const QString &caption, const QRect &geometry) {
        QLineEdit *created = edit(PanelItens, geometry);
        created->setPlaceholderText(caption);
        created->setToolTip(caption);
        return created;
    };
    EdCodigo = field(QStringLiteral("Código"), QRect(2, 2, 56, 22));
    EdCodigo->setReadOnly(true);
    EdCodigo->setFocusPolicy(Qt::NoFocus);
    EdDesc = field(QStringLiteral("Descrição do Produto"), QRect(60, 2, 262, 22));
    EDQuant = field(QStringLiteral("Qtde"), QRect(324, 2, 58, 22));
    EDUnit = field(QStringLiteral("Vr. Unit."), QRect(384, 2, 68, 22));
    EDDesconto = field(QStringLiteral("Desc. %"), QRect(454, 2, 48, 22));
    EDTotal = field(QStringLiteral("Vr. Total"), QRect(504, 2, 74, 22));
    EDTotal->setReadOnly(true);
    EDTotal->setFocusPolicy(Qt::NoFocus);
    EdLB = edit(PanelItens, QRect(580, 2, 24, 22));
    EdLB->setReadOnly(true);
    EdLB->setFocusPolicy(Qt::NoFocus);
    EDNserie = edit(PanelItens);
    EDNserie->hide();
    for (QLineEdit *amount : {EDQuant, EDUnit, EDDesconto, EDTotal}) amount->setAlignment(Qt::AlignRight);
    auto pictureButton = [this](QStyle::StandardPixmap picture, const QString &tip, int x) {
        QPushButton *created = button(PanelItens, QString(), QRect(x, 1, 30, 24));
        created->setIcon(style()->standardIcon(picture));
        created->setToolTip(tip);
        return created;
    };
    BTAdicionar = pictureButton(QStyle::SP_DialogApplyButton, QStringLiteral("Adicionar"), 606);
    BTAlterar = pictureButton(QStyle::SP_BrowserReload, QStringLiteral("Alterar"), 637);
    BTCancelar = pictureButton(QStyle::SP_DialogCancelButton, QStringLiteral("Cancelar"), 668);

    GroupBoxAtalhos = new QGroupBox(QStringLiteral("Atalhos"), this);
    GroupBoxAtalhos->setGeometry(705, 0, 305, 225);
    int y = 18;
    auto atalho = [&](const QString &text) {
        QLabel *created = label(GroupBoxAtalhos, text, QRect(10, y, 285, 16));
        y += 17;
        return created;
    };
    LabelAtalhoF1 = atalho(QStringLiteral("F1 - Menu"));
    LabelAtalhoF2 = atalho(QStringLiteral("F2 - Consulta de Clientes"));
    LabelAtalhoF3 = atalho(QStringLiteral("F3 - Calculadora"));
    LabelAtalhoF4 = atalho(QStringLiteral("F4 - Calcular custo (%)"));
    LabelAtalhoF5 = atalho(QStringLiteral("F5 - Acerto"));
    BtnAtalhoF6 = button(GroupBoxAtalhos, QStringLiteral("F6 - Condicional / Orçam."), QRect(10, y, 285, 16));
    BtnAtalhoF6->setFlat(true);
    BtnAtalhoF6->setStyleSheet(QStringLiteral("text-align: left; padding: 0;"));
    y += 17;
    LabelAtalhoF7 = atalho(QStringLiteral("F7 - Pesquisa produtos"));
    LabelAtalhoF8 = atalho(QStringLiteral("F8 - Sair"));
    LabelAtalhoF9 = atalho(QStringLiteral("F9 - Comanda"));
    LabelAtalhoF10 = atalho(QStringLiteral("F10 - Impressão"));
    LabelAtalhoF11 = atalho(QStringLiteral("F11 - Fechamento"));
    LabelAtalhoCtrlF = atalho(QStringLiteral("CTRL+F  Faltas"));

    Panel17 = panel(this, QRect(705, 229, 305, 318));
    label(Panel17, QStringLiteral("Total:"), QRect(8, 8, 100, 22));
    LabelTotalGeral = label(Panel17, QStringLiteral("0,00"), QRect(110, 8, 185, 22));
    LabelTotalGeral->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontOf(LabelTotalGeral, 14, true);
    LabelTitTotalVista = label(Panel17, QStringLiteral("Total à Vista:"), QRect(8, 34, 100, 20));
    LabelTotalVista = label(Panel17, QStringLiteral("0,00"), QRect(110, 34, 185, 20));
    LabelTotalVista->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel11 = panel(Panel17, QRect(8, 58, 289, 36));
    label(Panel11, QStringLiteral("Desconto:"), QRect(6, 8, 80, 18));
    Label121 = label(Panel11, {}, QRect(90, 8, 100, 18));
    Label123 = label(Panel11, {}, QRect(195, 8, 90, 18));
    GroupBox3 = new QGroupBox(QStringLiteral("Preços"), Panel17);
    GroupBox3->setGeometry(8, 98, 289, 80);
    auto preco = [this](const QString &caption, int y) {
        label(GroupBox3, caption, QRect(8, y, 90, 16));
        return label(GroupBox3, QStringLiteral("0,00"), QRect(100, y, 180, 16));
    };
    Label82 = preco(QStringLiteral("Pv. prazo:"), 18);
    Label83 = preco(QStringLiteral("Pv. vista:"), 38);
    Label84 = preco(QStringLiteral("Desconto%:"), 58);
    GroupBoxPgtoVista = new QGroupBox(QStringLiteral("Para pgto a vista"), Panel17);
    GroupBoxPgtoVista->setGeometry(8, 182, 289, 60);
    DBGrid3 = grid(Panel17, 0, {140, 140}, QRect(8, 246, 289, 64));
    DBGrid3->hide();

    PanelDetalhes = panel(this, QRect(0, 360, 345, 187));
    Label144 = label(PanelDetalhes, QStringLiteral("P. Custo.........:"), QRect(6, 6, 120, 18));
    DBText25 = label(PanelDetalhes, {}, QRect(130, 6, 200, 18));
    LabelPVAtacado = label(PanelDetalhes, QStringLiteral("PV. Atacado.......:"), QRect(6, 28, 120, 18));
    DBTextPNF = label(PanelDetalhes, {}, QRect(130, 28, 200, 18));
    LabelEstoque = label(PanelDetalhes, QStringLiteral("Estoque..........:"), QRect(6, 50, 120, 18));
    DBTextEstoque = label(PanelDetalhes, {}, QRect(130, 50, 200, 18));
    LabelTamanho = label(PanelDetalhes, QStringLiteral("Tamanho:"), QRect(6, 72, 120, 18));
    DBTextTamanho = label(PanelDetalhes, {}, QRect(130, 72, 200, 18));
    for (QLabel *hidden : {LabelPVAtacado, DBTextPNF, LabelTamanho, DBTextTamanho}) hidden->hide();

    PanelSimilares = panel(this, QRect(350, 360, 350, 187));
    label(PanelSimilares, QStringLiteral("Produtos similares"), QRect(6, 4, 200, 16));
    DBGrid6 = new QTableView(PanelSimilares);
    setUpGrid(DBGrid6, {}, QRect(4, 22, 342, 160));
}

void ItemsPage::setGridHeight(int height)
{
    StringGridItem->resize(StringGridItem->width(), height);
    const int below = StringGridItem->geometry().bottom() + 1;
    Edit9->move(Edit9->x(), below);
    LabelNItens->move(LabelNItens->x(), below + 2);
}

void ItemsPage::endGridPanelAt(int bottom)
{
    PanelGrid->resize(PanelGrid->width(), bottom - PanelGrid->y());
    setGridHeight(PanelGrid->height() - StringGridItem->y() - kCountRowHeight);
}

}  // namespace dav
