// The manual push of "Aba Desativada": the button, the hand-over to the
// thread list and what the push shows, carried out on the window's thread.
#include "push/ui/mainwindow/mainwindow.h"

#include "push/core/mensageiro/datamodule.h"
#include "push/core/threads/multithread.h"
#include "push/ui/mainwindow/pages/api.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>

#include <chrono>
#include <thread>

namespace mensageiro {

namespace {

// Each call of the push's worker becomes an event of the window, in order;
// one still queued when the window goes is dropped with it.
class WindowPushScreen : public PushScreen {
public:
    explicit WindowPushScreen(TFrmPrincipal &window) : window_(window) {}

    void showCompany(const QString &nome, const QString &cnpj) override
    {
        later([this, nome, cnpj] {
            window_.StatusBar1Panels[0]->setText(nome);
            window_.StatusBar1Panels[1]->setText(cnpj);
        });
    }
    void addProgressLine(const QString &line) override
    {
        later([this, line] { window_.TSApi->ListBox1->addItem(line); });
    }
    void selectLastProgressLine() override
    {
        later([this] { window_.TSApi->ListBox1->setCurrentRow(window_.TSApi->ListBox1->count() - 1); });
    }
    void clearMemo() override
    {
        later([this] { window_.TSApi->Memo1->clear(); });
    }
    void addMemoLines(const QStringList &lines) override
    {
        later([this, lines] {
            for (const QString &line : lines) window_.TSApi->Memo1->appendPlainText(line);
        });
    }
    void endStep() override
    {
        later([this] { window_.fimDoEnvio(); });
    }

private:
    void later(std::function<void()> call)
    {
        QMetaObject::invokeMethod(&window_, std::move(call), Qt::QueuedConnection);
    }

    TFrmPrincipal &window_;
};

}  // namespace

void TFrmPrincipal::buildPush()
{
    pushScreen_ = std::make_unique<WindowPushScreen>(*this);
    push_ = std::make_unique<ManualPush>(dm_, *pushScreen_);
}

void TFrmPrincipal::BTEnciarAPIClick()
{
    std::vector<shared::Empresa> empresas;
    if (shared::existeMultiEmp()) {
        try {
            empresas = dm_.QMultEmpresa();
        } catch (const std::exception &) {
            // A list that cannot be read leaves the single company.
        }
    }
    startTrayAnimation();
    TrayIcon1->show();
    TSApi->BTEnciarAPI->setEnabled(false);
    if (empresas.empty()) {
        EnviarNormal();
    } else {
        EnviarMultEmpresas(std::move(empresas));
    }
}

void TFrmPrincipal::EnviarMultEmpresas(std::vector<shared::Empresa> empresas)
{
    entregar(std::move(empresas));
}

void TFrmPrincipal::EnviarNormal() { entregar({}); }

void TFrmPrincipal::entregar(std::vector<shared::Empresa> empresas)
{
    Envio envio;
    envio.selecao = TSApi->selecao();
    envio.progressLines = progressLines_;
    envio.diaDeTrabalho = today_;
    envio.empresas = std::move(empresas);
    try {
        lista_.Start({[push = push_.get(), envio = std::move(envio)] { push->run(envio); }});
    } catch (const std::exception &) {
        // No thread for it: nothing was sent.
        fimDoEnvio();
    }
}

void TFrmPrincipal::fimDoEnvio()
{
    stopTrayAnimation();
    TrayIcon1->show();
    TSApi->BTEnciarAPI->setEnabled(true);
}

void TFrmPrincipal::aguardarEnvio()
{
    push_->requestStop();
    while (lista_.Count() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace mensageiro
