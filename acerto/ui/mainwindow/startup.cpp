// The start of the main window and what it does before the receivables:
// the one-shot connection timer, the settings from EMPRESA and CONFTELA
// with the date check, the order of the list and the command line's
// customer; the window's keys seen before the focused control, the help
// box and its buttons; the customer search in its three modes, the
// agreement's base date, the pick list of names and the customer field's
// own handlers.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/convenio.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/startup/inicializar.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/connectionlost.h"
#include "shared/core/texts.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <initializer_list>

namespace acerto {

namespace {

using shared::kAviso;
using shared::ui::Ampulheta;
const QString kSim = QStringLiteral("SIM");
const QString kAtencao = QStringLiteral("Atenção");

using shared::ui::warningBox;

// Ctrl alone, whatever the keypad says.
bool ctrlOnly(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

void sayNoConnection()
{
    dialogs::messageBox(QStringLiteral("Não foi possível conectar no Banco!"), QStringLiteral("::: ERRO 001 :::"),
                        dialogs::Icon::Error);
}

}  // namespace

// --- Start ----------------------------------------------------------------------------

bool TFormPrincipal::connectDatabase()
{
    const Ampulheta hourglass;
    dm_.Status(QStringLiteral("Conectando ao banco de dados"));
    try {
        dm_.connectTo(conexao_);
        StatusBar1->setText(dm_.databaseName());
        return true;
    } catch (const std::exception &e) {
        StatusBar1->setText(dm_.databaseName());
        dm_.Status({});
        dm_.GravarErros(QString::fromUtf8(e.what()));
        return false;
    }
}

void TFormPrincipal::TimerConexaoTimer()
{
    TimerConexao->stop();
    if (!connectDatabase()) {
        sayNoConnection();
        Encerrar(1);
        return;
    }
    dm_.Status(QStringLiteral("Iniciando o aplicativo"));
    const bool goesOn = Inicializar();
    dm_.Status({});
    if (!goesOn) return;

    order = ordemInicial(dm_);
    (order == Ordem::DataLanc ? RBCompra : RBVenc)->setChecked(true);
    EditCliCod->setFocus();
    if (vParamCliente.trimmed().isEmpty()) return;
    EditCliCod->setText(vParamCliente);
    EditCliCod->setFocus();
    // The search reports its own failures in the error table.
    searchCustomer();
}

bool TFormPrincipal::Inicializar()
{
    tituloContas(StringGridContasCli->cells());
    const QDateTime now = wallclock::now();
    const Inicializacao start = lerInicializacao(dm_, now.date());
    dateFirst = start.dataPrimeiro ? QStringLiteral("SIM") : QStringLiteral("NAO");
    if (start.dataPrimeiro) MaskEditCliData->setEnabled(true);
    daysToBlock = start.diasBloqueio;
    MaskEditHora->setText(text::TimeToStr(now.time()));
    MaskEditCliData->setText(text::DateToStr(now.date()));
    TAXA_DIARIA = start.taxaDiaria;
    TAXA_MENSAL = start.taxaMensal;
    setWindowTitle(tituloComTaxas(TAXA_MENSAL, TAXA_DIARIA) + QStringLiteral("  - ") + vVersao);
    LabelEmpresa->setText(start.nomeFantasia);
    Label21->setText(diasParaBloquear(daysToBlock));
    if (start.avisoData) {
        warningBox(*start.avisoData);
        Encerrar(0);
        return false;
    }
    offersBooklet = start.gerarCarne;
    return true;
}

// --- Keys -------------------------------------------------------------------------------

bool TFormPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (windowKey(key->key(), key->modifiers())) {
            if (key->key() == Qt::Key_Escape && watched == EditCliCod) restoreCustomerCode();
            return true;
        }
        return fieldKey(watched, key);
    }
    case QEvent::FocusOut: {
        // Only a move to another control of the window leaves the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == EditCliCod && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            restoreCustomerCode();
        return false;
    }
    case QEvent::MouseButtonPress: return mousePressed(watched, static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        // The double click and its second press each toggle the row,
        // which leaves it as the first press did.
        return watched == StringGridContasCli->viewport();
    default: return false;
    }
}

