// The customer search of the main window: Enter in the customer field in
// its three modes, the agreement's base date, the pick list of names, the
// search-mode buttons and the customer field's own handlers.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/convenio.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/mainwindow/handlers.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/texts.h"
#include "shared/ui/warningbox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <initializer_list>

namespace acerto {

namespace {

using shared::kAviso;
const QString kSim = QStringLiteral("SIM");

using shared::ui::warningBox;

void mostrarConvenio(TFormPrincipal &w, bool visivel)
{
    for (QWidget *campo : std::initializer_list<QWidget *>{w.Label17, w.EDDiaVenc_Convenio, w.Label18,
                                                           w.EDDataBaseConv, w.BTConv})
        campo->setVisible(visivel);
}

void esconderNome(TFormPrincipal &w)
{
    w.EditCliNome->clear();
    w.EditCliNome->hide();
}

void naoEncontrado(TFormPrincipal &w, const QString &texto)
{
    w.EditCliCod->selectAll();
    w.EditCliCod->setFocus();
    warningBox(texto);
    w.LimpaDadosCliente();
}

void mostrarLista(TFormPrincipal &w, std::vector<ClienteDaLista> lista)
{
    w.clientesDaLista = std::move(lista);
    QTableWidget &grid = *w.DBGridClientes;
    grid.setRowCount(static_cast<int>(w.clientesDaLista.size()));
    for (int row = 0; const ClienteDaLista &cliente : w.clientesDaLista) {
        const QString cells[] = {cliente.codigo, cliente.nome, text::moneyText(cliente.limite)};
        for (int column = 0; column < 3; ++column) grid.setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    grid.setGeometry(83, 71, 363, 363);
    grid.show();
    grid.raise();
    grid.setCurrentCell(0, 0);
    grid.setFocus();
}

// The customer (or agreement) found, in the customer fields.
void mostrarCliente(TFormPrincipal &w, const ClienteEncontrado &cliente, bool comLimite)
{
    w.VALORDEVIDO = cliente.valorDevido;
    w.LimpaDadosCliente();
    w.EditCliCod->setText(cliente.codigo);
    vCodCli = cliente.codigo;
    w.EditCliNome->setText(cliente.nome);
    if (comLimite) {
        w.EditCliLimite->setText(text::moneyText(cliente.limite));
        w.EditCliSaldo->setText(text::moneyText(cliente.saldo()));
    }
    w.EditNControle->setText(cliente.codigo);
    w.EditCliNome->show();
    w.DBGridClientes->hide();
}

// The customer found: its interest brought up to date, then the list, or
// the wait at the date field.
void listarEncontrado(TFormPrincipal &w, const ClienteEncontrado &cliente)
{
    w.CalJuros(cliente.selecao);
    if (w.dataPrimeiro == kSim) {
        w.MaskEditCliData->setFocus();
    } else if (w.BuscaContasReceber(cliente.selecao)) {
        w.StringGridContasCli->setFocus();
    }
}

// The search proper, from the search key on.
void pesquisar(TFormPrincipal &w)
{
    const QString texto = w.EditCliCod->text();
    w.chaveBusca = texto;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    w.PanelNadaEncontrado->hide();
    w.StringGridContasCli->setEnabled(true);
    esconderNome(w);
    w.EditNControle->clear();
    limparContas(w.StringGridContasCli->cells());
    const ModoBusca modo = w.modoBusca();
    try {
        ResultadoBusca resultado = buscarCliente(w.dm(), modo, texto, w.dataBase);
        switch (resultado.tipo) {
        case ResultadoBusca::Tipo::ListaDeNomes: mostrarLista(w, std::move(resultado.lista)); break;
        case ResultadoBusca::Tipo::NenhumNome: naoEncontrado(w, QStringLiteral("Nenhum cliente encontrado!")); break;
        case ResultadoBusca::Tipo::NaoEncontrado:
            w.VALORDEVIDO = {};
            naoEncontrado(w, QStringLiteral("Nenhum cliente encontrado com este código!"));
            break;
        case ResultadoBusca::Tipo::SemDocumento:
            w.VALORDEVIDO = {};
            w.dm().GravarErros(QStringLiteral("Nenhuma conta em aberto com o documento ") + texto);
            break;
        case ResultadoBusca::Tipo::Encontrado:
            mostrarCliente(w, resultado.cliente, modo != ModoBusca::Convenio);
            listarEncontrado(w, resultado.cliente);
            break;
        }
    } catch (const std::exception &e) {
        // A failed search is recorded, not shown: the window stays usable.
        w.dm().GravarErros(QString::fromUtf8(e.what()));
    }
    QApplication::restoreOverrideCursor();
}

void ModoBuscaClick(TFormPrincipal &w, QRadioButton *modo)
{
    mostrarConvenio(w, modo == w.RadioButtonBuscaConv);
    if (modo == w.RadioButtonBuscaCli) {
        w.Label2->setText(QStringLiteral("Cliente"));
        limparContas(w.StringGridContasCli->cells());
    } else if (modo == w.RBNBoleto) {
        w.Label2->setText(QStringLiteral("Doc.:"));
        limparContas(w.StringGridContasCli->cells());
        esconderNome(w);
        w.EditCliCod->clear();
        w.EditCliCod->setFocus();
    } else {
        w.Label2->setText(QStringLiteral("Convenio:"));
        w.EditCliCod->setFocus();
    }
}

void BTConvClick(TFormPrincipal &w)
{
    if (w.EditCliCod->text().trimmed().isEmpty()) {
        dialogs::messageBox(QStringLiteral("Convenio não informado!"), kAviso);
        return;
    }
    w.dataBase = w.EDDataBaseConv->text();
    pesquisar(w);
}

}  // namespace

ModoBusca TFormPrincipal::modoBusca() const
{
    if (RBNBoleto->isChecked()) return ModoBusca::Documento;
    if (RadioButtonBuscaConv->isChecked()) return ModoBusca::Convenio;
    return ModoBusca::Cliente;
}

Selecao TFormPrincipal::selecaoAtual() const
{
    const int codigo = text::StrToInt(EditCliCod->text());
    if (modoBusca() == ModoBusca::Convenio) return Selecao::convenio(codigo, dataBaseConvenio(dataBase));
    return Selecao::cliente(codigo);
}

void TFormPrincipal::LimpaDadosCliente()
{
    mostrarTotais(TotaisMarcados::zerados());
    EditValorRec->setText(QStringLiteral("0"));
    EditCliLimite->clear();
    EditCliSaldo->clear();
}

void BuscarCliente(TFormPrincipal &w)
{
    if (w.modoBusca() == ModoBusca::Convenio) {
        try {
            const std::optional<int> dia = diaVencConvenio(w.dm(), w.EditCliCod->text());
            w.dataBase = dia ? RetornaDataVen_Convenio(*dia, wallclock::today()) : QString();
            w.EDDiaVenc_Convenio->setText(dia ? QString::number(*dia) : QString());
            w.EDDataBaseConv->setText(w.dataBase);
        } catch (const std::exception &e) {
            w.dm().GravarErros(QString::fromUtf8(e.what()));
        }
    }
    pesquisar(w);
}

void EscolherCliente(TFormPrincipal &w)
{
    w.LimpaDadosCliente();
    const int row = w.DBGridClientes->currentRow();
    if (row < 0 || row >= static_cast<int>(w.clientesDaLista.size())) return;
    const ClienteEncontrado cliente = clienteEscolhido(w.dm(), w.clientesDaLista[static_cast<std::size_t>(row)]);
    mostrarCliente(w, cliente, true);
    w.CalJuros(cliente.selecao);
    if (!w.BuscaContasReceber(cliente.selecao)) return;
    if (w.dm().VerParamConfTela(QStringLiteral("ACERTO_HB_DATA")) == kSim) {
        w.MaskEditCliData->setEnabled(true);
        w.dataPrimeiro = kSim;
        w.MaskEditCliData->setFocus();
    } else {
        w.StringGridContasCli->setFocus();
    }
}

void EditCliCodExit(TFormPrincipal &w)
{
    if (!vCodCli.isEmpty()) w.EditCliCod->setText(vCodCli);
}

void LimparPesquisa(TFormPrincipal &w)
{
    esconderNome(w);
    w.EditCliCod->clear();
    limparContas(w.StringGridContasCli->cells());
    w.LimpaDadosCliente();
    w.Label20->setText(QStringLiteral("0"));
    w.Label23->setText(QStringLiteral("0"));
    w.EditCliCod->setFocus();
}

void ligarBusca(TFormPrincipal &w)
{
    for (QRadioButton *modo : {w.RadioButtonBuscaCli, w.RBNBoleto, w.RadioButtonBuscaConv})
        QObject::connect(modo, &QRadioButton::clicked, &w, [&w, modo] { ModoBuscaClick(w, modo); });
    QObject::connect(w.BTConv, &QPushButton::clicked, &w, [&w] { BTConvClick(w); });
    QObject::connect(w.EditCliCod, &QLineEdit::textChanged, &w, [&w] { w.PanelNadaEncontrado->hide(); });
}

}  // namespace acerto
