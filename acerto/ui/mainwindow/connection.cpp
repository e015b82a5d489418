// The start of the main window: the one-shot connection timer, the
// settings from EMPRESA and CONFTELA with the date check, the order of the
// list and the command line's customer.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/startup/inicializar.h"
#include "acerto/ui/mainwindow/handlers.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/texts.h"
#include "shared/ui/forms.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace acerto {

namespace {

using shared::ui::Ampulheta;

bool conectar(TFormPrincipal &w, TDM &dm, const QString &conexao)
{
    const Ampulheta ampulheta;
    dm.Status(QStringLiteral("Conectando ao banco de dados"));
    try {
        dm.connectTo(conexao);
        w.StatusBar1->setText(dm.databaseName());
        return true;
    } catch (const std::exception &e) {
        w.StatusBar1->setText(dm.databaseName());
        dm.Status({});
        dm.GravarErros(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

void TFormPrincipal::TimerConexaoTimer()
{
    TimerConexao->stop();
    if (!conectar(*this, dm_, conexao_)) {
        dialogs::messageBox(QStringLiteral("Não foi possível conectar no Banco!"), QStringLiteral("::: ERRO 001 :::"),
                            dialogs::Icon::Error);
        Encerrar(1);
        return;
    }
    dm_.Status(QStringLiteral("Iniciando o aplicativo"));
    const bool segue = Inicializar();
    dm_.Status({});
    if (!segue) return;

    ordem = ordemInicial(dm_);
    (ordem == Ordem::DataLanc ? RBCompra : RBVenc)->setChecked(true);
    EditCliCod->setFocus();
    if (vParamCliente.trimmed().isEmpty()) return;
    EditCliCod->setText(vParamCliente);
    EditCliCod->setFocus();
    // The search reports its own failures in the error table.
    BuscarCliente(*this);
}

bool TFormPrincipal::Inicializar()
{
    tituloContas(StringGridContasCli->cells());
    const QDateTime agora = wallclock::now();
    const Inicializacao inicio = lerInicializacao(dm_, agora.date());
    dataPrimeiro = inicio.dataPrimeiro ? QStringLiteral("SIM") : QStringLiteral("NAO");
    if (inicio.dataPrimeiro) MaskEditCliData->setEnabled(true);
    diasBloqueio = inicio.diasBloqueio;
    MaskEditHora->setText(text::TimeToStr(agora.time()));
    MaskEditCliData->setText(text::DateToStr(agora.date()));
    TAXA_DIARIA = inicio.taxaDiaria;
    TAXA_MENSAL = inicio.taxaMensal;
    setWindowTitle(tituloComTaxas(TAXA_MENSAL, TAXA_DIARIA) + QStringLiteral("  - ") + vVersao);
    LabelEmpresa->setText(inicio.nomeFantasia);
    Label21->setText(diasParaBloquear(diasBloqueio));
    if (inicio.avisoData) {
        dialogs::messageBox(*inicio.avisoData, shared::kAviso, dialogs::Icon::Warning);
        Encerrar(0);
        return false;
    }
    gerarCarne = inicio.gerarCarne;
    return true;
}

}  // namespace acerto
