// The start-up: the parameters, the mode, the pages that fit them and the
// product the command line names.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/core/utils.h"
#include "shared/ui/forms.h"
#include "vitrine/core/catalog/picture.h"
#include "vitrine/core/catalog/produtoenvia.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/orders/origens.h"
#include "vitrine/core/program/exceptionlog.h"
#include "vitrine/core/program/settings.h"
#include "vitrine/core/program/state.h"
#include "vitrine/core/startup/modes.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"
#include "vitrine/ui/mainwindow/pages/enviapage.h"
#include "vitrine/ui/mainwindow/pages/nfcepage.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/mainwindow/pages/sincoc4page.h"
#include "vitrine/ui/widgets/pagecontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace vitrine {

void TFormPrincipal::FormShow()
{
    vVersao = shared::versaoComPontos(shared::VersaoArquivo(QCoreApplication::applicationFilePath()));
    criarSecaoEcommerce();
    vParamModo = arguments_.value(1);
    vParamProduto = arguments_.value(2);
    vCaminhoBanco = arguments_.value(3);
    if (vCaminhoBanco.isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Execute dentro do GOLM!"), dialogs::DlgType::Error, dialogs::Button::Ok);
        terminar();
        return;
    }
    StatusBar1[1]->setText(QStringLiteral("Param1=") + vParamModo);
    StatusBar1[2]->setText(QStringLiteral("Param2=") + vParamProduto);
    StatusBar1[3]->setText(QStringLiteral("Param3=") + vCaminhoBanco);
    ConectaLocal();
    // The table that links the imported orders to their DAVs, brought to the
    // shape the imports need; the imports check it again and say it.
    if (const QString falha = atualizarEcommerceDav(local_.IBDatabase()); !falha.isEmpty())
        logException(windowTitle(), falha);

    aplicarModo();
    TabSheetRecebe->prepararListaPedidos(vModo == QLatin1String("RESTAURANTE"));
    if (!StatusBar1[3]->text().trimmed().isEmpty()) vCaminhoBanco = StatusBar1[3]->text();
    if (!vParamModo.isEmpty() || !vParamProduto.isEmpty())
        PanelOpcoes->hide();
    else
        // The restricted start: the code is typed at once.
        EditAcessoRestrito->setFocus();

    if (vParamModo == QLatin1String("envia")) {
        setPaginaAtual(TabSheetEnvia);
        setTabVisivel(TabSheetRecebe, false);
        // Without a product the start ends here.
        if (vParamProduto.isEmpty()) return;
        carregarProdutoEnvia();
    }
    if (vParamModo == QLatin1String("recebe") && vParamProduto.isEmpty()) {
        setTabVisivel(TabSheetEnvia, false);
        setTabVisivel(TabSheetRecebe->TSSelecionarPedido, false);
        // Shown even when its tab is hidden, as in the restaurant mode.
        setPaginaAtual(TabSheetRecebe);
    }
    mostrarImagemEnvia();
    TabSheetSincOC4->lbl_num_produtos->clear();
    aplicarEcommerce4();
}

// The shop web API (CONFTELA ECOMMERCE4) takes the place of the upload and
// the order pages, in every mode.
void TFormPrincipal::aplicarEcommerce4()
{
    const bool ecommerce4 = Verificar_ConfTela(QStringLiteral("ECOMMERCE4")) == QLatin1String("SIM");
    setTabVisivel(TabSheetEnvia, !ecommerce4);
    if (ecommerce4) {
        setTabVisivel(TabSheetRecebe, false);
        setTabVisivel(TabSheetRecebe->TSSelecionarPedido, false);
    }
    setTabVisivel(TabSheetSincOC4, ecommerce4);
}

void TFormPrincipal::aplicarModo()
{
    const Modo modo = escolherModo(Verificar_ConfTela(QStringLiteral("T_HAB_GOLM_WEB")),
                                   Verificar_ConfTela(QStringLiteral("T_HAB_REST_WEB")));
    const ModoJanela janela = janelaDoModo(modo);
    vModo = janela.vModo;
    setWindowTitle(janela.prefixoTitulo + vVersao);
    resize(janela.tamanho);
    shared::ui::placeOnScreen(this, shared::ui::Centre::OnScreen);
    switch (modo) {
    case Modo::GolmOnline: modoGolmOnline(); break;
    case Modo::Restaurante: modoRestaurante(); break;
    case Modo::Loja: modoLoja(); break;
    }
}

void TFormPrincipal::modoGolmOnline()
{
    RecebePage *recebe = TabSheetRecebe;
    for (QWidget *page : {static_cast<QWidget *>(TabSheetEnvia), static_cast<QWidget *>(recebe),
                          static_cast<QWidget *>(TabSheetConfig), recebe->TSReceberPed})
        setTabVisivel(page, false);
    NfcePage *nfce = TSNFCe_NF;
    setTabVisivel(nfce, true);
    setPaginaAtual(nfce);
    vParamModo = QStringLiteral("golmonline");
    vParamProduto = QStringLiteral("0");
    PanelOpcoes->hide();
    nfce->CheckBox2->setEnabled(true);
    nfce->CBImpProduto->setEnabled(true);
    nfce->CBExportar->setEnabled(false);
}

void TFormPrincipal::modoRestaurante()
{
    RecebePage *recebe = TabSheetRecebe;
    for (QWidget *page : {static_cast<QWidget *>(recebe), static_cast<QWidget *>(TabSheetEnvia),
                          static_cast<QWidget *>(TabSheetConfig)})
        setTabVisivel(page, false);
    NfcePage *nfce = TSNFCe_NF;
    setTabVisivel(nfce, true);
    setPaginaAtual(nfce);
    nfce->CBExportar->setEnabled(true);
    nfce->CBExportar->setChecked(true);
    nfce->CheckBox2->setEnabled(false);
    nfce->CBImpProduto->setEnabled(false);
    recebe->DBGridPedidoRest->show();
}

void TFormPrincipal::modoLoja()
{
    RecebePage *recebe = TabSheetRecebe;
    setTabVisivel(TSNFCe_NF, false);
    setTabVisivel(TabSheetEnvia, false);
    if (PageControl1->currentWidget() == recebe) {
        setTabVisivel(recebe->TSReceberPed, true);
        setPaginaAtual(recebe->TSReceberPed);
    }
    recebe->DBGridPedido->show();
    recebe->DBGridItemPedido->show();
}

// The product the command line names, in the upload page.
void TFormPrincipal::carregarProdutoEnvia()
{
    const shared::ui::Ampulheta ampulheta;
    ConectaLocal();
    setWindowTitle(kCaption + QStringLiteral("  ") + vVersao);
    TabSheetEnvia->mostrarProduto(lerProdutoEnvia(local_, vParamProduto));
    DesconectaLocal();
    setPaginaAtual(TabSheetRecebe->TSReceberPed);
}

void TFormPrincipal::mostrarImagemEnvia()
{
    EnviaPage *envia = TabSheetEnvia;
    const QString caminho = envia->EditEnviaCamImage->text();
    if (caminho.trimmed().isEmpty()) return;
    envia->LBImagem->setText(envia->mostrarImagem(caminhoLocalImagem(caminho))
                                 ? QString()
                                 : QStringLiteral("Imagem com extenção PNG não pode ser visualizada"));
}

// Application.Terminate: the program ends once the start has returned to
// the event loop.
void TFormPrincipal::terminar()
{
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace vitrine
