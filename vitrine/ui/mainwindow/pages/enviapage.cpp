#include "vitrine/ui/mainwindow/pages/enviapage.h"

#include "shared/ui/forms.h"
#include "vitrine/core/catalog/envio.h"
#include "vitrine/core/catalog/produtoenvia.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace vitrine {

using namespace shared::ui;

namespace {

// The colours of the sale price: Windows' cl3DLight, and clRed.
const QColor kCl3DLight(0xE3, 0xE3, 0xE3);
const QColor kClRed(0xFF, 0x00, 0x00);

QLineEdit *labelled(QWidget *parent, const QString &caption, const QRect &geometry)
{
    label(parent, caption, QPoint(geometry.x(), geometry.y() - 16));
    return edit(parent, geometry);
}

QToolButton *imageButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *b = new QToolButton(parent);
    b->setText(caption);
    b->setToolTip(caption);
    b->setGeometry(geometry);
    return b;
}

void setBackground(QLineEdit *edit, const QColor &colour)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, colour);
    edit->setPalette(p);
}

}  // namespace

EnviaPage::EnviaPage(QWidget *parent) : QWidget(parent)
{
    RBProdSelecionado = radioButton(this, QStringLiteral("Produto selecionado"), QRect(16, 12, 150, 20));
    RBTodosProdutos = radioButton(this, QStringLiteral("Todos produtos"), QRect(176, 12, 130, 20));
    RBSelecionarLoja = radioButton(this, QStringLiteral("Selecionar loja"), QRect(316, 12, 130, 20));
    RBProdSelecionado->setChecked(true);
    CBEnvioImagem = checkBox(this, QStringLiteral("Enviar imagem"), QRect(456, 12, 130, 20));
    Label19 = label(this, QStringLiteral("Loja"), QRect(600, 12, 30, 20));
    EdLoja = edit(this, QRect(634, 10, 40, 22));
    NomeLoja = readOnlyEdit(this, QRect(680, 10, 250, 22));
    mostrarSeletorLoja(false);

    EditEnviaCodigo = labelled(this, QStringLiteral("Código"), QRect(16, 60, 80, 22));
    EditEnviaNome = labelled(this, QStringLiteral("Descrição"), QRect(104, 60, 420, 22));
    EditEnviaGrupo = labelled(this, QStringLiteral("Grupo"), QRect(532, 60, 60, 22));
    label(this, QStringLiteral("Descrição e-commerce"), QPoint(16, 92));
    MemoEnviaDescricao = new QPlainTextEdit(this);
    MemoEnviaDescricao->setGeometry(16, 108, 576, 150);
    EditEnviaEstoque = labelled(this, QStringLiteral("Est. Loja1"), QRect(16, 284, 80, 22));
    SpeedButton1 = imageButton(this, QStringLiteral("..."), QRect(98, 284, 24, 22));
    EditEnviaPVenda = labelled(this, QStringLiteral("P. Venda"), QRect(132, 284, 90, 22));
    EditEnviaPVendaEcomm = labelled(this, QStringLiteral("Pv e-commerce"), QRect(230, 284, 90, 22));
    EDPesoBruto = labelled(this, QStringLiteral("Peso Bruto"), QRect(16, 332, 80, 22));
    EDComprimento = labelled(this, QStringLiteral("Comprimento"), QRect(104, 332, 80, 22));
    EDLargura = labelled(this, QStringLiteral("Largura"), QRect(192, 332, 80, 22));
    EDAltura = labelled(this, QStringLiteral("Altura"), QRect(280, 332, 80, 22));
    EDLoja2 = edit(this, QRect(330, 284, 60, 22));
    ESLoja3 = edit(this, QRect(396, 284, 60, 22));
    EDLoja2->hide();
    ESLoja3->hide();
    EditEnviaCamImage = labelled(this, QStringLiteral("Imagem"), QRect(16, 380, 490, 22));
    ButtonSelImagem = button(this, QStringLiteral("Selecionar"), QRect(512, 379, 80, 24));
    BitBtn1 = button(this, QStringLiteral("Salvar"), QRect(512, 408, 80, 24));

    Image1 = new QLabel(this);
    Image1->setGeometry(620, 60, 300, 300);
    Image1->setScaledContents(true);
    LBImagem = label(this, QString(), QRect(620, 364, 300, 20));

    GBEstoque = new QGroupBox(QStringLiteral("Estoque"), this);
    GBEstoque->setGeometry(620, 392, 200, 80);
    EstoqueWEB = moneyEdit(GBEstoque, QRect(10, 24, 90, 22));
    BTEst = button(GBEstoque, QStringLiteral("Salvar"), QRect(108, 23, 80, 24));
    GBEstoque->hide();

    ImageEnviar = imageButton(this, QStringLiteral("Enviar"), QRect(940, 60, 120, 48));
    ImageCancelar = imageButton(this, QStringLiteral("Cancelar"), QRect(940, 116, 120, 48));
    Label15 = label(this, QString(), QRect(16, 448, 500, 20));
    LBProduto = label(this, QString(), QRect(16, 472, 500, 20));
    ProgressBarStatus = new QProgressBar(this);
    ProgressBarStatus->setGeometry(16, 500, 576, 18);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(16, 524, 576, 18);
    for (QProgressBar *bar : {ProgressBarStatus, ProgressBar1}) bar->setValue(0);

    GroupBox3 = new QGroupBox(QStringLiteral("Produtos não enviados para e-commerce  PVENDA = 0"), this);
    GroupBox3->setGeometry(620, 480, 440, 120);
    Memo1 = new QPlainTextEdit(GroupBox3);
    Memo1->setGeometry(8, 20, 424, 92);
    GroupBox3->hide();

    escolherImagem = [this](const QString &titulo, const QString &filtros) {
        return QFileDialog::getOpenFileName(this, titulo, QString(), filtros);
    };
    EdLoja->installEventFilter(this);
}

