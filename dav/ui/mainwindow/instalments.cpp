// The tabs "Contas à receber" and "Controle Cheque": the instalments and
// cheques proposed for the sale's term and cheque parts, their rows edited
// by hand, and "Fechar", which checks them and saves the sale.
#include "dav/ui/mainwindow/instalments.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/cheques.h"
#include "dav/core/sale/receivables.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/focusreason.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/equalsplit.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace dav {

namespace {

using dialogs::Button;

const QString kZero = QStringLiteral("0,00");

QString mostrar(text::Currency valor) { return text::FormatFloat(shared::kParcelaMask, valor); }

void informar(const QString &texto) { dialogs::messageDlg(texto, dialogs::DlgType::Information, Button::Ok); }

void recusar(const Recusa &recusa)
{
    if (recusa.caixa == Recusa::Caixa::Aviso)
        dialogs::messageDlg(recusa.texto, dialogs::DlgType::Warning, Button::Ok);
    else
        shared::ui::warningBox(recusa.texto);
}

bool isUp(const QEvent *event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Up;
}

void setTextColor(QLabel *label, Qt::GlobalColor color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// "Diferença" and its caption: red while the rows miss the tab's total.
void showDifference(QLabel *caption, QLabel *value, const TotaisDaAba &totais)
{
    value->setText(totais.diferenca);
    const Qt::GlobalColor color = totais.diferente() ? Qt::red : Qt::black;
    setTextColor(caption, color);
    setTextColor(value, color);
}

// The grid's current data row (row 0 holds the titles).
int currentDataRow(const StringGrid *grid)
{
    return std::clamp(grid->currentRow(), 1, std::max(1, grid->cells().rowCount() - 1));
}

void setTitles(StringGrid *grid, const QStringList &titles)
{
    for (int column = 0; column < titles.size(); ++column) grid->cells().setCell(column, 0, titles[column]);
    shared::ui::fitColumnsToTitleRow(grid);
}

// Every row below the titles emptied, and one left.
void emptyToOneRow(TextGrid &grid)
{
    grid.clearCells(1);
    grid.setRowCount(2);
}

std::vector<QStringList> dataRows(const TextGrid &grid)
{
    std::vector<QStringList> rows;
    for (int row = 1; row < grid.rowCount(); ++row) rows.push_back(grid.row(row));
    return rows;
}

// The buttons of both tabs stay disabled while "Fechar" runs.
class ButtonsDisabled {
public:
    explicit ButtonsDisabled(std::initializer_list<QPushButton *> buttons) : buttons_(buttons)
    {
        for (QPushButton *button : buttons_) button->setEnabled(false);
    }
    ~ButtonsDisabled()
    {
        for (QPushButton *button : buttons_) button->setEnabled(true);
    }
    ButtonsDisabled(const ButtonsDisabled &) = delete;
    ButtonsDisabled &operator=(const ButtonsDisabled &) = delete;

private:
    std::vector<QPushButton *> buttons_;
};

class InstalmentTabs : public QObject {
public:
    InstalmentTabs(TFormPrincipal &w, TDM_NEW &dm)
        : QObject(&w), w_(w), dm_(dm), rec_(*w.TabSheetContaRec), chq_(*w.TSCheque)
    {
        for (QObject *watched : std::initializer_list<QObject *>{
                 &rec_, rec_.EditContRecQuantPag, rec_.EDDiaPadrao, rec_.ComboBox1, rec_.EDDIA, rec_.EditContaRecData,
                 rec_.EditContaRecValor, rec_.StringGridContaRec, &chq_, chq_.EDQtdeCheque, chq_.EDNCheque,
                 chq_.MKDTCheque, chq_.EDVRCheque, chq_.StringGridCheque})
            watched->installEventFilter(this);
        connect(rec_.StringGridContaRec->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current) { StringGridContaRecSelectCell(current.row()); });
        connect(chq_.StringGridCheque->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current) { StringGridChequeSelectCell(current.row()); });
        for (QPushButton *fechar : {rec_.ButtonRecConcluir, chq_.BRRecCheque})
            connect(fechar, &QPushButton::clicked, this, [this] { ButtonRecConcluirClick(); });
        for (QPushButton *cancelar : {rec_.ButtonRecCancelar, chq_.Button6})
            connect(cancelar, &QPushButton::clicked, this, [this] { ButtonRecCancelarClick(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (watched == &rec_) TabSheetContaRecShow();
            if (watched == &chq_) TSChequeShow();
        }
        if (event->type() == QEvent::FocusIn && movedInsideWindow(event)) {
            if (watched->parent() == rec_.PanelContaRec) PanelContaRecEnter();
            if (watched == rec_.EditContRecQuantPag) EditContRecQuantPagEnter();
            if (watched == chq_.EDQtdeCheque) EDQtdeChequeEnter();
        }
        if (isUp(event)) return upArrow(watched);
        if (shared::ui::isEnter(event)) return enter(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    bool upArrow(QObject *watched)
    {
        QWidget *target = nullptr;
        if (watched == rec_.EDDIA) target = rec_.StringGridContaRec;
        else if (watched == rec_.EditContaRecData) target = rec_.EDDIA;
        else if (watched == rec_.EditContaRecValor) target = rec_.EditContaRecData;
        else if (watched == chq_.EDVRCheque) target = chq_.BRRecCheque;
        if (!target) return false;
        target->setFocus();
        return true;
    }

    bool enter(QObject *watched)
    {
        if (watched == rec_.EditContRecQuantPag) EditContRecQuantPagKeyPress();
        else if (watched == rec_.EDDiaPadrao) EDDiaPadraoKeyPress();
        else if (watched == rec_.ComboBox1) rec_.EDDIA->setFocus();
        else if (watched == rec_.EDDIA) EDDIAKeyPress();
        else if (watched == rec_.EditContaRecData) EditContaRecDataKeyPress();
        else if (watched == rec_.EditContaRecValor) EditContaRecValorKeyPress();
        else if (watched == rec_.StringGridContaRec) StringGridContaRecKeyPress();
        else if (watched == chq_.EDQtdeCheque) EDQtdeChequeKeyPress();
        else if (watched == chq_.EDNCheque) EDNChequeKeyPress();
        else if (watched == chq_.MKDTCheque) MKDTChequeKeyPress();
        else if (watched == chq_.EDVRCheque) EDVRChequeKeyPress();
        else if (watched == chq_.StringGridCheque) StringGridChequeKeyPress();
        else return false;
        return true;
    }

    TextGrid &parcelas() { return rec_.StringGridContaRec->cells(); }
    TextGrid &cheques() { return chq_.StringGridCheque->cells(); }

    // --- Contas à receber -----------------------------------------------------------

    void TabSheetContaRecShow()
    {
        rec_.ButtonRecConcluir->setEnabled(true);
        vTela = QStringLiteral("CONTREC");
        setTitles(rec_.StringGridContaRec, {QStringLiteral("DIAS"), QStringLiteral("DATA"), QStringLiteral("VALOR")});
        if (dm_.switchOn(QStringLiteral("ENV_REC_PERG"))) {
            rec_.Label65->show();
            rec_.ComboBox1->show();
            rec_.ComboBox1->setCurrentText(QStringLiteral("NAO"));
        }
    }

    void PanelContaRecEnter() { rec_.ButtonRecConcluir->setEnabled(true); }

    void EditContRecQuantPagEnter()
    {
        showDifference(rec_.Label52, rec_.LBDiferenca, {kZero, kZero});
        emptyToOneRow(parcelas());
        rec_.EditContaRecData->clear();
        rec_.EditContaRecValor->clear();
    }

    // After a generation: the combo box when asked for, else `next`.
    void focusAfterGeneration(QWidget *next)
    {
        if (!rec_.ComboBox1->isHidden()) rec_.ComboBox1->setFocus();
        else next->setFocus();
    }

    void EditContRecQuantPagKeyPress()
    {
        w_.GeraParcelas();
        focusAfterGeneration(rec_.EDDiaPadrao);
    }

    void EDDiaPadraoKeyPress()
    {
        w_.GeraParcelas();
        focusAfterGeneration(rec_.EDDIA);
    }

    void EDDIAKeyPress()
    {
        const QString dias = rec_.EDDIA->text();
        if (!dias.trimmed().isEmpty()) {
            try {
                const QDate hoje = wallclock::today();
                const QDate vencimento = vencimentoEmDias(dias, hoje);
                rec_.EditContaRecData->setText(text::DateToStr(vencimento));
                parcelas().setCell(kColDias, currentDataRow(rec_.StringGridContaRec),
                                   QString::number(hoje.daysTo(vencimento)));
            } catch (const std::exception &e) {
                TratarErro(e);
            }
        }
        rec_.EditContaRecData->setFocus();
    }

    void EditContaRecDataKeyPress()
    {
        parcelas().setCell(kColData, currentDataRow(rec_.StringGridContaRec),
                           maskedDateText(rec_.EditContaRecData));
        rec_.EditContaRecValor->setFocus();
    }

    void EditContaRecValorKeyPress()
    {
        enterValue(rec_.StringGridContaRec, rec_.EditContaRecValor, rec_.LabelRecTotalDav, rec_.LabelRecTotalPar,
                   rec_.Label52, rec_.LBDiferenca, rec_.EDDIA, rec_.ButtonRecConcluir);
    }

    void StringGridContaRecSelectCell(int row)
    {
        if (row < 1 || row >= parcelas().rowCount()) return;
        rec_.EDDIA->setText(parcelas().cell(kColDias, row));
        rec_.EditContaRecData->setText(parcelas().cell(kColData, row));
        rec_.EditContaRecValor->setText(parcelas().cell(kColValor, row));
    }

    void StringGridContaRecKeyPress()
    {
        StringGridContaRecSelectCell(currentDataRow(rec_.StringGridContaRec));
        rec_.EDDIA->setFocus();
    }

    // --- Controle Cheque ------------------------------------------------------------

    void TSChequeShow()
    {
        vTela = QStringLiteral("CONTCHEQUE");
        setTitles(chq_.StringGridCheque, {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Valor")});
    }

    void EDQtdeChequeEnter()
    {
        chq_.EDNCheque->clear();
        chq_.MKDTCheque->clear();
        chq_.EDVRCheque->clear();
    }

    void EDQtdeChequeKeyPress()
    {
        w_.GeraParcelas_Cheque();
        chq_.EDNCheque->setFocus();
    }

    void EDNChequeKeyPress()
    {
        cheques().setCell(kColNumero, currentDataRow(chq_.StringGridCheque), chq_.EDNCheque->text());
        chq_.MKDTCheque->setFocus();
    }

    void MKDTChequeKeyPress()
    {
        cheques().setCell(kColData, currentDataRow(chq_.StringGridCheque), maskedDateText(chq_.MKDTCheque));
        chq_.EDVRCheque->setFocus();
    }

    void EDVRChequeKeyPress()
    {
        enterValue(chq_.StringGridCheque, chq_.EDVRCheque, chq_.LBTotal_Cheque, chq_.LBRECCheque, chq_.Label79,
                   chq_.LBDif_Cheque, chq_.EDNCheque, chq_.BRRecCheque);
    }

    void StringGridChequeSelectCell(int row)
    {
        if (row < 1 || row >= cheques().rowCount()) return;
        chq_.EDNCheque->setText(cheques().cell(kColNumero, row));
        chq_.MKDTCheque->setText(cheques().cell(kColData, row));
        chq_.EDVRCheque->setText(cheques().cell(kColValor, row));
    }

    void StringGridChequeKeyPress()
    {
        StringGridChequeSelectCell(currentDataRow(chq_.StringGridCheque));
        chq_.EDNCheque->setFocus();
    }

    // --- Both tabs ------------------------------------------------------------------

    // The value typed into the current row, the totals against the tab's
    // own, then the next row's first field or "Fechar" after the last row.
    void enterValue(StringGrid *grid, QLineEdit *valor, QLabel *totalDaAba, QLabel *totalParcelas, QLabel *legenda,
                    QLabel *diferenca, QWidget *firstField, QPushButton *fechar)
    {
        const int row = currentDataRow(grid);
        TotaisDaAba totais;
        try {
            totais = gravarValor(grid->cells(), row, valor->text(), text::parseNumber(totalDaAba->text()));
        } catch (const std::exception &e) {
            TratarErro(e);
            return;
        }
        totalParcelas->setText(totais.totalParcelas);
        if (row < grid->cells().rowCount() - 1) {
            grid->setCurrentCell(row + 1, 0);
            firstField->setFocus();
        } else {
            fechar->setFocus();
        }
        showDifference(legenda, diferenca, totais);
    }

    // The cheque tab comes up with the cheque part to split.
    void prepareCheques()
    {
        chq_.LBTotal_Cheque->setText(mostrar(vSomaCheque));
        chq_.LBRECCheque->setText(kZero);
        w_.showPage(&chq_);
        chq_.EDQtdeCheque->setFocus();
    }

    void ButtonRecConcluirClick()
    {
        const bool abaParcelas = w_.isTabVisible(&rec_);
        if (abaParcelas && !vSomaPrazo.isZero() && rec_.LabelRecTotalPar->text() == kZero) {
            dialogs::messageDlg(QStringLiteral("Parcelas não encotrado, verifique!"), dialogs::DlgType::Warning,
                                Button::Ok);
            return;
        }
        const ButtonsDisabled disabled{rec_.ButtonRecConcluir, rec_.ButtonRecCancelar, chq_.BRRecCheque, chq_.Button6};
        if (abaParcelas && !vSomaPrazo.isZero()) {
            w_.PageControl->setCurrentWidget(&rec_);
            if (const auto recusa = conferirParcelas(parcelas(), wallclock::today(), rec_.LabelRecTotalDav->text(),
                                                     rec_.LabelRecTotalPar->text())) {
                recusar(*recusa);
                rec_.StringGridContaRec->setFocus();
                return;
            }
        }
        if (vSomaCheque > text::Currency{}) {
            w_.setTabVisible(&chq_, true);
            if (chq_.LBRECCheque->text() == kZero) {
                prepareCheques();
                return;
            }
            if (const auto recusa = conferirCheques(cheques(), chq_.LBTotal_Cheque->text(), chq_.LBRECCheque->text())) {
                recusar(*recusa);
                return;
            }
        }
        if (!w_.Fechamento()) return;
        if (w_.limpar_Telas_Posicionar()) return;
        vNumeroDAV = QStringLiteral("0");
        w_.LabelUltDav->setText(QStringLiteral("Número DAV: 0"));
    }

    void ButtonRecCancelarClick()
    {
        if (dialogs::messageBox(QStringLiteral("Deseja voltar a tela dos itens?"), kAviso, dialogs::Icon::Information,
                                Button::Yes | Button::No) != Button::Yes)
            return;
        w_.TabSheetFecha->LabelGeralVlrPagar_NetBook->setText(kZero);
        emptyTermGrids(w_);
        w_.setTabVisible(w_.TabSheetFecha, false);
        w_.setTabVisible(&chq_, false);
        w_.TabSheetFecha->ButtonConcluir->setEnabled(true);
        if (vModeloDAV == QLatin1String("PEDIDO")) {
            w_.showPage(w_.TabSheetItens);
            w_.TabSheetItens->StringGridItem->setFocus();
        } else if (vModeloDAV == QLatin1String("PDV")) {
            w_.showPage(w_.TSPDV);
            w_.TSPDV->EDCodBarra->setFocus();
        }
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ReceivablesPage &rec_;
    ChequesPage &chq_;
};

// The fields show row 1 of a proposal, which becomes the current row.
void showFirstRow(StringGrid *grid) { grid->setCurrentCell(1, 0); }

}  // namespace

void bindInstalmentTabs(TFormPrincipal &w, TDM_NEW &dm) { new InstalmentTabs(w, dm); }

void emptyTermGrids(TFormPrincipal &w)
{
    emptyToOneRow(w.TabSheetContaRec->StringGridContaRec->cells());
    emptyToOneRow(w.TSCheque->StringGridCheque->cells());
    w.TabSheetContaRec->LabelRecTotalPar->setText(kZero);
    w.TSCheque->LBRECCheque->setText(kZero);
}

void TFormPrincipal::GeraParcelas()
{
    ReceivablesPage &rec = *TabSheetContaRec;
    TextGrid &grid = rec.StringGridContaRec->cells();
    const Geracao geracao = dav::GeraParcelas(
        grid, {rec.EditContRecQuantPag->text(), rec.EDDiaPadrao->text(), vDiasPrazo, vSomaPrazo, wallclock::today()});
    if (geracao.primeiraLinha) {
        showFirstRow(rec.StringGridContaRec);
        rec.EDDIA->setText(grid.cell(kColDias, 1));
        rec.EditContaRecData->setText(grid.cell(kColData, 1));
        rec.EditContaRecValor->setText(grid.cell(kColValor, 1));
    }
    if (geracao.totalParcelas) rec.LabelRecTotalPar->setText(*geracao.totalParcelas);
    if (!geracao.mensagem.isEmpty()) informar(geracao.mensagem);
}

void TFormPrincipal::GeraParcelas_Cheque()
{
    ChequesPage &chq = *TSCheque;
    TextGrid &grid = chq.StringGridCheque->cells();
    const Geracao geracao = dav::GeraParcelas_Cheque(grid, chq.EDQtdeCheque->text(), vSomaCheque, wallclock::today());
    if (geracao.primeiraLinha) {
        showFirstRow(chq.StringGridCheque);
        chq.MKDTCheque->setText(grid.cell(kColData, 1));
        chq.EDVRCheque->setText(grid.cell(kColValor, 1));
    }
    if (geracao.totalParcelas) chq.LBRECCheque->setText(*geracao.totalParcelas);
    if (!geracao.mensagem.isEmpty()) informar(geracao.mensagem);
}

VendaParcelada instalmentSaleFromScreen(TFormPrincipal &w, TDM_NEW &dm)
{
    const ClosingPage &fecha = *w.TabSheetFecha;
    const ReceivablesPage &rec = *w.TabSheetContaRec;
    VendaParcelada venda;
    venda.operacao = fecha.EditOperacao->text();
    venda.codCliente = w.CODIGO_CLIENTE;
    venda.nomeCliente = fecha.EditCliNome->text();
    venda.codVendedor = fecha.EditCodVendedor->text();
    venda.nomeVendedor = fecha.EditNomeVendedor->text();
    venda.somaPrazo = vSomaPrazo;
    venda.abaParcelas = w.isTabVisible(w.TabSheetContaRec);
    if (venda.abaParcelas) {
        for (const QStringList &row : dataRows(rec.StringGridContaRec->cells()))
            venda.parcelas.push_back({row[kColDias], row[kColData], row[kColValor]});
    }
    venda.perguntaEnvio = !rec.ComboBox1->isHidden();
    venda.envio = rec.ComboBox1->currentText();
    venda.supermercado = isSupermarket(dm);
    venda.envContrec = dm.switchOn(QStringLiteral("T_DAV_ENV_CONTREC"));
    if (vSomaCheque > text::Currency{}) {
        for (const QStringList &row : dataRows(w.TSCheque->StringGridCheque->cells()))
            venda.cheques.push_back({row[kColNumero], row[kColData], row[kColValor]});
    }
    return venda;
}

}  // namespace dav
