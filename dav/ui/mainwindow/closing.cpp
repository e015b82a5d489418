// The closing tab: its show, the operation field with its list of
// FORPGTO_DAV rows, "Cancelar", and "Avançar", which checks the tab in a
// fixed order, hands the amount to the payment form and leads to the
// receivables or cheque tab or to the save. The rules and reads are in
// dav/core/sale/closing.h.
#include "dav/ui/mainwindow/closing.h"

#include "dav/core/customer/customer.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/closing.h"
#include "dav/core/sale/closingdiscount.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/formaspagto.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/customerlist.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace dav {

bool isShown(const QWidget *widget) { return !widget->isHidden(); }

bool focusFirstShown(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        if (isShown(control) && control->isEnabled()) {
            control->setFocus();
            return true;
        }
    }
    return false;
}

QString typedPassword(const QLineEdit *field)
{
    return field->text().toUpper();
}


ClosingHandlers::ClosingHandlers(QObject *parent, std::initializer_list<QObject *> watched) : QObject(parent)
{
    for (QObject *control : watched) control->installEventFilter(this);
}

bool ClosingHandlers::eventFilter(QObject *watched, QEvent *event)
{
    const FieldEvent e{event, shared::ui::isEnter(event),
                       event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up,
                       shared::ui::isEntering(event), shared::ui::isLeaving(event)};
    try {
        return handle(watched, e) || QObject::eventFilter(watched, event);
    } catch (const std::exception &error) {
        TratarErro(error);
        return e.enter;
    }
}

bool isCashierOrManager() { return vCargoFunc == QLatin1String("CAIXA") || vCargoFunc == QLatin1String("GERENTE"); }

namespace {

const QString kVenda = QStringLiteral("V");
const QString kDevolucao = QStringLiteral("3");
const QString kOrcamento = QStringLiteral("O");

void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls) control->setVisible(shown);
}

void setCouponShown(ClosingPage &f, bool shown) { setShown({f.LBCupomDesc, f.EDCupomDesc}, shown); }

// The focus after an operation was chosen: "OP:", else "Usar Índice:", else the A/D field.
void focusAfterOperation(ClosingPage &f) { focusFirstShown({f.EDOP, f.ComboBoxUsarIndice, f.EditAcresDesc}); }

// The operation's row: its caption on both labels and its letter in the field.
void takeOperation(ClosingPage &f, const OperacaoDav &op)
{
    f.LabelOperacao->setText(op.descricao);
    f.LBOperacao->setText(op.descricao);
    f.EditOperacao->setText(op.op);
}

// The operation field, its list and the buttons of the tab.
class ClosingTab : public ClosingHandlers {
public:
    ClosingTab(TFormPrincipal &w, TDM_NEW &dm)
        : ClosingHandlers(&w, {w.TabSheetFecha->EditOperacao, w.TabSheetFecha->DBGridOperacao,
                               w.TabSheetFecha->EDPerfil}),
          w_(w), dm_(dm), f_(*w.TabSheetFecha)
    {
        connect(f_.ButtonConcluir, &QPushButton::clicked, this, [&w] { w.ButtonConcluirClick(); });
        connect(f_.ButtonCancelar, &QPushButton::clicked, this, [this] {
            try {
                ButtonCancelarClick();
            } catch (const std::exception &e) {
                TratarErro(e);
            }
        });
    }

protected:
    bool handle(QObject *watched, const FieldEvent &e) override
    {
        if (watched == f_.EditOperacao) {
            if (e.entering) EditOperacaoEnter();
            if (e.leaving) EditOperacaoExit();
            if (e.enter) EditOperacaoKeyPress();
            if (e.up) f_.EditCliNome->setFocus();
            return e.enter || e.up;
        }
        if (watched == f_.DBGridOperacao) {
            if (e.enter) DBGridOperacaoKeyPress();
            if (e.up) focusFirstShown({f_.EditCliNome, f_.EDOP, f_.EditOperacao, f_.EditAcresDesc});
            return e.enter || e.up;
        }
        if (e.enter) focusFirstShown({f_.EDOP, f_.EditOperacao, f_.EditAcresDesc});
        return e.enter;
    }

private:
    void EditOperacaoEnter()
    {
        f_.EDCupomDesc->setEnabled(true);
        f_.CBResPromo->setCurrentText(f_.EditCliSituacao->text() == QLatin1String("VIP") ? QStringLiteral("S")
                                                                                          : QStringLiteral("N"));
        openList();
    }

