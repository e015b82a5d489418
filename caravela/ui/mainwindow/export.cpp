// The tab "Enviar Servidor": opening it, the export from its button and at
// every tick, and what the export shows and says.
#include "caravela/core/program/state.h"
#include "caravela/ui/mainwindow/mainwindow.h"
#include "caravela/ui/mainwindow/pages/exportar.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "platform/dialogs/dialogs.h"

#include <QPushButton>
#include <QTabWidget>

namespace caravela {

namespace {

// The export's view on the window: every call queued to the window's thread.
class ExportScreen : public ExportView {
public:
    ExportScreen(QObject &window, ExportarPage &page, std::function<void()> mostrarAba,
                 std::function<void(bool)> concluir)
        : window_(window), page_(page), mostrarAba_(std::move(mostrarAba)), concluir_(std::move(concluir))
    {
    }

    // The calls run after the job, and this view with it, may have ended:
    // they take the page and copies of the functions.
    void limparMemos() override { later([page = &page_] { page->limparMemos(); }); }
    void mostrarAba() override { later(mostrarAba_); }
    void progresso(Barra barra, int posicao, int maximo) override
    {
        later([page = &page_, barra, posicao, maximo] { page->setProgresso(barra, posicao, maximo); });
    }
    void barraProduto(int posicao, int maximo) override
    {
        later([page = &page_, posicao, maximo] { page->setBarraProduto(posicao, maximo); });
    }
    void concluir(bool modoSuporte) override { later([concluir = concluir_, modoSuporte] { concluir(modoSuporte); }); }

private:
    // Dropped with the window, which outlives the job (its destructor waits
    // for the job to end).
    void later(std::function<void()> call)
    {
        QMetaObject::invokeMethod(&window_, std::move(call), Qt::QueuedConnection);
    }

    QObject &window_;
    ExportarPage &page_;
    std::function<void()> mostrarAba_;
    std::function<void(bool)> concluir_;
};

}  // namespace

void TFrPrincipal::ligarExportacao()
{
    TSExportar = new ExportarPage;
    PageControl1->setTabVisible(PageControl1->addTab(TSExportar, QStringLiteral("Enviar Servidor")), false);
    connect(TSSinc->Button12, &QPushButton::clicked, this, &TFrPrincipal::Button12Click);
    connect(TSExportar->Button9, &QPushButton::clicked, this, &TFrPrincipal::Button9Click);
    passos.exportar = [this] { exportar(); };
}

void TFrPrincipal::Button12Click()
{
    TSExportar->zerarProgresso();
    mostrarAbaExportar();
}

void TFrPrincipal::Button9Click()
{
    runJob([this](std::stop_token) { exportar(); });
}

void TFrPrincipal::exportar()
{
    const ExportOptions opcoes = runner_.onOwnerThread([this] { return TSExportar->opcoes(); });
    ExportScreen tela(
        *this, *TSExportar, [this] { mostrarAbaExportar(); },
        [this](bool modoSuporte) { concluirExportacao(modoSuporte); });
    const std::vector<AvisoExportacao> avisos = Exportacao(dm_, opcoes, tela).Button9Click();
    if (!avisos.empty()) runner_.post([this, avisos] { dizer(avisos); });
}

void TFrPrincipal::mostrarAbaExportar()
{
    PageControl1->setTabVisible(PageControl1->indexOf(TSExportar), true);
    PageControl1->setCurrentWidget(TSExportar);
}

void TFrPrincipal::concluirExportacao(bool modoSuporte)
{
    PageControl1->setCurrentWidget(TSSinc);
    if (!modoSuporte) PageControl1->setTabVisible(PageControl1->indexOf(TSExportar), false);
    TSExportar->desmarcarPrimeiraSinc();
}

void TFrPrincipal::dizer(const std::vector<AvisoExportacao> &avisos)
{
    for (const AvisoExportacao &aviso : avisos) {
        switch (aviso.tipo) {
        case AvisoExportacao::EmpresaNaoCadastrada:
            dialogs::messageDlg(QStringLiteral("Empresa não cadastrada no servidor, VERIFIQUE!"),
                                dialogs::DlgType::Warning, dialogs::Button::Ok);
            break;
        case AvisoExportacao::EmpresaNaoEncontrada:
            dialogs::showMessage(QStringLiteral("Empresa não encontrada no servidor."));
            break;
        case AvisoExportacao::ServicoInacessivel:
            dialogs::messageDlg(QStringLiteral("Não foi possível acessar o servidor de força de vendas, VERIFIQUE!\n") +
                                    aviso.erro,
                                dialogs::DlgType::Warning, dialogs::Button::Ok);
            break;
        }
    }
}

}  // namespace caravela
