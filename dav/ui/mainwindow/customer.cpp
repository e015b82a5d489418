// The customer of the sale: the header's customer search, the closing tab's
// customer search, the customer list with its colours, and the credit
// checks of a term sale with the dialogs that follow them.
#include "dav/ui/mainwindow/customer.h"

#include "dav/core/customer/creditcheck.h"
#include "dav/core/customer/customer.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/situacaocliente.h"
#include "dav/ui/dialogs/verificacliente.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/customerlist.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/focusreason.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/core/utils.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

namespace dav {

namespace {

// The list's place on the closing tab of the "PDV" layout, from the name field.
constexpr int kListaPdvAbaixo = 130;
constexpr int kListaPdvDireita = 40;
constexpr int kListaPdvLargura = 837;
constexpr int kListaPdvAltura = 404;
// ... and of the "PEDIDO" layout.
const QPoint kListaPedido(100, 145);
// Below the header field.
constexpr int kListaAbaixoDoCabecalho = 20;

bool shown(const QWidget *widget) { return !widget->isHidden(); }

using shared::ui::warningBox;

void showList(TFormPrincipal &w)
{
    w.DBGridCliente->show();
    w.DBGridCliente->raise();
}

void itemGridToColumn1(TFormPrincipal &w)
{
    StringGrid *grid = w.TabSheetItens->StringGridItem;
    grid->setCurrentCell(std::max(grid->currentRow(), 0), 1);
}

// The header's customer: its code into both code boxes and the sale.
void takeHeaderCode(TFormPrincipal &w, const Cliente &c)
{
    w.CODIGO_CLIENTE = QString::number(c.codigo);
    w.EDCodcli->setText(w.CODIGO_CLIENTE);
    w.TabSheetFecha->EDCodCliente->setText(w.CODIGO_CLIENTE);
}

void placeListBelowHeader(TFormPrincipal &w)
{
    const QPoint below = w.EDCLIENTE->mapTo(&w, QPoint(0, w.EDCLIENTE->height() + kListaAbaixoDoCabecalho));
    w.DBGridCliente->move(below);
    showList(w);
}

void placeListOnClosingTab(TFormPrincipal &w)
{
    if (vModeloDAV == QLatin1String("PDV")) {
        const QLineEdit *nome = w.TabSheetFecha->EditCliNome;
        w.DBGridCliente->setGeometry(nome->x() + kListaPdvDireita, nome->y() + kListaPdvAbaixo, kListaPdvLargura,
                                     kListaPdvAltura);
    } else {
        w.DBGridCliente->move(kListaPedido);
    }
    showList(w);
}

// After the closing tab took a customer: the operation option, else the
// operation, else the surcharge or discount.
void focusAfterCustomer(ClosingPage &fecha)
{
    if (shown(fecha.EDOP)) fecha.EDOP->setFocus();
    else if (fecha.EditOperacao->isEnabled()) fecha.EditOperacao->setFocus();
    else fecha.EditAcresDesc->setFocus();
}

// The closing tab takes customer `c`, with its locality and sector for the
// save. Reads the sector first, so that a failure leaves the fields as they were.
void takeClosingCustomer(TFormPrincipal &w, TDM_NEW &dm, const Cliente &c)
{
    const QString setor = c.codLocal.isEmpty() ? QString() : setorDoLocal(dm, c.codLocal);
    ClosingPage &fecha = *w.TabSheetFecha;
    fecha.EditCliCpf->setText(c.cpf);
    fecha.EditCliNome->setText(c.nome.trimmed());
    fecha.EDPerfil->setText(c.perfil);
    fecha.EditCliSituacao->setText(c.bloquear);
    w.CODIGO_CLIENTE = QString::number(c.codigo);
    fecha.EDCodCliente->setText(w.CODIGO_CLIENTE);
    vCodLocal = c.codLocal;
    vCodSetor = setor;
    w.DBGridCliente->hide();
    focusAfterCustomer(fecha);
}

// The whole record of the list's current row, read once per row; null when
// the list is empty or the customer is gone. Failures throw.
const Cliente *currentRecord(TFormPrincipal &w, TDM_NEW &dm)
{
    CustomerListPanel &lista = *w.DBGridCliente;
    const Cliente *hit = lista.currentHit();
    if (!hit || lista.record()) return lista.record();
    const std::vector<Cliente> found = buscarClientes(
        dm, {BuscaCliente::Tipo::Codigo, QString::number(hit->codigo), FiltroAtivo::Qualquer});
    if (found.empty()) return nullptr;
    lista.keepRecord(found.front());
    return lista.record();
}

void refuseName(ClosingPage &fecha, const QString &texto)
{
    fecha.EditCliNome->selectAll();
    fecha.EditCliNome->setFocus();
    warningBox(texto);
}

// The events of the customer controls, handed to the window's handlers.
class CustomerEvents : public QObject {
public:
    explicit CustomerEvents(TFormPrincipal &w) : QObject(&w), w_(w)
    {
        ClosingPage &fecha = *w.TabSheetFecha;
        for (QObject *watched : std::initializer_list<QObject *>{w.EDCLIENTE, fecha.EditCliNome, fecha.EDCodCliente,
                                                                  w.DBGridCliente->DBGridCliente_G})
            watched->installEventFilter(this);
        connect(w.EDCLIENTE, &QLineEdit::textChanged, this, [&w] { w.EDCLIENTEChange(); });
        connect(w.DBGridCliente->DBGridCliente_G, &QTableView::clicked, this, [&w] { w.DBGridCliente_GCellClick(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const ClosingPage &fecha = *w_.TabSheetFecha;
        if (watched == w_.EDCLIENTE) {
            if (type == QEvent::FocusIn && movedInsideWindow(event)) w_.EDCLIENTEEnter();
            if (type == QEvent::KeyPress) w_.EDCLIENTEKeyDown(static_cast<QKeyEvent *>(event)->key());
            if (type == QEvent::KeyRelease) searchHeaderWhenChanged();
        } else if (watched == fecha.EditCliNome || watched == fecha.EDCodCliente) {
            if (type == QEvent::FocusIn && movedInsideWindow(event)) w_.EditCliNomeEnter();
            if (type == QEvent::FocusOut && movedInsideWindow(event) && watched == fecha.EditCliNome) w_.EditCliNomeExit();
            if (shared::ui::isEnter(event)) {
                w_.EditCliNomeKeyPress(static_cast<const QLineEdit *>(watched));
                return true;
            }
        } else if (watched == w_.DBGridCliente->DBGridCliente_G) {
            if (type == QEvent::KeyPress) {
                w_.DBGridCliente_GKeyDown();
                if (shared::ui::isEnter(event)) {
                    w_.DBGridCliente_GKeyPress();
                    return true;
                }
            }
            if (type == QEvent::KeyRelease) w_.DBGridCliente_GKeyUp();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A key that leaves the text as the last search had it (Shift, the
    // arrows, a second release) searches nothing new; a blank field
    // searches nothing.
    void searchHeaderWhenChanged()
    {
        const QString texto = w_.EDCLIENTE->text();
        if (texto == lastSearched_ || texto.trimmed().isEmpty()) return;
        lastSearched_ = texto;
        w_.EDCLIENTEKeyUp();
    }

    TFormPrincipal &w_;
    QString lastSearched_;
};

}  // namespace

void connectCustomerHandlers(TFormPrincipal &w) { new CustomerEvents(w); }

void installCustomerDialogs(TFormPrincipal &w, TDM_NEW &dm)
{
    dialogFactories().FrVerifica_Cliente =
        releaseDialog(dm, {[&w] { return w.VerificacaoCliente ? *w.VerificacaoCliente : CreditCheck{}; },
                           [&w] { return w.TabSheetFecha->EditCodVendedor->text(); },
                           [&w] { return w.LabelGeralVlrPagar->text(); }});
    dialogFactories().FRSituacaoCLiente = customerStatusDialog(dm);
}

// --- Header -------------------------------------------------------------------------

void TFormPrincipal::EDCLIENTEEnter()
{
    const bool semItens = TabSheetItens->LabelNItens->text() == QLatin1String("0");
    EDCLIENTE->setEnabled(semItens);
    if (!semItens)
        dialogs::messageDlg(QStringLiteral("Para alterar o cliente não pode ter itens"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
}

void TFormPrincipal::EDCLIENTEChange()
{
    const QString texto = EDCLIENTE->text();
    if (!text::tryStrToInt(texto)) return;
    try {
        std::vector<Cliente> hits =
            buscarClientes(dm_, {BuscaCliente::Tipo::Codigo, texto, FiltroAtivo::SoNao, true});
        if (hits.empty()) return;
        CODIGO_CLIENTE = QString::number(hits.front().codigo);
        EDCodcli->setText(CODIGO_CLIENTE);
        if (shown(EDCodcli)) TabSheetFecha->EDCodCliente->setText(CODIGO_CLIENTE);
        DBGridCliente->setCodeHits(std::move(hits));
        placeListBelowHeader(*this);
        itemGridToColumn1(*this);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFormPrincipal::EDCLIENTEKeyDown(int Key)
{
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && shown(DBGridCliente))
        DBGridCliente->DBGridCliente_G->setFocus();
}

void TFormPrincipal::EDCLIENTEKeyUp()
{
    const QString texto = EDCLIENTE->text();
    try {
        if (text::tryStrToInt(texto)) {
            std::vector<Cliente> hits =
                buscarClientes(dm_, {BuscaCliente::Tipo::Codigo, texto, FiltroAtivo::ForaSim, true});
            if (hits.empty()) return;
            takeHeaderCode(*this, hits.front());
            DBGridCliente->setCodeHits(std::move(hits));
            itemGridToColumn1(*this);
            return;
        }
        // A name takes nobody: the customer is the row picked from the list.
        std::vector<Cliente> hits =
            buscarClientes(dm_, {BuscaCliente::Tipo::NomeContendo, texto, FiltroAtivo::SoNao, true});
        if (!hits.empty()) {
            DBGridCliente->setHits(std::move(hits));
            placeListBelowHeader(*this);
            return;
        }
        if (PageControl->currentWidget() == TabSheetFecha)
            refuseName(*TabSheetFecha, QStringLiteral("Nenhum cliente encontrado!"));
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

// --- Closing tab ----------------------------------------------------------------------

void TFormPrincipal::EditCliNomeEnter()
{
    ClosingPage &fecha = *TabSheetFecha;
    if (shown(EDCodcli)) fecha.EditCliNome->setText(EDCLIENTE->text());
    fecha.DBGridOperacao->hide();
    fecha.ButtonConcluir->setEnabled(true);
}

void TFormPrincipal::EditCliNomeExit()
{
    ClosingPage &fecha = *TabSheetFecha;
    const QString codigo = fecha.EDCodCliente->text().trimmed();
    if (codigo.isEmpty()) return;
    if (codigo == QLatin1String("0") && !fecha.EditCliNome->text().isEmpty()) {
        EDCLIENTE->setText(fecha.EditCliNome->text());
        return;
    }
    try {
        // Whatever its deactivation mark: the fields show who the code is.
        std::vector<Cliente> hits;
        if (text::tryStrToInt(codigo))
            hits = buscarClientes(dm_, {BuscaCliente::Tipo::Codigo, codigo, FiltroAtivo::Qualquer});
        fecha.EditCliNome->setText(hits.empty() ? QString() : hits.front().nome);
        fecha.EDCodCliente->setText(hits.empty() ? QString() : QString::number(hits.front().codigo));
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFormPrincipal::EditCliNomeKeyPress(const QLineEdit *Sender)
{
    ClosingPage &fecha = *TabSheetFecha;
    // The code box searches the code typed in it; the name field (and a blank
    // code box) the header's code when it has one, else the name.
    const bool codigoDigitado = Sender == fecha.EDCodCliente && !fecha.EDCodCliente->text().trimmed().isEmpty();
    const QLineEdit *digitado = codigoDigitado ? fecha.EDCodCliente : fecha.EditCliNome;
    if (digitado->text().trimmed() == QLatin1String("0")) {
        fecha.EditOperacao->setText(QStringLiteral("V"));
        fecha.LabelOperacao->setText(QStringLiteral("VENDA"));
        ButtonConcluirClick();
        return;
    }
    fecha.LBOperacao->setText(fecha.LabelOperacao->text());
    const QString texto = codigoDigitado                          ? fecha.EDCodCliente->text()
                          : EDCodcli->text().trimmed().isEmpty() ? fecha.EditCliNome->text()
                                                                  : EDCodcli->text();
    try {
        if (text::tryStrToInt(texto)) {
            const std::vector<Cliente> hits =
                buscarClientes(dm_, {BuscaCliente::Tipo::Codigo, texto, FiltroAtivo::ForaSim});
            if (hits.empty()) refuseName(fecha, QStringLiteral("Cliente não encontrado ou desativado, VERIFIQUE!"));
            else takeClosingCustomer(*this, dm_, hits.front());
            return;
        }
        const BuscaCliente busca =
            shared::ValidaCpfCnpj(texto)
                ? BuscaCliente{BuscaCliente::Tipo::Cpf, texto.trimmed(), FiltroAtivo::ForaSim, true}
                : BuscaCliente{BuscaCliente::Tipo::NomeIniciando, texto, FiltroAtivo::ForaSim, true};
        std::vector<Cliente> hits = buscarClientes(dm_, busca);
        if (hits.empty()) {
            refuseName(fecha, QStringLiteral("cliente não encontrado!"));
            const QString semCliente = dm_.VerParamConfTela(QStringLiteral("DAV_VD_SEMCLI"));
            if (!semCliente.isEmpty() && semCliente != QLatin1String("NAO")) {
                CODIGO_CLIENTE = QStringLiteral("0");
                fecha.EDCodCliente->setText(CODIGO_CLIENTE);
                fecha.EditOperacao->setFocus();
            }
            return;
        }
        // The list takes nobody: Enter on it takes the row moved to or clicked.
        DBGridCliente->setHits(std::move(hits));
        placeListOnClosingTab(*this);
        DBGridCliente->DBGridCliente_G->setFocus();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

// --- Customer list ----------------------------------------------------------------------

void TFormPrincipal::DBGridCliente_GCellClick()
{
    const Cliente *hit = DBGridCliente->currentHit();
    if (!hit) return;
    CODIGO_CLIENTE = QString::number(hit->codigo);
    try {
        if (const Cliente *c = currentRecord(*this, dm_)) DBGridCliente->showRemarks(*c);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFormPrincipal::DBGridCliente_GKeyDown()
{
    const Cliente *c = DBGridCliente->currentHit();
    if (!c) return;
    if (!shown(EDCLIENTE)) {
        DBGridCliente_GCellClick();
        return;
    }
    takeHeaderCode(*this, *c);
    EDCLIENTE->setText(c->nome.trimmed());
}

void TFormPrincipal::DBGridCliente_GKeyUp() { DBGridCliente_GKeyDown(); }

void TFormPrincipal::DBGridCliente_GKeyPress()
{
    const Cliente *atual = DBGridCliente->currentHit();
    if (!atual) return;
    const Cliente c = *atual;
    ClosingPage &fecha = *TabSheetFecha;
    if (shown(EDCodcli)) {
        fecha.EditCliNome->setText(EDCLIENTE->text());
        fecha.EditCliNome->setEnabled(false);
    }
    if (shown(EDCLIENTE)) {
        takeHeaderCode(*this, c);
        EDCLIENTE->setText(c.nome.trimmed());
        DBGridCliente->hide();
        if (shown(TabSheetItens->PanelItens)) TabSheetItens->EdDesc->setFocus();
        else TabSheetItens->StringGridItem->setFocus();
        itemGridToColumn1(*this);
        return;
    }
    try {
        const Cliente *registro = currentRecord(*this, dm_);
        if (!registro) return;
        takeClosingCustomer(*this, dm_, *registro);
        fecha.CBResPromo->setCurrentText(registro->bloquear == QLatin1String("VIP") ? QStringLiteral("S")
                                                                                     : QStringLiteral("N"));
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

// --- Credit checks ------------------------------------------------------------------------

bool TFormPrincipal::Verificar_Cliente()
{
    vClienteBloqueado = 0;
    vClienteRestricao = 0;
    VerificacaoCliente = std::make_unique<CreditCheck>();
    try {
        *VerificacaoCliente = verificarCliente(dm_, CODIGO_CLIENTE, vSomaPrazo);
    } catch (const std::exception &e) {
        TratarErro(e);
        return false;
    }
    vClienteBloqueado = VerificacaoCliente->bloqueado ? 1 : 0;
    vClienteRestricao = VerificacaoCliente->restricao ? 1 : 0;
    if (!VerificacaoCliente->aviso90Dias.isEmpty())
        dialogs::messageDlg(VerificacaoCliente->aviso90Dias, dialogs::DlgType::Information, dialogs::Button::Ok);
    return true;
}

}  // namespace dav
