// The two viewers of the panel's log.
#include "push/ui/mainwindow/mainwindow.h"

#include "push/core/mensageiro/agentlog.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "push/ui/mainwindow/pages/log.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace mensageiro {

namespace {

const QString kErroAbertura = QStringLiteral("Erro na abertura do arquivo !!!");

}  // namespace

void TFrmPrincipal::SpeedButton5Click() { LerArquivoLog(); }

void TFrmPrincipal::LerArquivoLog()
{
    QCoreApplication::processEvents();
    if (PageControl1->currentWidget() != TSConfigGestao) return;
    const std::optional<QStringList> lines = lerAgenteLog();
    for (const QString &line : lines.value_or(QStringList{kErroAbertura}))
        TSConfigGestao->MemoLog->appendPlainText(line);
}

void TFrmPrincipal::BTLogClick()
{
    const std::optional<QStringList> lines = lerAgenteLog();
    TSLog->Memo3->setPlainText(lines.value_or(QStringList{kErroAbertura}).join(QLatin1Char('\n')));
}

}  // namespace mensageiro