bool TFormPrincipal::windowKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) {
        switch (key) {
        case Qt::Key_Escape: escapePressed(); return true;
        case Qt::Key_F1: showHelp(); return true;
        case Qt::Key_F5: clearSearch(); return true;
        case Qt::Key_F6: toggleRatePanel(); return true;
        default: return false;
        }
    }
    if (!ctrlOnly(modifiers)) return false;
    switch (key) {
    case Qt::Key_Q:
    case Qt::Key_D:
    case Qt::Key_F:
        if (markedCount() > 0) openSettlement(QString(QChar(key)));
        return true;
    case Qt::Key_T: markAll(); return true;
    case Qt::Key_L: unmarkAll(); return true;
    default: return false;
    }
}

bool TFormPrincipal::fieldKey(QObject *watched, QKeyEvent *event)
{
    if (!shared::ui::isEnter(event)) return false;
    if (watched == EditCliCod) searchCustomer();
    else if (watched == DBGridClientes) pickCustomer();
    else if (watched == StringGridContasCli) markWithEnter();
    else if (watched == MaskEditCliData) dateEntered();
    else if (watched == EditTaxaMensal) monthlyRateEntered();
    else return false;
    return true;
}

bool TFormPrincipal::mousePressed(QObject *watched, QMouseEvent *event)
{
    if (watched == ImageHelp) {
        showHelp();
    } else if (watched == ImageProcura) {
        EditCliCod->setFocus();
    } else if (watched == StringGridContasCli->viewport()) {
        const int row =
            event->button() == Qt::LeftButton ? StringGridContasCli->rowAt(event->position().toPoint().y()) : -1;
        StringGridContasCli->setFocus();
        pressGrid(row);
    } else {
        return false;
    }
    return true;
}

void TFormPrincipal::showHelp()
{
    dialogs::messageBox(QStringLiteral("ENTER  --- Marcar e desmarcar as notas\r"
                                       "SETA > --- Marcar as notas\r"
                                       "SETA < --- Desmarcar as notas\r"
                                       "ESC      --- Fazer o Acerto\r"
                                       "\r"
                                       "Obs.: USE O ENTER para pular de campo!\r"
                                       "\r"
                                       "ATALHOS:\r"
                                       "\r"
                                       "Ctrl + Q = Quitar\r"
                                       "Ctrl + D = Dar por conta\r"
                                       "Ctrl + F  = Financiar\r"
                                       "Ctrl + L = Desmarcar todas as contas\r"),
                        QStringLiteral("::: AJUDA :::"), dialogs::Icon::Information);
}

int TFormPrincipal::markedCount() const
{
    return text::StrToIntDef(EditCuponsSel->text(), 0);
}

void TFormPrincipal::sayInvalidCode() const
{
    dialogs::messageBox(QStringLiteral("Código de cliente inválido ") + EditCliCod->text() +
                            QStringLiteral(", VERIFIQUE!"),
                        kAtencao, dialogs::Icon::Warning);
}

void TFormPrincipal::openSettlement(const std::optional<QString> &ATALHO)
{
    // Until the settlement form is installed there is nothing to open.
    if (dialogFactories().FormAcerto) dialogFactories().FormAcerto(*this, ATALHO);
}

void TFormPrincipal::escapePressed()
{
    const QString code = EditCliCod->text().trimmed();
    if (!code.isEmpty() && !text::tryStrToInt(code)) sayInvalidCode();
    else if (markedCount() > 0) openSettlement(std::nullopt);
}

void TFormPrincipal::settleClicked()
{
    if (!text::tryStrToInt(EditCliCod->text())) {
        sayInvalidCode();
    } else if (markedCount() <= 0) {
        dialogs::messageBox(QStringLiteral("Nenhuma nota selecionada, VERIFIQUE!"), kAtencao, dialogs::Icon::Warning);
    } else {
        openSettlement(std::nullopt);
    }
}

// --- Customer search ----------------------------------------------------------------------

