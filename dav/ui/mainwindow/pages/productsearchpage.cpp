#include "dav/ui/mainwindow/pages/productsearchpage.h"

#include "shared/ui/forms.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kMaxPesquisa = 60;  // PRODUTO.DESCRICAO

}  // namespace

ProductSearchPage::ProductSearchPage(QWidget *parent) : QWidget(parent)
{
    RadioButtonDescricao = radioButton(this, QStringLiteral("Código, Cod.Barra, Descrição"), QRect(8, 6, 220, 20));
    RadioButtonNFabricante = radioButton(this, QStringLiteral("Nome Fabricante"), QRect(232, 6, 140, 20));
    RadioButtonCodBarra = radioButton(this, QStringLiteral("Cód. Peça ou Cód. Fabricante"), QRect(376, 6, 220, 20));
    RadioButtonDescricao->setChecked(true);
    EditPesqProd = upperCaseEdit(this, kMaxPesquisa, QRect(8, 30, 500, 28));
    setFontOf(EditPesqProd, 12, true);
    Button9 = button(this, QStringLiteral("Selecionar"), QRect(520, 30, 100, 28));
    ButtonVoltar = button(this, QStringLiteral("Voltar"), QRect(626, 30, 100, 28));

    DBGridPesqProd = new QTableView(this);
    setUpGrid(DBGridPesqProd, {}, QRect(8, 64, 994, 300));

    auto *precos = new QGroupBox(QStringLiteral("Preços"), this);
    precos->setGeometry(8, 370, 300, 90);
    auto preco = [precos](const QString &caption, int y) {
        label(precos, caption, QRect(8, y, 120, 18));
        return label(precos, QStringLiteral("0,00"), QRect(130, y, 160, 18));
    };
    Label88 = preco(QStringLiteral("Preço à prazo:"), 20);
    Label90 = preco(QStringLiteral("Índice desconto:"), 42);
    Label89 = preco(QStringLiteral("Preço à vista:"), 64);

    label(this, QStringLiteral("Produtos similares"), QRect(316, 370, 200, 18));
    DBGrid2 = new QTableView(this);
    setUpGrid(DBGrid2, {}, QRect(316, 390, 686, 150));
}

}  // namespace dav