    // The offered operations over the tab, the second row selected for an
    // estimate when DAV_OP_ORC is set.
    void openList()
    {
        const std::vector<OperacaoDav> operacoes = operacoesOferecidas(dm_);
        QTableWidget &list = *f_.DBGridOperacao;
        list.setRowCount(static_cast<int>(operacoes.size()));
        for (int row = 0; row < static_cast<int>(operacoes.size()); ++row) {
            list.setItem(row, 0, new QTableWidgetItem(operacoes[row].op));
            list.setItem(row, 1, new QTableWidgetItem(operacoes[row].descricao));
        }
        const bool segunda = f_.EditOperacao->text() == kOrcamento && dm_.switchOn(QStringLiteral("DAV_OP_ORC"));
        list.setCurrentCell(segunda && list.rowCount() > 1 ? 1 : 0, 0);
        list.show();
        list.raise();
        list.setFocus();
    }

    void EditOperacaoExit()
    {
        if (f_.EditOperacao->text().isEmpty()) f_.EditOperacao->setText(kVenda);
        f_.ButtonConcluir->setText(QStringLiteral("Concluir"));
        if (!dm_.switchOn(QStringLiteral("CUPOM_DESCONTO"))) return;
        if (f_.EditOperacao->text() == kVenda) setCouponShown(f_, true);
        else if (f_.EditOperacao->text() == kDevolucao) setCouponShown(f_, false);
    }

    void EditOperacaoKeyPress()
    {
        f_.LabelOperacao->clear();
        f_.LBOperacao->clear();
        const QString letra = f_.EditOperacao->text();
        if (letra.isEmpty()) {
            openList();
            return;
        }
        if (const std::optional<OperacaoDav> op = operacaoOferecida(dm_, letra)) {
            takeOperation(f_, *op);
            f_.DBGridOperacao->hide();
            focusAfterOperation(f_);
            return;
        }
        shared::ui::warningBox(QStringLiteral("Nenhuma operação encontrada!"));
        if (focusFirstShown({f_.EDOP})) return;
        QLineEdit *again = f_.EditOperacao->isEnabled() ? f_.EditOperacao : f_.EditAcresDesc;
        again->setFocus();
        again->selectAll();
    }

    void DBGridOperacaoKeyPress()
    {
        QTableWidget &list = *f_.DBGridOperacao;
        const int row = list.currentRow();
        if (row < 0) return;
        takeOperation(f_, {list.item(row, 0)->text(), list.item(row, 1)->text()});
        list.hide();
        EditOperacaoExit();
        focusAfterOperation(f_);
    }