void TFormPrincipal::connectSearch()
{
    for (QRadioButton *mode : {RadioButtonBuscaCli, RBNBoleto, RadioButtonBuscaConv})
        connect(mode, &QRadioButton::clicked, this, [this, mode] { searchModeClicked(mode); });
    connect(BTConv, &QPushButton::clicked, this, &TFormPrincipal::agreementSearchClicked);
    connect(EditCliCod, &QLineEdit::textChanged, this, [this] { PanelNadaEncontrado->hide(); });
}

ModoBusca TFormPrincipal::searchMode() const
{
    if (RBNBoleto->isChecked()) return ModoBusca::Documento;
    if (RadioButtonBuscaConv->isChecked()) return ModoBusca::Convenio;
    return ModoBusca::Cliente;
}

Selecao TFormPrincipal::currentSelection() const
{
    const int code = text::StrToInt(EditCliCod->text());
    if (searchMode() == ModoBusca::Convenio) return Selecao::convenio(code, dataBaseConvenio(baseDate));
    return Selecao::cliente(code);
}

void TFormPrincipal::LimpaDadosCliente()
{
    showMarkedTotals(TotaisMarcados::zerados());
    EditValorRec->setText(QStringLiteral("0"));
    EditCliLimite->clear();
    EditCliSaldo->clear();
}

void TFormPrincipal::showAgreementFields(bool visible)
{
    for (QWidget *field : std::initializer_list<QWidget *>{Label17, EDDiaVenc_Convenio, Label18, EDDataBaseConv, BTConv})
        field->setVisible(visible);
}

void TFormPrincipal::hideCustomerName()
{
    EditCliNome->clear();
    EditCliNome->hide();
}

void TFormPrincipal::customerNotFound(const QString &text)
{
    EditCliCod->selectAll();
    EditCliCod->setFocus();
    warningBox(text);
    LimpaDadosCliente();
}

