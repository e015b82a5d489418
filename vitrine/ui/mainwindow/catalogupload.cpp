// The "Envia" page: the upload to the shops' databases as a run, the
// product panel, the store chooser, the picture and the stock of store 1.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "vitrine/core/catalog/envio.h"
#include "vitrine/core/catalog/produtoenvia.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/program/exceptionlog.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"
#include "vitrine/ui/mainwindow/pages/enviapage.h"
#include "vitrine/ui/mainwindow/pages/sincoc4page.h"
#include "vitrine/ui/mainwindow/runconnections.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace vitrine {

namespace {

const QString kTituloImagem = QStringLiteral("Selecione a Imagem do Produto");
const QString kFiltrosImagem = QStringLiteral(
    "All (*.jpg *.png *.gif);;Imagen JPEG (*.jpg);;Imagen PNG (*.png);;Imagen GIF (*.gif)");

// The suite connection of one panel handler: opened, and closed on the way
// out whatever happens.
class ConexaoDoPainel {
public:
    explicit ConexaoDoPainel(TFormPrincipal &janela) : janela_(janela) { janela_.ConectaLocal(); }
    ~ConexaoDoPainel() { janela_.DesconectaLocal(); }
    ConexaoDoPainel(const ConexaoDoPainel &) = delete;
    ConexaoDoPainel &operator=(const ConexaoDoPainel &) = delete;

private:
    TFormPrincipal &janela_;
};

void passo(QProgressBar *barra) { barra->setValue(barra->value() + 1); }

// The upload's view on the window: each call queued to the window's thread,
// a store's connection box waited for.
class EnvioNaJanela : public EnvioView {
public:
    explicit EnvioNaJanela(TFormPrincipal &janela) : janela_(janela), envia_(*janela.TabSheetEnvia) {}

    void maximoLojas(int maximo) override { depois([b = envia_.ProgressBarStatus, maximo] { reiniciar(b, maximo); }); }
    void loja(const QString &texto) override { depois([l = envia_.Label15, texto] { l->setText(texto); }); }
    void passoLoja() override { depois([b = envia_.ProgressBarStatus] { passo(b); }); }
    void maximoProdutos(int maximo) override { depois([b = envia_.ProgressBar1, maximo] { reiniciar(b, maximo); }); }
    void produto(const QString &texto) override { depois([l = envia_.LBProduto, texto] { l->setText(texto); }); }
    void passoProduto() override { depois([b = envia_.ProgressBar1] { passo(b); }); }
    void naoEnviado(const QString &linha) override
    {
        depois([g = envia_.GroupBox3, m = envia_.Memo1, linha] {
            g->show();
            m->appendPlainText(linha);
        });
    }
    void grupo(const QString &texto) override
    {
        depois([l = janela_.TabSheetConfig->LabelEnviaGrupo, texto] { l->setText(texto); });
    }
    void log(const QString &linha) override
    {
        depois([m = janela_.TabSheetSincOC4->Memo5, linha] { m->appendPlainText(linha); });
    }
    void semConexao(const QString &mensagem) override
    {
        janela_.runner().onOwnerThread(
            [&] { dialogs::messageDlg(mensagem, dialogs::DlgType::Error, dialogs::Button::Ok); });
    }

private:
    static void reiniciar(QProgressBar *barra, int maximo)
    {
        barra->setMaximum(maximo);
        barra->setValue(0);
    }
    void depois(std::function<void()> chamada) { janela_.runner().post(std::move(chamada)); }

    TFormPrincipal &janela_;
    EnviaPage &envia_;
};

}  // namespace

void TFormPrincipal::ligarEnvia()
{
    EnviaPage *envia = TabSheetEnvia;
    connect(envia->ImageEnviar, &QToolButton::clicked, this, &TFormPrincipal::ImageEnviarClick);
    connect(envia->ImageCancelar, &QToolButton::clicked, this, &TFormPrincipal::ImageCancelarClick);
    connect(envia->RBProdSelecionado, &QRadioButton::clicked, this, &TFormPrincipal::RBProdSelecionadoClick);
    connect(envia->RBTodosProdutos, &QRadioButton::clicked, this, &TFormPrincipal::RBTodosProdutosClick);
    connect(envia->RBSelecionarLoja, &QRadioButton::clicked, this, &TFormPrincipal::RBSelecionarLojaClick);
    connect(envia->ButtonSelImagem, &QPushButton::clicked, this, &TFormPrincipal::ButtonSelImagemClick);
    connect(envia->BitBtn1, &QPushButton::clicked, this, &TFormPrincipal::BitBtn1Click);
    connect(envia->SpeedButton1, &QToolButton::clicked, this, &TFormPrincipal::SpeedButton1Click);
    connect(envia->BTEst, &QPushButton::clicked, this, &TFormPrincipal::BTEstClick);
    envia->aoEntrarEdLoja = [this] { EdLojaEnter(); };
    envia->aoSairEdLoja = [this] { EdLojaExit(); };
}