bool EnviaPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdLoja) {
        if (isEntering(event) && aoEntrarEdLoja) aoEntrarEdLoja();
        if (isLeaving(event) && aoSairEdLoja) aoSairEdLoja();
    }
    return QWidget::eventFilter(watched, event);
}

void EnviaPage::limparProduto()
{
    for (QLineEdit *edit : {EditEnviaCodigo, EditEnviaNome, EditEnviaGrupo, EditEnviaEstoque, EditEnviaPVenda,
                            EditEnviaPVendaEcomm, EDPesoBruto, EDComprimento, EDLargura, EDAltura, EDLoja2, ESLoja3,
                            EditEnviaCamImage})
        edit->clear();
    MemoEnviaDescricao->clear();
    Image1->clear();
}

void EnviaPage::mostrarSeletorLoja(bool visivel)
{
    for (QWidget *seletor : {static_cast<QWidget *>(Label19), static_cast<QWidget *>(EdLoja),
                             static_cast<QWidget *>(NomeLoja)})
        seletor->setVisible(visivel);
}

OpcoesEnvio EnviaPage::opcoesEnvio() const
{
    OpcoesEnvio opcoes;
    opcoes.produtos = RBProdSelecionado->isChecked() ? OpcoesEnvio::Produtos::Selecionado
                      : RBTodosProdutos->isChecked() ? OpcoesEnvio::Produtos::Todos
                                                     : OpcoesEnvio::Produtos::SelecionarLoja;
    opcoes.codigoProduto = EditEnviaCodigo->text();
    opcoes.codigoLoja = EdLoja->text();
    opcoes.estoqueLoja1 = EditEnviaEstoque->text();
    opcoes.enviarImagem = CBEnvioImagem->isChecked();
    return opcoes;
}

void EnviaPage::mostrarProduto(const ProdutoEnvia &produto)
{
    EditEnviaCodigo->setText(produto.codigo);
    EditEnviaNome->setText(produto.nome);
    EditEnviaGrupo->setText(produto.grupo);
    MemoEnviaDescricao->setPlainText(produto.descricaoEcommerce);
    EditEnviaCamImage->setText(produto.caminhoImagem);
    EditEnviaPVenda->setText(produto.pVenda);
    setBackground(EditEnviaPVenda, produto.pVendaZerado ? kClRed : kCl3DLight);
    EditEnviaPVendaEcomm->setText(produto.pVendaEcommerce);
    EDPesoBruto->setText(produto.pesoBruto);
    EDComprimento->setText(produto.comprimento);
    EDLargura->setText(produto.largura);
    EDAltura->setText(produto.altura);
    EditEnviaEstoque->setText(produto.estoqueLoja1);
    EDLoja2->setText(produto.estoqueLoja2);
    ESLoja3->setText(produto.estoqueLoja3);
}

bool EnviaPage::mostrarImagem(const QString &caminho)
{
    const QPixmap picture(caminho);
    Image1->setPixmap(picture);
    return !picture.isNull();
}

}  // namespace vitrine
