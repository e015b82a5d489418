// The lower half of the closing tab: seller, cashier, commission, delivery,
// delivery person, batch and the two observation lines. Enter looks up
// what was typed and moves on to the next field shown; the hard checks run
// again at "Avançar" (closing.cpp). The reads are in
// dav/core/sale/closing.h and closingfields.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/sale/closing.h"
#include "dav/core/sale/closingfields.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace dav {

namespace {

class ClosingFields : public ClosingHandlers {
public:
    ClosingFields(TFormPrincipal &w, TDM_NEW &dm, ClosingPage &f)
        : ClosingHandlers(&w, {f.EditCodVendedor, f.EditSenhaVendedor, f.EditCodCaixa, f.EDSenhaCaixa,
                               f.EditComissao, f.EditEntregar, f.EDCodProfiss, f.EditNLote, f.EditObs1, f.EditObs2}),
          dm_(dm), f_(f)
    {
    }

protected:
    bool handle(QObject *watched, const FieldEvent &e) override
    {
        if (watched == f_.EditCodVendedor) {
            if (e.entering) EditCodVendedorEnter();
            if (e.leaving) f_.DBBusca->hide();
            if (e.enter) EditCodVendedorKeyPress();
            if (e.up) f_.EditAcresDesc->setFocus();
            return e.enter || e.up || shared::ui::refusesAmountKey(e.event);
        }
        if (watched == f_.EditSenhaVendedor) {
            if (e.entering) f_.DBGridOperacao->hide();
            if (e.enter) focusFirstShown({f_.EditCodCaixa, f_.EditComissao, f_.EditEntregar});
            if (e.up) (f_.EditCodVendedor->isEnabled() ? f_.EditCodVendedor : f_.EditAcrescDescValor)->setFocus();
            return e.enter || e.up;
        }
        if (watched == f_.EditCodCaixa || watched == f_.EDSenhaCaixa) {
            if (e.entering && watched == f_.EditCodCaixa) f_.EditCodCaixa->selectAll();
            if (e.entering && watched == f_.EDSenhaCaixa) f_.DBGridOperacao->hide();
            if (e.enter) EditCodCaixaKeyPress(watched == f_.EditCodCaixa);
            if (e.up && watched == f_.EditCodCaixa)
                (f_.EditCodVendedor->isEnabled() ? f_.EditCodVendedor : f_.EditSenhaVendedor)->setFocus();
            return e.enter || (e.up && watched == f_.EditCodCaixa) || shared::ui::refusesAmountKey(e.event);
        }
        if (watched == f_.EditComissao) {
            if (e.enter) f_.EditEntregar->setFocus();
            return e.enter;
        }
        if (watched == f_.EditEntregar) {
            if (e.entering) f_.EditEntregar->selectAll();
            if (e.leaving) EditEntregarExit();
            if (e.enter && !focusFirstShown({f_.CBResPromo, f_.EditNLote, f_.EDCodProfiss, f_.EditObs1}))
                focusFirstShown({f_.ButtonConcluir});
            if (e.up) focusFirstShown({f_.EditCodCaixa, f_.EditSenhaVendedor, f_.EditAcresDesc});
            return e.enter || e.up;
        }
        if (watched == f_.EDCodProfiss) {
            if (e.entering) EDCodProfissEnter();
            if (e.leaving) f_.DBBusca->hide();
            if (e.enter) EDCodProfissKeyPress();
            if (e.up) f_.EditEntregar->setFocus();
            return e.enter || e.up || shared::ui::refusesAmountKey(e.event);
        }
        if (watched == f_.EditNLote) {
            if (e.enter) EditNLoteKeyPress();
            if (e.up) f_.EditEntregar->setFocus();
            return e.enter || e.up || shared::ui::refusesAmountKey(e.event, {.comma = false});
        }
        if (watched == f_.EditObs1) {
            if (e.entering) EditObs1Enter();
            if (e.enter) f_.EditObs2->setFocus();
            if (e.up) focusFirstShown({f_.EditNLote, f_.EDCodProfiss, f_.EditEntregar});
            return e.enter || e.up;
        }
        if (e.enter) f_.ButtonConcluir->setFocus();
        if (e.up) f_.EditObs1->setFocus();
        return e.enter || e.up;
    }

private:
    // The search list over the tab with `rows`.
    void showSearchList(const std::vector<Funcionario> &rows)
    {
        QTableWidget &list = *f_.DBBusca;
        list.setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            list.setItem(row, 0, new QTableWidgetItem(rows[row].codigo));
            list.setItem(row, 1, new QTableWidgetItem(rows[row].nome));
            list.setItem(row, 2, new QTableWidgetItem(rows[row].cargo));
        }
        list.show();
        list.raise();
    }

