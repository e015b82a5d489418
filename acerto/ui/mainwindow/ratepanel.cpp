// The monthly-rate panel of the main window (F6): it slides down from
// above the window, takes a monthly rate and sets the daily rate of the
// next interest update to a thirtieth of it.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/startup/inicializar.h"
#include "acerto/ui/mainwindow/handlers.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace acerto {

namespace {

constexpr int kTopoEscondido = -40;
constexpr int kPasso = 4;

void preencherTaxas(TFormPrincipal &w)
{
    w.EditTaxaMensal->setText(w.TAXA_MENSAL.toString());
    w.EditTaxaDiaria->setText(w.TAXA_DIARIA.toString());
}

void esconderPainel(TFormPrincipal &w)
{
    w.TimerTaxas->stop();
    w.GroupBoxTaxaMensal->hide();
    w.GroupBoxTaxaMensal->move(w.GroupBoxTaxaMensal->x(), kTopoEscondido);
}

}  // namespace

void F6(TFormPrincipal &w)
{
    preencherTaxas(w);
    if (w.GroupBoxTaxaMensal->isHidden()) {
        w.GroupBoxTaxaMensal->show();
        w.GroupBoxTaxaMensal->raise();
        w.TimerTaxas->start();
        return;
    }
    esconderPainel(w);
    w.EditCliCod->setFocus();
}

void deslizarPainelTaxas(TFormPrincipal &w)
{
    QGroupBox &painel = *w.GroupBoxTaxaMensal;
    const int topo = std::min(painel.y() + kPasso, 0);
    painel.move(painel.x(), topo);
    if (topo < 0) return;
    w.TimerTaxas->stop();
    w.EditTaxaMensal->setFocus();
}

void EditTaxaMensalEnter(TFormPrincipal &w)
{
    const QString texto = w.EditTaxaMensal->text();
    if (texto.trimmed().isEmpty()) {
        esconderPainel(w);
        return;
    }
    const std::optional<Taxa> mensal = Taxa::parse(texto);
    if (!mensal) {
        w.dm().GravarErros(QLatin1Char('\'') + texto + QStringLiteral("' is not a valid floating point value"));
        w.EditTaxaMensal->clear();
        dialogs::showMessage(QStringLiteral("Valor inválido."));
        w.EditTaxaMensal->setFocus();
        return;
    }
    w.TAXA_MENSAL = *mensal;
    w.TAXA_DIARIA = mensal->dividedBy(30);
    w.EditTaxaDiaria->setText(text::FormatFloat(QStringLiteral("###0.00"), w.TAXA_DIARIA.rounded(2)));
    w.setWindowTitle(tituloComTaxas(w.TAXA_MENSAL, w.TAXA_DIARIA));
    w.Label21->setText(diasParaBloquear(w.diasBloqueio));
    esconderPainel(w);
    w.EditCliCod->setFocus();
}

}  // namespace acerto