    void ButtonCancelarClick()
    {
        if (w_.PageControl->currentWidget() != &f_) return;
        if (dialogs::messageBox(QStringLiteral("Deseja voltar a tela dos itens?"), kAviso, dialogs::Icon::Question,
                                dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes)
            return;
        if (vModeloDAV == QLatin1String("PEDIDO")) {
            w_.showPage(w_.TabSheetItens);
            hideClosingAndCheques();
            f_.LabelGeralVlrPagar_NetBook->setText(QStringLiteral("0,00"));
            w_.TabSheetItens->StringGridItem->setFocus();
        } else if (vModeloDAV == QLatin1String("PDV")) {
            w_.setTabVisible(w_.TabSheetItens, false);
            w_.showPage(w_.TSPDV);
            hideClosingAndCheques();
            w_.TSPDV->EDCodBarra->setFocus();
        }
    }

    void hideClosingAndCheques()
    {
        w_.setTabVisible(&f_, false);
        w_.setTabVisible(w_.TSCheque, false);
        f_.ButtonConcluir->setEnabled(true);
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ClosingPage &f_;
};

// "Avançar": each step answers whether the closing goes on.
class Avancar {
public:
    Avancar(TFormPrincipal &w, TDM_NEW &dm) : w_(w), dm_(dm), f_(*w.TabSheetFecha), supermercado_(isSupermarket(dm)) {}

    void run()
    {
        if (!deliveryPerson() || !discountValue() || !customer() || !deliveryField()) return;
        vCodUsuLiberacao.clear();
        vNomeUsuLiberacao.clear();
        vSomaPrazo = {};
        if (!customerRequired() || !typedDiscount()) return;
        prepare();
        if (!w_.Calc_Desc_Rodape(vModeloDAV) || !cashier()) return;
        if (dm_.switchOn(QStringLiteral("CUPOM_DESCONTO"))) setCouponShown(f_, true);
        if (!sellerPassword()) return;
        recordBatch();
        if (!payment() || !afterPayment()) return;
        const PartesDoPagamento partes = somarPrazoECheque(vFormasPagto);
        vSomaPrazo = partes.prazo;
        vSomaCheque = partes.cheque;
        vValorPrazo = vSomaPrazo;
        if (!vSomaPrazo.isZero() && !termPart()) return;
        vPosicao = QStringLiteral("POS1490");
        if (vSomaCheque > text::Currency()) {
            ChequesPage &cheques = *w_.TSCheque;
            cheques.LBTotal_Cheque->setText(money2(vSomaCheque));
            cheques.LBRECCheque->setText(QStringLiteral("0,00"));
            cheques.EDQtdeCheque->setText(QStringLiteral("1"));
            goToTab(&cheques);
            cheques.EDQtdeCheque->setFocus();
            return;
        }
        save();
    }

private:
    QString trimmed(const QLineEdit *field) const { return field->text().trimmed(); }

    // 1: a delivery needs a known delivery person.
    bool deliveryPerson()
    {
        if (!dm_.switchOn(QStringLiteral("HABI_PROF_DAV")) || f_.EditEntregar->text() != QLatin1String("S"))
            return true;
        const QString codigo = trimmed(f_.EDCodProfiss);
        QString recusa;
        if (codigo.isEmpty() && haEntregador(dm_)) recusa = QStringLiteral("Entregador não informado, VERIFIQUE!");
        else if (!codigo.isEmpty() && !nomeDoEntregador(dm_, codigo))
            recusa = QStringLiteral("Entregador não encontrado, VERIFIQUE!");
        if (recusa.isEmpty()) return true;
        shared::ui::warningBox(recusa);
        f_.EDCodProfiss->setFocus();
        return false;
    }

    // 2: an empty value is 0; a value with a percentage gives the percentage again.
    bool discountValue()
    {
        if (f_.EditAcrescDescValor->text().isEmpty()) f_.EditAcrescDescValor->setText(QStringLiteral("0"));
        if (text::parseNumberOrZero(f_.EditAcrescDescValor->text()) > text::Currency() &&
            !trimmed(f_.EditAcresDescPorcent).isEmpty())
            percentFromValue(w_);
        return true;
    }

    // 3: the customer's name and code as the customer table has them.
    bool customer()
    {
        const QString codigo = trimmed(f_.EDCodCliente);
        if (codigo.isEmpty() || codigo == QLatin1String("0")) return true;
        std::vector<Cliente> hits;
        if (text::tryStrToInt(codigo))
            hits = buscarClientes(dm_, {BuscaCliente::Tipo::Codigo, codigo, FiltroAtivo::Qualquer});
        f_.EditCliNome->setText(hits.empty() ? QString() : hits.front().nome);
        f_.EDCodCliente->setText(hits.empty() ? QString() : QString::number(hits.front().codigo));
        return true;
    }

    // 4
    bool deliveryField()
    {
        if (!dm_.switchOn(QStringLiteral("DAV_ENTREGA")) || !trimmed(f_.EditEntregar).isEmpty()) return true;
        dialogs::showMessage(QStringLiteral("Campo Entrega não informado, VERIFIQUE!"));
        f_.EditEntregar->setFocus();
        return false;
    }

    // 6
    bool customerRequired()
    {
        if (w_.PageControl->currentWidget() != &f_) return true;
        const QString codigo = trimmed(f_.EDCodCliente);
        if (!codigo.isEmpty() && codigo != QLatin1String("0")) return true;
        const QString semCliente = dm_.VerParamConfTela(QStringLiteral("DAV_VD_SEMCLI"));
        if (!semCliente.isEmpty() && semCliente != QLatin1String("NAO")) return true;
        dialogs::showMessage(QStringLiteral("Cliente não informado, VERIFIQUE!"));
        f_.EditCliNome->setFocus();
        return false;
    }

    // 7: a value typed and not confirmed is checked against the cap, without tolerance.
    bool typedDiscount()
    {
        if (f_.EditAcrescDescValor->text().isEmpty() || vPrecoLiberado != QLatin1String("N")) return true;
        percentFromValue(w_);
        return !refuseTypedAmount(w_, false);
    }

    // 8, 9
    void prepare()
    {
        w_.TabSheetContaRec->EditContRecQuantPag->setText(QStringLiteral("1"));
        w_.TSCheque->EDQtdeCheque->setText(QStringLiteral("1"));
        f_.ButtonConcluir->setEnabled(false);
        vValorContrec = {};
        vValorPrazo = {};
        for (auto *field : {f_.EditAcrescDescValor, f_.EditAcresDescPorcent})
            if (field->text().isEmpty()) field->setText(QStringLiteral("0"));
        if (w_.LabelGeralAcresDesc->text().isEmpty()) w_.LabelGeralAcresDesc->setText(QStringLiteral("0"));
        if (w_.LabelGeralVlrPagar->text() != QLatin1String("00,00")) return;
        if (direcaoDe(f_.EditAcresDesc->text()) == Direcao::Nenhuma) {
            f_.EditAcresDescPorcent->clear();
            f_.EditAcrescDescValor->clear();
        }
        w_.LabelGeralAcresDesc->setText(f_.EditAcrescDescValor->text());
        applyAmountToPay(w_);
    }

    // 11: a cashier's code, role and password.
    bool cashier()
    {
        if (!isShown(f_.EditCodCaixa) || trimmed(f_.EditCodCaixa).isEmpty()) return true;
        using Resultado = ConferenciaCaixa::Resultado;
        const ConferenciaCaixa caixa = conferirCaixa(dm_, trimmed(f_.EditCodCaixa), typedPassword(f_.EDSenhaCaixa));
        switch (caixa.resultado) {
        case Resultado::NaoECaixa:
            dialogs::messageDlg(QStringLiteral("Funcionário não é caixa, Verifique!"), dialogs::DlgType::Information,
                                dialogs::Button::Ok);
            f_.EditFormaPagto->clear();
            f_.LabelFormaPgto->clear();
            f_.EditCodCaixa->setFocus();
            return false;
        case Resultado::SenhaNaoConfere:
            dialogs::messageDlg(QStringLiteral("Senha do caixa não confere, Verifique!"),
                                dialogs::DlgType::Information, dialogs::Button::Ok);
            f_.EDSenhaCaixa->clear();
            f_.EDSenhaCaixa->setFocus();
            return false;
        case Resultado::SemUsuario:
            shared::ui::warningBox(QStringLiteral("Nenhum caixa encontrado com este código!"));
            f_.EditCodCaixa->setFocus();
            f_.EditCodCaixa->selectAll();
            return false;
        case Resultado::Confere: break;
        }
        f_.EditNomeCaixa->setText(caixa.nomeFunc);
        return true;
    }

    // 13
    bool sellerPassword()
    {
        if (supermercado_) return true;
        const SenhaVendedor senha{dm_.switchOn(QStringLiteral("FECH_DAV_SECX")), isShown(f_.EditSenhaVendedor),
                                  !trimmed(f_.EditCodCaixa).isEmpty(), typedPassword(f_.EditSenhaVendedor),
                                  vDigitarSenhaFunc, vSenhaFunc};
        if (senhaDoVendedorConfere(dm_, senha)) return true;
        shared::ui::warningBox(QStringLiteral("Senha do vendedor não confere com a de abertura!"));
        f_.EditSenhaVendedor->setFocus();
        f_.EditSenhaVendedor->selectAll();
        return false;
    }

    // 14
    void recordBatch()
    {
        const QString lote = f_.EditNLote->text();
        if (lote.isEmpty() || lote == QLatin1String("0")) return;
        dm_.Verif_TabAuxiliar(QStringLiteral("SEQ_LOTE"), QStringLiteral("SEQUENCIA DO LOTE"), lote,
                              QStringLiteral("ADICIONAR"));
    }

    // 15, 16: the payment form with the amount to pay, negative for a return.
    bool payment()
    {
        QString valor = w_.LabelGeralVlrPagar->text();
        if (f_.EditOperacao->text() == kDevolucao && !valor.startsWith(u'-')) valor.prepend(u'-');
        vValorAPagar = valor;
        vCancelouPagto.clear();
        openIfInstalled(dialogFactories().FormFormasPagto, &w_);
        if (vCancelouPagto != QLatin1String("S")) return true;
        vCancelouPagto.clear();
        return false;
    }

    // 17: what the tab still misses once the payment is split.
    bool afterPayment()
    {
        QWidget *missing = nullptr;
        if (f_.EditCliNome->text().isEmpty()) {
            missing = f_.EditCliNome;
        } else if (f_.EditOperacao->text().isEmpty()) {
            missing = isShown(f_.EDOP) ? f_.EDOP
                      : f_.EditOperacao->isEnabled() ? static_cast<QWidget *>(f_.EditOperacao)
                                                     : f_.EditAcresDesc;
        } else if (!seller()) {
            return false;
        }
        if (missing) {
            missing->setFocus();
            return false;
        }
        if (dm_.switchOn(QStringLiteral("CUPOM_DESCONTO"))) f_.EDCupomDesc->show();
        if (!supermercado_ && !isShown(f_.EditCodCaixa) && isShown(f_.EditSenhaVendedor) &&
            f_.EditSenhaVendedor->text().isEmpty())
            missing = f_.EditSenhaVendedor;
        else if (f_.EditEntregar->text().isEmpty() && f_.isVisible() && isShown(f_.EditEntregar) &&
                 f_.EditEntregar->isEnabled() && deliveryRequired())
            missing = f_.EditEntregar;
        else if (isShown(f_.EditNLote) && f_.EditNLote->text().isEmpty() && w_.PageControl->currentWidget() == &f_)
            missing = f_.EditNLote;
        if (missing) {
            missing->setFocus();
            return false;
        }
        return vValorPagtoDigitado != 0;
    }

    // OBR_CAMPO_ENTG; a failing read skips the rule.
    bool deliveryRequired()
    {
        try {
            return dm_.switchOn(QStringLiteral("OBR_CAMPO_ENTG"));
        } catch (const std::exception &) {
            return false;
        }
    }

    bool seller()
    {
        if (trimmed(f_.EditNomeVendedor).isEmpty() && !isShown(f_.EditNomeVendedor))
            f_.EditCodVendedor->setText(vCodVendedorPDV);
        if (f_.EditCodVendedor->text().isEmpty()) f_.EditCodVendedor->setText(vCodFunc);
        if (f_.EditNomeVendedor->text().isEmpty()) f_.EditNomeVendedor->setText(vNomeFunc);
        if (!f_.EditCodVendedor->text().isEmpty()) return true;
        if (isShown(f_.EditCodVendedor))
            (f_.EditCodVendedor->isEnabled() ? f_.EditCodVendedor : f_.EditSenhaVendedor)->setFocus();
        return false;
    }

    // 19: the term part needs an active customer, its credit checks and,
    // outside the supermarket, the receivables tab.
    bool termPart()
    {
        vValorContrec = vSomaPrazo;
        if (!clienteAtivo(dm_, w_.CODIGO_CLIENTE)) {
            dialogs::showMessage(QStringLiteral("Cliente não encontrado para o A PRAZO, VERIFIQUE!"));
            return false;
        }
        const bool aPrazo = vSomaPrazo > text::Currency();
        if (aPrazo && dm_.switchOn(QStringLiteral("VERIF_SIT_CLI")) && !creditChecked()) return false;
        if (aPrazo && dm_.switchOn(QStringLiteral("BLOQ_CL1PRAZO")) && w_.CODIGO_CLIENTE == QLatin1String("1")) {
            dialogs::showMessage(QStringLiteral("Venda a prazo para cliente 1,  não permitido!"));
            return false;
        }
        if (supermercado_ && !dm_.switchOn(QStringLiteral("PDV_PARCELAS"))) return true;
        vPosicao = QStringLiteral("POS1478");
        ReceivablesPage &parcelas = *w_.TabSheetContaRec;
        w_.setTabVisible(w_.TSCheque, false);
        parcelas.LabelRecTotalDav->setText(money2(vSomaPrazo));
        parcelas.LabelRecTotalPar->setText(QStringLiteral("0,00"));
        goToTab(&parcelas);
        parcelas.EditContRecQuantPag->setFocus();
        return false;
    }

    // The credit checks and, for a customer with findings, the release; false stops.
    bool creditChecked()
    {
        if (!w_.Verificar_Cliente()) return false;
        if (vClienteRestricao != 1) return true;
        if (f_.EditOperacao->text() == kVenda) {
            openIfInstalled(dialogFactories().FrVerifica_Cliente, &w_);
        } else {
            vClienteLiberado = QStringLiteral("N");
            vTelaRetorno.clear();
        }
        if (vTelaRetorno == QLatin1String("Verifica_Cliente") && f_.EditCliNome->isEnabled())
            f_.EditCliNome->setFocus();
        else if (f_.EditOperacao->isEnabled())
            f_.EditOperacao->setFocus();
        else if (f_.EditObs1->isEnabled())
            f_.EditObs1->setFocus();
        return vClienteLiberado != QLatin1String("S");
    }

    // The receivables or cheque tab takes the sale on from its total.
    void goToTab(QWidget *page)
    {
        w_.setTabVisible(&f_, false);
        w_.showPage(page);
    }

    // 21: the screen is cleared only for a sale that was saved.
    void save()
    {
        if (!(w_.executarFechamento ? w_.executarFechamento() : w_.Fechamento())) {
            f_.ButtonConcluir->setEnabled(true);
            return;
        }
        w_.limpar_Telas_Posicionar();
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ClosingPage &f_;
    const bool supermercado_;
};

// The operation of the sale kind chosen with F12: an ordinary sale "V"
// (or an estimate already typed), a return "3" or an estimate "O".
void showOperation(ClosingPage &f, TDM_NEW &dm)
{
    if (vOperacao.isEmpty()) {
        if (f.EditOperacao->text() == kOrcamento) {
            f.LabelOperacao->setText(QStringLiteral("Orçamento"));
            vStatusDAV = QStringLiteral("ABERTO");
        } else {
            f.EditOperacao->setText(kVenda);
            f.EditOperacao->setEnabled(true);
            f.LabelOperacao->setText(QStringLiteral("VENDA"));
        }
    } else if (vOperacao == QStringLiteral("Devolução") || vOperacao == QStringLiteral("Orçamento")) {
        const QString letra = vOperacao == QStringLiteral("Devolução") ? kDevolucao : kOrcamento;
        f.EditOperacao->setText(letra);
        f.EditOperacao->setEnabled(false);
        if (const std::optional<OperacaoDav> op = operacaoOferecida(dm, letra)) takeOperation(f, *op);
    }
    f.LBOperacao->setText(f.LabelOperacao->text());
}

}  // namespace

void bindClosingTab(TFormPrincipal &w, TDM_NEW &dm) { new ClosingTab(w, dm); }

FormasPagtoJanela paymentFormWindow(TFormPrincipal &w)
{
    ClosingPage *f = w.TabSheetFecha;
    return {[f] { return f->EditCliNome->text(); }, [f] { return f->EditOperacao->text(); },
            [f] { return f->EDOP->text(); }, [f] { f->ButtonConcluir->setEnabled(true); }};
}

void TFormPrincipal::TabSheetFechaShow()
{
    ClosingPage &f = *TabSheetFecha;
    try {
        vPercCalculado = {};
        f.EditEntregar->setText(dm_.switchOn(QStringLiteral("DAV_ENTREGA")) ? QString() : QStringLiteral("N"));
        vTela = QStringLiteral("FECHAMENTO");
        DBGridCliente->hide();
        f.DBGridOperacao->hide();
        f.ButtonConcluir->setEnabled(true);
        if (f.EditCodVendedor->text().trimmed().isEmpty()) f.EditCodVendedor->setText(vCodFunc);
        if (!f.EditCodVendedor->text().trimmed().isEmpty())
            f.EditNomeVendedor->setText(nomeDoUsuario(dm_, f.EditCodVendedor->text().trimmed()));
        if (vUsarIndiceFinanceiro == kSim) {
            setShown({f.LabelUsarIndice, f.ComboBoxUsarIndice}, true);
            f.ComboBoxUsarIndice->setCurrentText(kSim);
        }
        setShown({f.LabelResPromo, f.CBResPromo}, dm_.switchOn(QStringLiteral("HAB_RESPPROMO")));
        if (dm_.switchOn(QStringLiteral("CUPOM_DESCONTO"))) setCouponShown(f, true);
        if (isSupermarket(dm_)) {
            setShown({f.LabelVendedor, f.EditCodVendedor, f.EditNomeVendedor, f.Label44, f.EditSenhaVendedor,
                      f.LabelCaixa, f.EditCodCaixa, f.EditNomeCaixa, f.Label156, f.EDSenhaCaixa, f.LabelComissao,
                      f.EditComissao, f.LabelComissaoPerc, f.LabelNLote},
                     false);
            setShown({f.LabelObs, f.EditObs1, f.EditObs2}, dm_.switchOn(QStringLiteral("DAV_OBS_SUP")));
            setShown({f.LabelNLote, f.EditNLote}, dm_.switchOn(QStringLiteral("T_ROMANEIO_LOTE")));
        }
        if (f.EditCliNome->text() == QLatin1String("VENDA CONSUMIDOR")) f.EditCliNome->clear();
        showOperation(f, dm_);
        if (dm_.switchOn(QStringLiteral("T_FECH_DAV_CAIXA"))) {
            setShown({f.LabelCaixa, f.EditCodCaixa, f.EditNomeCaixa, f.Label156, f.EDSenhaCaixa},
                     isCashierOrManager());
            if (isCashierOrManager()) {
                f.EditCodCaixa->setText(vCodUsuario);
                f.EditNomeCaixa->setText(nomeDoFuncionario(dm_, vCodUsuario).value_or(QString()).trimmed());
            }
        }
        if (!f.EditCliNome->isEnabled()) focusFirstShown({f.EDOP, f.EditOperacao, f.EditAcresDesc});
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}


void TFormPrincipal::ButtonConcluirClick()
{
    try {
        Avancar(*this, dm_).run();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

}  // namespace dav