    void EditCodVendedorEnter()
    {
        if (dm_.switchOn(QStringLiteral("VISUAL_VEND"))) showSearchList(funcionarios(dm_));
        f_.EditCodVendedor->selectAll();
    }

    void EditCodVendedorKeyPress()
    {
        const QString codigo = f_.EditCodVendedor->text();
        if (codigo.isEmpty()) {
            shared::ui::warningBox(QStringLiteral("Preencha o campo com o código do vendedor!"));
            return;
        }
        const std::optional<QString> nome = nomeDoFuncionario(dm_, codigo);
        if (!nome) {
            shared::ui::warningBox(QStringLiteral("Nenhum vendedor encontrado com este código!"));
            (f_.EditCodVendedor->isEnabled() ? f_.EditCodVendedor : f_.EditSenhaVendedor)->setFocus();
            return;
        }
        f_.EditNomeVendedor->setText(*nome);
        focusFirstShown({f_.EditSenhaVendedor, f_.EditCodCaixa, f_.EditEntregar});
    }

    void EditCodCaixaKeyPress(bool fromCode)
    {
        const QString codigo = f_.EditCodCaixa->text().trimmed();
        if (codigo.isEmpty()) {
            focusFirstShown({f_.EditComissao, f_.EditEntregar});
            return;
        }
        const std::optional<QString> nome = nomeDoFuncionario(dm_, codigo);
        if (!nome) {
            shared::ui::warningBox(QStringLiteral("Nenhum colaborador encontrado com este código!"));
            f_.EditCodCaixa->setFocus();
            f_.EditCodCaixa->selectAll();
            return;
        }
        f_.EditNomeCaixa->setText(nome->trimmed());
        if (fromCode) focusFirstShown({f_.EDSenhaCaixa, f_.EditComissao, f_.EditEntregar});
        else focusFirstShown({f_.EditComissao, f_.EditEntregar});
    }

    bool deliveryPersonAsked() const { return dm_.switchOn(QStringLiteral("HABI_PROF_DAV")); }

    void setDeliveryPersonShown(bool shown)
    {
        for (QWidget *control : std::initializer_list<QWidget *>{f_.LabelEntregador, f_.EDCodProfiss, f_.EDNomeProfiss})
            control->setVisible(shown);
    }

    void EditEntregarExit()
    {
        if (!deliveryPersonAsked()) return;
        const bool entrega = f_.EditEntregar->text() == QLatin1String("S");
        setDeliveryPersonShown(entrega);
        if (entrega) return;
        f_.EDCodProfiss->clear();
        f_.EDNomeProfiss->clear();
    }

    void EDCodProfissEnter()
    {
        if (deliveryPersonAsked() && f_.EditEntregar->text() != QLatin1String("S")) {
            setDeliveryPersonShown(false);
            return;
        }
        setDeliveryPersonShown(true);
        showSearchList(entregadores(dm_));
    }

    void EDCodProfissKeyPress()
    {
        const QString codigo = f_.EDCodProfiss->text();
        if (codigo.isEmpty() || codigo == QLatin1String("0")) {
            f_.EDCodProfiss->setText(QStringLiteral("0"));
        } else if (const std::optional<QString> nome = nomeDoEntregador(dm_, codigo)) {
            f_.EDNomeProfiss->setText(*nome);
        } else {
            shared::ui::warningBox(QStringLiteral("Nenhum entregador encontrado com o código: '") + codigo + u'\'');
            f_.EDCodProfiss->clear();
            f_.EDNomeProfiss->clear();
            return;
        }
        focusFirstShown({f_.EditObs1, f_.ButtonConcluir});
    }

    void EditNLoteKeyPress()
    {
        if (f_.EditNLote->text().isEmpty()) f_.EditNLote->setText(QStringLiteral("0"));
        focusFirstShown({f_.EDCodProfiss, f_.EditObs1});
    }

    void EditObs1Enter()
    {
        f_.ButtonConcluir->setEnabled(true);
        if (!deliveryPersonAsked() || f_.EditEntregar->text() != QLatin1String("S")) return;
        if (nomeDoEntregador(dm_, f_.EDCodProfiss->text())) return;
        shared::ui::warningBox(QStringLiteral("Entregador não encontrado, VERIFIQUE!"));
        f_.EDCodProfiss->clear();
        f_.EDNomeProfiss->clear();
        f_.EDCodProfiss->setFocus();
    }

    TDM_NEW &dm_;
    ClosingPage &f_;
};

}  // namespace

void bindClosingFields(TFormPrincipal &w, TDM_NEW &dm) { new ClosingFields(w, dm, *w.TabSheetFecha); }

}  // namespace dav
