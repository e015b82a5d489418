// The receivables grid of the main window: the list and the interest
// update, the marking by Enter and mouse with the running totals, Ctrl+T
// and Ctrl+L, "Marcar Vencidas", the order buttons, the date field, and
// the monthly-rate panel (F6) that slides down from above the window and
// sets the daily rate of the next interest update to a thirtieth of it.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/receivables/interest.h"
#include "acerto/core/receivables/list.h"
#include "acerto/core/startup/inicializar.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "shared/core/texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace acerto {

namespace {

constexpr int kRatePanelHiddenTop = -40;
constexpr int kRatePanelStep = 4;

}  // namespace

void TFormPrincipal::connectReceivables()
{
    connect(CheckBox2, &QCheckBox::toggled, this, &TFormPrincipal::overdueToggled);
    connect(RBCompra, &QRadioButton::toggled, this, [this](bool on) {
        if (on) orderClicked(Ordem::DataLanc);
    });
    connect(RBVenc, &QRadioButton::toggled, this, [this](bool on) {
        if (on) orderClicked(Ordem::DataVenc);
    });
}

// --- The list ------------------------------------------------------------------------------

bool TFormPrincipal::BuscaContasReceber(const Selecao &selecao)
{
    const auto totais =
        acerto::BuscaContasReceber(dm_, selecao, order, wallclock::today(), StringGridContasCli->cells());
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

void TFormPrincipal::orderClicked(Ordem chosen)
{
    order = chosen;
    CheckBox2->setChecked(false);
    if (EditCliCod->text().isEmpty()) return;
    const Selecao selecao = currentSelection();
    CalJuros(selecao);
    limparContas(StringGridContasCli->cells());
    LimpaDadosCliente();
    BuscaContasReceber(selecao);
    StringGridContasCli->setFocus();
}

void TFormPrincipal::dateEntered()
{
    vDataBaixa = MaskEditCliData->text();
    LimpaDadosCliente();
    if (!BuscaContasReceber(currentSelection())) return;
    StringGridContasCli->setEnabled(true);
    StringGridContasCli->setFocus();
}

// --- Marking -----------------------------------------------------------------------------

TotaisMarcados TFormPrincipal::markedTotals() const
{
    return {EditCuponsSel->text(), EditDebitoSJuros->text(), EditDebitoCJuros->text(), LabelJurosCalc->text()};
}

void TFormPrincipal::showMarkedTotals(const TotaisMarcados &totais)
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
    showMarkedTotals(acerto::MarcaDesmarca(StringGridContasCli->cells(), row, markedTotals()));
    if (Pular && row < StringGridContasCli->cells().rowCount() - 1) StringGridContasCli->setCurrentRow(row + 1);
}

void TFormPrincipal::markWithEnter()
{
    MarcaDesmarca(true);
}

void TFormPrincipal::pressGrid(int row)
{
    if (row > 0) StringGridContasCli->setCurrentRow(row);
    MarcaDesmarca(false);
}

// The outcome of a bulk marking on screen; a failed row is recorded and said.
void TFormPrincipal::showMarking(const Marcacao &marcacao, const QString &failed)
{
    showMarkedTotals(marcacao.totais);
    if (marcacao.linhaAtual) StringGridContasCli->setCurrentRow(*marcacao.linhaAtual);
    if (!marcacao.falha) return;
    dm_.GravarErros(*marcacao.falha);
    dialogs::messageBox(failed, shared::kAviso, dialogs::Icon::Information);
}

void TFormPrincipal::markAll()
{
    showMarking(marcarTodas(StringGridContasCli->cells(), markedTotals()),
                QStringLiteral("Não foi possível selecionar todas as contas."));
}

void TFormPrincipal::unmarkAll()
{
    showMarking(desmarcarTodas(StringGridContasCli->cells(), markedTotals()),
                QStringLiteral("Não foi possível desmarcar todas as contas."));
}

void TFormPrincipal::overdueToggled(bool mark)
{
    showMarking(marcarVencidas(StringGridContasCli->cells(), mark, wallclock::today()),
                QStringLiteral("Não foi possível selecionar todas as contas."));
}

// --- The monthly-rate panel ----------------------------------------------------------------

void TFormPrincipal::fillRates()
{
    EditTaxaMensal->setText(TAXA_MENSAL.toString());
    EditTaxaDiaria->setText(TAXA_DIARIA.toString());
}

void TFormPrincipal::hideRatePanel()
{
    TimerTaxas->stop();
    GroupBoxTaxaMensal->hide();
    GroupBoxTaxaMensal->move(GroupBoxTaxaMensal->x(), kRatePanelHiddenTop);
}

void TFormPrincipal::toggleRatePanel()
{
    fillRates();
    if (GroupBoxTaxaMensal->isHidden()) {
        GroupBoxTaxaMensal->show();
        GroupBoxTaxaMensal->raise();
        TimerTaxas->start();
        return;
    }
    hideRatePanel();
    EditCliCod->setFocus();
}

void TFormPrincipal::slideRatePanel()
{
    QGroupBox &ratePanel = *GroupBoxTaxaMensal;
    const int top = std::min(ratePanel.y() + kRatePanelStep, 0);
    ratePanel.move(ratePanel.x(), top);
    if (top < 0) return;
    TimerTaxas->stop();
    EditTaxaMensal->setFocus();
}

void TFormPrincipal::monthlyRateEntered()
{
    const QString typed = EditTaxaMensal->text();
    if (typed.trimmed().isEmpty()) {
        hideRatePanel();
        return;
    }
    const std::optional<Taxa> monthly = Taxa::parse(typed);
    // A rate below zero would lower the debts, one too large would leave the
    // interest beyond the money type: neither is stored.
    if (!monthly || !usableMonthlyRate(*monthly)) {
        dm_.GravarErros(QLatin1Char('\'') + typed +
                        (monthly ? QStringLiteral("' is not a usable monthly rate")
                                 : QStringLiteral("' is not a valid floating point value")));
        EditTaxaMensal->clear();
        dialogs::showMessage(QStringLiteral("Valor inválido."));
        EditTaxaMensal->setFocus();
        return;
    }
    TAXA_MENSAL = *monthly;
    TAXA_DIARIA = monthly->dividedBy(30);
    EditTaxaDiaria->setText(text::FormatFloat(QStringLiteral("###0.00"), TAXA_DIARIA.rounded(2)));
    setWindowTitle(tituloComTaxas(TAXA_MENSAL, TAXA_DIARIA));
    Label21->setText(diasParaBloquear(daysToBlock));
    hideRatePanel();
    EditCliCod->setFocus();
}

}  // namespace acerto
