#include "dav/ui/mainwindow/pages/itemspage.h"

#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/forms.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace dav {

using namespace shared::ui;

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
    LabelNItens = label(PanelGrid, QStringLiteral("0"), QRect(4, 340, 120, 16));
    Edit9 = readOnlyEdit(PanelGrid, QRect(300, 338, 200, 20));

    PanelItens = panel(this, QRect(0, 0, 700, 26));
    label(PanelItens, QStringLiteral("Código:"), QRect(4, 4, 50, 18));
    EdCodigo = edit(PanelItens, QRect(56, 2, 70, 22));
    label(PanelItens, QStringLiteral("Descrição:"), QRect(132, 4, 70, 18));
    EdDesc = edit(PanelItens, QRect(204, 2, 250, 22));
    EDQuant = edit(PanelItens, QRect(460, 2, 70, 22));
    EDUnit = moneyEdit(PanelItens, QRect(536, 2, 80, 22));
    EDDesconto = edit(PanelItens, QRect(622, 2, 70, 22));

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

}  // namespace dav
