// The page "NFCe / NFe": the exchange with the online system (or the
// restaurant system's catalogue) as a run, and its hidden description label.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/ui/status.h"
#include "vitrine/core/online/integrador.h"
#include "vitrine/core/online/view.h"
#include "vitrine/core/program/exceptionlog.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/enviapage.h"
#include "vitrine/ui/mainwindow/pages/nfcepage.h"
#include "vitrine/ui/mainwindow/runconnections.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

#include <memory>

namespace vitrine {

namespace {

// The run's view on the window: each call queued to the window's thread,
// the boxes waited for.
class OnlineNaJanela : public OnlineView {
public:
    explicit OnlineNaJanela(TFormPrincipal &janela) : janela_(janela), nfce_(*janela.TSNFCe_NF) {}

    void loja(const QString &texto) override
    {
        depois([l = janela_.TabSheetEnvia->Label15, texto] { l->setText(texto); });
    }
    void maximo(Barra barra, int maximo) override
    {
        depois([b = barraDe(barra), maximo] {
            b->setMaximum(maximo);
            b->setValue(0);
        });
    }
    void passo(Barra barra) override
    {
        depois([b = barraDe(barra)] { b->setValue(b->value() + 1); });
    }
    void descricao(const QString &texto) override
    {
        depois([l = nfce_.LBDescricao, texto] {
            if (!l->isHidden()) l->setText(texto);
        });
    }
    void statusProduto(const QString &texto) override
    {
        depois([l = nfce_.Label34, texto] {
            l->setText(texto);
            l->setVisible(!texto.isEmpty());
        });
    }
    void memo(const QString &linha) override
    {
        depois([m = nfce_.Memo2, linha] { m->appendPlainText(linha); });
    }
    void status(const QString &texto) override
    {
        depois([texto] { shared::Status(texto); });
    }
    void erro(const QString &texto) override
    {
        janela_.runner().onOwnerThread(
            [&] { dialogs::messageDlg(texto, dialogs::DlgType::Error, dialogs::Button::Ok); });
    }
    void mensagem(const QString &texto) override
    {
        janela_.runner().onOwnerThread([&] { dialogs::showMessage(texto); });
    }

private:
    QProgressBar *barraDe(Barra barra) const
    {
        switch (barra) {
        case Barra::Grupo: return nfce_.ProgressBar6;
        case Barra::Produtos: return nfce_.ProgressBar3;
        case Barra::Estoque: return nfce_.ProgressBar7;
        case Barra::NFCe: return nfce_.ProgressBar5;
        case Barra::Produto: return nfce_.ProgressBar8;
        }
        return nfce_.ProgressBar5;
    }
    void depois(std::function<void()> chamada) { janela_.runner().post(std::move(chamada)); }

    TFormPrincipal &janela_;
    NfcePage &nfce_;
};

}  // namespace

void TFormPrincipal::ligarNfce()
{
    connect(TSNFCe_NF->SBGOLMOnLine, &QToolButton::clicked, this, &TFormPrincipal::SBGOLMOnLineClick);
    connect(TSNFCe_NF->CBDescao, &QCheckBox::clicked, this, &TFormPrincipal::CBDescaoClick);
}

void TFormPrincipal::CBDescaoClick()
{
    if (TSNFCe_NF->CBDescao->isChecked()) TSNFCe_NF->LBDescricao->show();
}

void TFormPrincipal::SBGOLMOnLineClick()
{
    const NfcePage &nfce = *TSNFCe_NF;
    const OpcoesOnline opcoes{.codigoLoja = TabSheetEnvia->EdLoja->text(),
                              .exportar = nfce.CBExportar->isChecked(),
                              .importarProduto = nfce.CBImpProduto->isChecked(),
                              .importarNFCe = nfce.CheckBox2->isChecked(),
                              .vParamModo = vParamModo,
                              .sondarVendas = vModo != QLatin1String("RESTAURANTE")};
    const auto resultado = std::make_shared<ResultadoOnline>();
    const auto view = std::make_shared<OnlineNaJanela>(*this);
    runJob(
        [database = vCaminhoBanco, opcoes, resultado, view](std::stop_token) {
            ConexoesDoTrabalho conexoes(database);
            *resultado = executarOnline(conexoes.local, conexoes.web, opcoes, *view);
        },
        [this, resultado] { concluirOnline(*resultado); });
}

void TFormPrincipal::concluirOnline(const ResultadoOnline &resultado)
{
    for (const QString &falha : resultado.falhas) logException(windowTitle(), falha);
    TabSheetEnvia->Label15->clear();
    for (QProgressBar *barra : {TabSheetEnvia->ProgressBarStatus, TabSheetEnvia->ProgressBar1, TSNFCe_NF->ProgressBar6,
                                TSNFCe_NF->ProgressBar3, TSNFCe_NF->ProgressBar7, TSNFCe_NF->ProgressBar2})
        barra->setValue(0);
    switch (resultado.fim) {
    case ResultadoOnline::Fim::SemConexao: return;
    case ResultadoOnline::Fim::LojaSemHost:
        dialogs::messageDlg(resultado.mensagem(), dialogs::DlgType::Error, dialogs::Button::Ok);
        return;
    case ResultadoOnline::Fim::Concluido: dialogs::showMessage(resultado.mensagem()); return;
    }
}

}  // namespace vitrine
