// The receivables grid of the main window: the list and the interest
// update, the marking by Enter and mouse with the running totals, Ctrl+T
// and Ctrl+L, "Marcar Vencidas", the order buttons and the date field.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/receivables/interest.h"
#include "acerto/core/receivables/list.h"
#include "acerto/ui/mainwindow/handlers.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "shared/core/texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace acerto {

namespace {

// The outcome of a bulk marking on screen; a failed row is recorded and said.
void aplicar(TFormPrincipal &w, const Marcacao &marcacao, const QString &falhou)
{
    w.mostrarTotais(marcacao.totais);
    if (marcacao.linhaAtual) w.StringGridContasCli->setCurrentRow(*marcacao.linhaAtual);
    if (!marcacao.falha) return;
    w.dm().GravarErros(*marcacao.falha);
    dialogs::messageBox(falhou, shared::kAviso, dialogs::Icon::Information);
}

void CheckBox2Click(TFormPrincipal &w, bool marcar)
{
    aplicar(w, marcarVencidas(w.StringGridContasCli->cells(), marcar, wallclock::today()),
            QStringLiteral("Não foi possível selecionar todas as contas."));
}

void OrdemClick(TFormPrincipal &w, Ordem ordem)
{
    w.ordem = ordem;
    w.CheckBox2->setChecked(false);
    if (w.EditCliCod->text().isEmpty()) return;
    const Selecao selecao = w.selecaoAtual();
    w.CalJuros(selecao);
    limparContas(w.StringGridContasCli->cells());
    w.LimpaDadosCliente();
    w.BuscaContasReceber(selecao);
    w.StringGridContasCli->setFocus();
}

}  // namespace

bool TFormPrincipal::BuscaContasReceber(const Selecao &selecao)
{
    const auto totais =
        acerto::BuscaContasReceber(dm_, selecao, ordem, wallclock::today(), StringGridContasCli->cells());
    if (!totais) {
        PanelNadaEncontrado->show();
        PanelNadaEncontrado->raise();
        StringGridContasCli->setEnabled(false);
        return false;
    }
    Label20->setText(text::moneyText(totais->valor));
    Label23->setText(text::moneyText(totais->valorJuros));
    StringGridContasCli->setCurrentRow(1);
    return true;
}

void TFormPrincipal::CalJuros(const Selecao &selecao)
{
    acerto::CalJuros(dm_, selecao, TAXA_DIARIA, wallclock::today());
}

TotaisMarcados TFormPrincipal::totaisMarcados() const
{
    return {EditCuponsSel->text(), EditDebitoSJuros->text(), EditDebitoCJuros->text(), LabelJurosCalc->text()};
}

void TFormPrincipal::mostrarTotais(const TotaisMarcados &totais)
{
    EditCuponsSel->setText(totais.cuponsSel);
    EditDebitoSJuros->setText(totais.debitoSJuros);
    EditDebitoCJuros->setText(totais.debitoCJuros);
    LabelJurosCalc->setText(totais.jurosCalc);
}

void TFormPrincipal::MarcaDesmarca(bool Pular)
{
    const int row = StringGridContasCli->currentRow();
    if (row < 1) return;
    mostrarTotais(acerto::MarcaDesmarca(StringGridContasCli->cells(), row, totaisMarcados()));
    if (Pular && row < StringGridContasCli->cells().rowCount() - 1) StringGridContasCli->setCurrentRow(row + 1);
}

void EnterNaGrade(TFormPrincipal &w)
{
    w.MarcaDesmarca(true);
}

void PressionarGrade(TFormPrincipal &w, int linha)
{
    if (linha > 0) w.StringGridContasCli->setCurrentRow(linha);
    w.MarcaDesmarca(false);
}

void MarcarTodas(TFormPrincipal &w)
{
    aplicar(w, marcarTodas(w.StringGridContasCli->cells(), w.totaisMarcados()),
            QStringLiteral("Não foi possível selecionar todas as contas."));
}

void DesmarcarTodas(TFormPrincipal &w)
{
    aplicar(w, desmarcarTodas(w.StringGridContasCli->cells(), w.totaisMarcados()),
            QStringLiteral("Não foi possível desmarcar todas as contas."));
}

void MaskEditCliDataEnter(TFormPrincipal &w)
{
    vDataBaixa = w.MaskEditCliData->text();
    w.LimpaDadosCliente();
    if (!w.BuscaContasReceber(w.selecaoAtual())) return;
    w.StringGridContasCli->setEnabled(true);
    w.StringGridContasCli->setFocus();
}

void ligarContas(TFormPrincipal &w)
{
    QObject::connect(w.CheckBox2, &QCheckBox::toggled, &w, [&w](bool marcar) { CheckBox2Click(w, marcar); });
    QObject::connect(w.RBCompra, &QRadioButton::toggled, &w, [&w](bool on) {
        if (on) OrdemClick(w, Ordem::DataLanc);
    });
    QObject::connect(w.RBVenc, &QRadioButton::toggled, &w, [&w](bool on) {
        if (on) OrdemClick(w, Ordem::DataVenc);
    });
}

}  // namespace acerto