void TFormPrincipal::ImageEnviarClick()
{
    EnviaPage *envia = TabSheetEnvia;
    if (envia->RBProdSelecionado->isChecked() && envia->EditEnviaCodigo->text().trimmed().isEmpty()) {
        dialogs::showMessage(QStringLiteral("Nenhum produto selecionado!"));
        return;
    }
    envia->Memo1->clear();
    envia->GroupBox3->hide();
    OpcoesEnvio opcoes = envia->opcoesEnvio();
    opcoes.lojaZeroProdutos = TabSheetConfig->CheckBoxEnviaProdStoreID->isChecked();
    opcoes.lojaZeroCategorias = TabSheetConfig->CheckBoxEnviaStoreID->isChecked();
    opcoes.vParamModo = vParamModo;
    const auto resultado = std::make_shared<ResultadoEnvio>();
    runJob(
        [this, opcoes, resultado, database = vCaminhoBanco](std::stop_token) {
            ConexoesDoTrabalho conexoes(database);
            EnvioNaJanela tela(*this);
            *resultado = enviarCatalogo(conexoes.local, conexoes.web, opcoes, tela);
        },
        [this, resultado] { concluirEnvio(*resultado); });
}

void TFormPrincipal::concluirEnvio(const ResultadoEnvio &resultado)
{
    EnviaPage *envia = TabSheetEnvia;
    for (const QString &falha : resultado.falhas) logException(windowTitle(), falha);
    envia->Label15->clear();
    const dialogs::DlgType tipo = resultado.fim == ResultadoEnvio::Fim::Concluido     ? dialogs::DlgType::Information
                                  : resultado.fim == ResultadoEnvio::Fim::LojaSemHost ? dialogs::DlgType::Error
                                                                                     : dialogs::DlgType::Warning;
    dialogs::messageDlg(resultado.mensagem(), tipo, dialogs::Button::Ok);
    for (QProgressBar *barra : {envia->ProgressBarStatus, envia->ProgressBar1}) barra->setValue(0);
}

void TFormPrincipal::ImageCancelarClick()
{
    TabSheetEnvia->limparProduto();
    terminar();
}

void TFormPrincipal::RBProdSelecionadoClick()
{
    EnviaPage *envia = TabSheetEnvia;
    envia->mostrarSeletorLoja(false);
    envia->LBProduto->hide();
    envia->Image1->show();
    if (vParamProduto.isEmpty()) return;
    const ConexaoDoPainel conexao(*this);
    envia->mostrarProduto(lerProdutoEnvia(local_, vParamProduto));
}

void TFormPrincipal::RBTodosProdutosClick()
{
    EnviaPage *envia = TabSheetEnvia;
    envia->mostrarSeletorLoja(false);
    envia->Image1->hide();
    envia->LBProduto->show();
    envia->limparProduto();
}

void TFormPrincipal::RBSelecionarLojaClick() { TabSheetEnvia->mostrarSeletorLoja(true); }

void TFormPrincipal::EdLojaEnter() { TabSheetEnvia->NomeLoja->clear(); }

void TFormPrincipal::EdLojaExit()
{
    EnviaPage *envia = TabSheetEnvia;
    const QString codigo = envia->EdLoja->text().trimmed();
    envia->NomeLoja->clear();
    if (codigo.isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Código da loja não informado, VERIFIQUE!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        return;
    }
    const ConexaoDoPainel conexao(*this);
    if (local_.posicionarLoja(text::StrToInt(codigo))) envia->NomeLoja->setText(local_.QRLoja()->nome);
}

void TFormPrincipal::ButtonSelImagemClick()
{
    EnviaPage *envia = TabSheetEnvia;
    const QString codigo = envia->EditEnviaCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        dialogs::showMessage(QStringLiteral("Escolha um Produto para selecionar uma Imagem para ele!"));
        return;
    }
    const QString escolhida = envia->escolherImagem(kTituloImagem, kFiltrosImagem);
    if (!escolhida.isEmpty()) {
        envia->EditEnviaCamImage->setText(escolhida);
        const ConexaoDoPainel conexao(*this);
        salvarImagemProduto(local_, codigo, escolhida);
    }
    mostrarImagemEnvia();
}

void TFormPrincipal::BitBtn1Click()
{
    const EnviaPage *envia = TabSheetEnvia;
    const ConexaoDoPainel conexao(*this);
    salvarImagemProduto(local_, envia->EditEnviaCodigo->text().trimmed(), envia->EditEnviaCamImage->text());
}

void TFormPrincipal::SpeedButton1Click()
{
    EnviaPage *envia = TabSheetEnvia;
    envia->GBEstoque->show();
    envia->EstoqueWEB->setText(envia->EditEnviaEstoque->text());
    envia->EstoqueWEB->setFocus();
}

void TFormPrincipal::BTEstClick()
{
    EnviaPage *envia = TabSheetEnvia;
    const ConexaoDoPainel conexao(*this);
    envia->EditEnviaEstoque->setText(
        salvarEstoqueLoja1(local_, envia->EditEnviaCodigo->text().trimmed(), envia->EstoqueWEB->text()));
    envia->GBEstoque->hide();
}

}  // namespace vitrine
