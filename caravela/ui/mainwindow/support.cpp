// Support mode: F12 and the support code, what it shows, the tab "Dev" and
// the diagnostic memos that show each exchange with the server.
#include "caravela/core/api/client.h"
#include "caravela/core/support/accesscode.h"
#include "caravela/core/support/devtab.h"
#include "caravela/ui/mainwindow/mainwindow.h"
#include "caravela/ui/mainwindow/pages/dev.h"
#include "caravela/ui/mainwindow/pages/exportar.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "platform/dialogs/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace caravela {

void TFrPrincipal::ligarModoSuporte()
{
    TSEnviar = new DevPage;
    PageControl1->setTabVisible(PageControl1->addTab(TSEnviar, QStringLiteral("Dev")), false);
    connect(TSEnviar->Button1, &QPushButton::clicked, this, &TFrPrincipal::Button1Click);
    connect(TSEnviar->Button8, &QPushButton::clicked, this, &TFrPrincipal::Button8Click);
    connect(TSEnviar->BTAtualizarData, &QPushButton::clicked, this, &TFrPrincipal::BTAtualizarDataClick);
    auto *f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(f12, &QShortcut::activated, this, [this] { FormKeyDown(Qt::Key_F12); });
    setApiExchangeViewer([this](const ApiExchange &troca) { runner_.post([this, troca] { mostrarTroca(troca); }); });
}

void TFrPrincipal::FormKeyDown(int key)
{
    if (key != Qt::Key_F12) return;
    const std::optional<QString> digitado = dialogs::passwordQuery(QStringLiteral("Senha"), QStringLiteral("Senha:"));
    if (digitado && codigoSuporteAceito(*digitado)) ativarModoSuporte();
}

void TFrPrincipal::ativarModoSuporte()
{
    TSSinc->Label14->show();
    TSSinc->MemoPedido->show();
    TSExportar->ativarModoSuporte();
    PageControl1->setTabVisible(PageControl1->indexOf(TSEnviar), true);
}

void TFrPrincipal::mostrarTroca(const ApiExchange &troca)
{
    TSEnviar->mostrarTroca(troca);
    TSExportar->mostrarRetorno(troca);
    if (PageControl1->currentWidget() == TSSinc) TSSinc->MemoPedido->setPlainText(troca.pretty.join(u'\n'));
}

void TFrPrincipal::runDevJob(std::function<void()> work)
{
    runJob([this, work = std::move(work)](std::stop_token) {
        try {
            work();
        } catch (const std::exception &e) {
            runner_.post([erro = QString::fromUtf8(e.what())] {
                dialogs::messageDlg(erro, dialogs::DlgType::Error, dialogs::Button::Ok);
            });
        }
    });
}

void TFrPrincipal::Button1Click()
{
    const TesteDev teste = TSEnviar->testeSelecionado();
    TSEnviar->limparMemos();
    runDevJob([this, teste] {
        const ResultadoDev resultado = caravela::Button1Click(dm_, teste);
        runner_.post([this, resultado] {
            if (!resultado.empresaCadastrada) dizer({AvisoExportacao::EmpresaNaoCadastrada});
            TSEnviar->mostrarResultado(resultado);
        });
    });
}

void TFrPrincipal::Button8Click()
{
    const QString url = TSEnviar->EdtUrl->text();
    const QString json = TSEnviar->Memo1->toPlainText();
    runDevJob([url, json] { enviaAPI(url, json, QStringLiteral("POST")); });
}

void TFrPrincipal::BTAtualizarDataClick()
{
    runDevJob([this] { caravela::BTAtualizarDataClick(dm_); });
}

}  // namespace caravela