void TFormPrincipal::showPickList(std::vector<ClienteDaLista> list)
{
    pickList = std::move(list);
    QTableWidget &grid = *DBGridClientes;
    grid.setRowCount(static_cast<int>(pickList.size()));
    for (int row = 0; const ClienteDaLista &cliente : pickList) {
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
void TFormPrincipal::showCustomer(const ClienteEncontrado &cliente, bool withLimit)
{
    VALORDEVIDO = cliente.valorDevido;
    LimpaDadosCliente();
    EditCliCod->setText(cliente.codigo);
    vCodCli = cliente.codigo;
    EditCliNome->setText(cliente.nome);
    if (withLimit) {
        EditCliLimite->setText(text::moneyText(cliente.limite));
        EditCliSaldo->setText(text::moneyText(cliente.saldo()));
    }
    EditNControle->setText(cliente.codigo);
    EditCliNome->show();
    DBGridClientes->hide();
}

// The customer found: its interest brought up to date, then the list, or
// the wait at the date field.
void TFormPrincipal::listFoundCustomer(const ClienteEncontrado &cliente)
{
    CalJuros(cliente.selecao);
    if (dateFirst == kSim) MaskEditCliData->setFocus();
    else if (BuscaContasReceber(cliente.selecao)) StringGridContasCli->setFocus();
}

void TFormPrincipal::searchCustomer()
{
    if (searchMode() == ModoBusca::Convenio) {
        try {
            const std::optional<int> day = diaVencConvenio(dm_, EditCliCod->text());
            baseDate = day ? RetornaDataVen_Convenio(*day, wallclock::today()) : QString();
            EDDiaVenc_Convenio->setText(day ? QString::number(*day) : QString());
            EDDataBaseConv->setText(baseDate);
        } catch (const std::exception &e) {
            dm_.GravarErros(QString::fromUtf8(e.what()));
        }
    }
    runSearch();
}

// The search proper, from the search key on. A connection found lost is
// attached again and the search runs once more.
void TFormPrincipal::runSearch()
{
    const QString typed = EditCliCod->text();
    searchKey = typed;
    const Ampulheta hourglass;
    for (bool again = true; again;) {
        again = false;
        try {
            findCustomer(typed);
        } catch (const std::exception &e) {
            again = shared::isConnectionLost(e) && reconnectAfterLoss();
            // A failed search is recorded, not shown: the window stays usable.
            dm_.GravarErros(QString::fromUtf8(e.what()));
        }
    }
}

void TFormPrincipal::findCustomer(const QString &typed)
{
    PanelNadaEncontrado->hide();
    StringGridContasCli->setEnabled(true);
    hideCustomerName();
    EditNControle->clear();
    limparContas(StringGridContasCli->cells());
    const ModoBusca mode = searchMode();
    ResultadoBusca result = buscarCliente(dm_, mode, typed, baseDate);
    switch (result.tipo) {
    case ResultadoBusca::Tipo::ListaDeNomes: showPickList(std::move(result.lista)); break;
    case ResultadoBusca::Tipo::NenhumNome: customerNotFound(QStringLiteral("Nenhum cliente encontrado!")); break;
    case ResultadoBusca::Tipo::NaoEncontrado:
        VALORDEVIDO = {};
        customerNotFound(QStringLiteral("Nenhum cliente encontrado com este código!"));
        break;
    case ResultadoBusca::Tipo::SemDocumento:
        VALORDEVIDO = {};
        dm_.GravarErros(QStringLiteral("Nenhuma conta em aberto com o documento ") + typed);
        break;
    case ResultadoBusca::Tipo::Encontrado:
        showCustomer(result.cliente, mode != ModoBusca::Convenio);
        listFoundCustomer(result.cliente);
        break;
    }
}

bool TFormPrincipal::reconnectAfterLoss()
{
    dm_.Status(QStringLiteral("Conectando ao banco de dados"));
    const bool back = dm_.reconnect();
    dm_.Status({});
    if (!back) sayNoConnection();
    return back;
}

void TFormPrincipal::pickCustomer()
{
    LimpaDadosCliente();
    const int row = DBGridClientes->currentRow();
    if (row < 0 || row >= static_cast<int>(pickList.size())) return;
    const ClienteEncontrado cliente = clienteEscolhido(dm_, pickList[static_cast<std::size_t>(row)]);
    showCustomer(cliente, true);
    CalJuros(cliente.selecao);
    if (!BuscaContasReceber(cliente.selecao)) return;
    if (dm_.VerParamConfTela(QStringLiteral("ACERTO_HB_DATA")) == kSim) {
        MaskEditCliData->setEnabled(true);
        dateFirst = kSim;
        MaskEditCliData->setFocus();
    } else {
        StringGridContasCli->setFocus();
    }
}

void TFormPrincipal::restoreCustomerCode()
{
    if (!vCodCli.isEmpty()) EditCliCod->setText(vCodCli);
}

void TFormPrincipal::clearSearch()
{
    hideCustomerName();
    EditCliCod->clear();
    limparContas(StringGridContasCli->cells());
    LimpaDadosCliente();
    Label20->setText(QStringLiteral("0"));
    Label23->setText(QStringLiteral("0"));
    EditCliCod->setFocus();
}

void TFormPrincipal::searchModeClicked(QRadioButton *mode)
{
    showAgreementFields(mode == RadioButtonBuscaConv);
    if (mode == RadioButtonBuscaCli) {
        Label2->setText(QStringLiteral("Cliente"));
        limparContas(StringGridContasCli->cells());
    } else if (mode == RBNBoleto) {
        Label2->setText(QStringLiteral("Doc.:"));
        limparContas(StringGridContasCli->cells());
        hideCustomerName();
        EditCliCod->clear();
        EditCliCod->setFocus();
    } else {
        Label2->setText(QStringLiteral("Convenio:"));
        EditCliCod->setFocus();
    }
}

void TFormPrincipal::agreementSearchClicked()
{
    if (EditCliCod->text().trimmed().isEmpty()) {
        dialogs::messageBox(QStringLiteral("Convenio não informado!"), kAviso);
        return;
    }
    baseDate = EDDataBaseConv->text();
    runSearch();
}

}  // namespace acerto
