// The page "Dav Aberto": the search of open DAVs by number, customer,
// employee or date (BTBuscaClick), the take-over of one into the sale's
// grids under its own number (BTAssumirClick), and its cancel with a
// history text. Queries and writes are in dav/core/opendavs/opendavs.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/opendavs/opendavs.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/customerlist.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/opendavspage.h"
#include "dav/ui/mainwindow/pages/productsearchpage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/mainwindow/searchpages.h"
#include "dav/ui/widgets/stringgrid.h"
#include "dav/ui/widgets/textrowsmodel.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace dav {

namespace {

using Criterio = OpenDavFilter::Criterio;

bool isPdv() { return vModeloDAV == QLatin1String("PDV"); }

QString numberOrEmpty(int value) { return value == 0 ? QString() : QString::number(value); }

QStringList listRow(const OpenDavRow &r)
{
    return {QString::number(r.numero),
            QString::number(r.codc),
            r.nomecli,
            text::DateToStr(r.datamov),
            r.condpgtp,
            r.status,
            QString::number(r.codfunc),
            text::moneyText(r.valorvenda),
            r.obs,
            numberOrEmpty(r.ndavFvenda)};
}

// The tabs a step hides before it shows the sale.
void hideSearchTabs(TFormPrincipal &w)
{
    for (QWidget *page : std::initializer_list<QWidget *>{w.TabSheetItens, w.TabSheetFecha, w.TabSheetContaRec,
                                                          w.TSCheque, w.TabSheetPesqProd, w.TSDavAberto})
        w.setTabVisible(page, false);
}

class OpenDavs : public QObject {
public:
    OpenDavs(TFormPrincipal &w, TDM_NEW &dm) : QObject(&w), w_(w), dm_(dm), page_(*w.TSDavAberto) {}

    void bind();
    bool showPage();
    void BTBuscaClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A click on the product details panel of "Produtos" takes the DAV over too.
        if (watched == w_.TabSheetItens->PanelDetalhes && event->type() == QEvent::MouseButtonRelease)
            BTAssumirClick();
        // Esc in the history closes it as its "Cancelar" does.
        if (watched == page_.Panel2 && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            hideHistory();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool enterPage();
    OpenDavFilter filter() const;
    void showList(std::vector<OpenDavRow> rows);
    QLineEdit *searchField() const;
    void focusSearchField();
    void criterionClicked(QRadioButton *button);
    void focusChanged(QWidget *old, QWidget *now);
    void Panel1Enter();
    void SpeedButton1Click();
    void Button1Click();
    void BTAssumirClick();
    void putOnScreen(const OpenDav &dav);
    void fillGrids(const OpenDav &dav);
    void Button3Click();
    void Button4Click();
    void hideHistory();

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    OpenDavsPage &page_;
    bool searching_ = false;
};

void OpenDavs::bind()
{
    for (QRadioButton *button : {page_.RBNDAV, page_.RBCliente, page_.RbFuncionario, page_.RbData})
        connect(button, &QRadioButton::clicked, this, [this, button] { criterionClicked(button); });
    connect(page_.BTBusca, &QPushButton::clicked, this, [this] { BTBuscaClick(); });
    connect(page_.BTAssumir, &QPushButton::clicked, this, [this] { BTAssumirClick(); });
    connect(page_.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(page_.Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(page_.Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(page_.Button2, &QPushButton::clicked, this, [this] { hideHistory(); });
    page_.Panel2->installEventFilter(this);
    connect(page_.Edit1, &QLineEdit::returnPressed, this, [this] { page_.BTBusca->setFocus(); });
    connect(page_.DBGrid5->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [](const QModelIndex &current) { QMovAberto.setCurrentIndex(current.row()); });
    connect(w_.TabSheetItens->BtnAtalhoF6, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    w_.TabSheetItens->PanelDetalhes->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) { focusChanged(old, now); });
}

// F6 and the cash menu's "Buscar dav Aberta". The search field keeps the
// last number typed: selected, the next number replaces it.
bool OpenDavs::showPage()
{
    if (!enterPage()) return false;
    // Entering the field would search too; the search below is the one.
    searching_ = true;
    focusSearchField();
    searching_ = false;
    searchField()->selectAll();
    BTBuscaClick();
    return true;
}

// "Dav Aberto" made the page shown; false, with the focus on the customer
// name, while the closing tab is active.
bool OpenDavs::enterPage()
{
    w_.DBGridCliente->hide();
    if (w_.PageControl->currentWidget() == w_.TabSheetFecha) {
        w_.TabSheetFecha->EditCliNome->setFocus();
        return false;
    }
    w_.setTabVisible(w_.TabSheetItens, false);
    w_.showPage(w_.TSDavAberto);
    return true;
}

OpenDavFilter OpenDavs::filter() const
{
    OpenDavFilter f;
    if (page_.RBCliente->isChecked()) f.criterio = Criterio::Cliente;
    else if (page_.RbFuncionario->isChecked()) f.criterio = Criterio::Funcionario;
    else if (page_.RbData->isChecked()) f.criterio = Criterio::Data;
    f.texto = page_.Edit1->text();
    f.dataDigitada = page_.MaskEdit1->text();
    f.retroativa = page_.CheckBox1->isChecked();
    f.todas = page_.CheckBox2->isChecked();
    return f;
}

void OpenDavs::BTBuscaClick()
{
    QApplication::processEvents();
    const OpenDavFilter f = filter();
    if (f.retroativa) w_.Status(QStringLiteral("Buscando DAVs ... "));
    const bool catches = f.criterio != Criterio::Cliente;
    searching_ = true;
    std::vector<OpenDavRow> rows;
    try {
        rows = searchOpenDavs(dm_, f, dataBusca());
    } catch (const std::exception &e) {
        searching_ = false;
        w_.Status({});
        if (!catches) throw;
        dialogs::messageDlg(QStringLiteral("Erro na busca, VERIFIQUE!"), dialogs::DlgType::Information,
                            dialogs::Button::Ok);
        TratarErro(e);
        return;
    }
    showList(std::move(rows));
    if (emptyTextSearch(f)) focusSearchField();
    searching_ = false;
    if (f.retroativa) w_.Status({});
}

void OpenDavs::showList(std::vector<OpenDavRow> rows)
{
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const OpenDavRow &r : rows) texts.push_back(listRow(r));
    QMovAberto.open(std::move(rows));
    page_.ListaDavs->setRows(std::move(texts));
    if (QMovAberto.current()) page_.DBGrid5->setCurrentIndex(page_.ListaDavs->index(0, 0));
}

QLineEdit *OpenDavs::searchField() const { return page_.RbData->isChecked() ? page_.MaskEdit1 : page_.Edit1; }

void OpenDavs::focusSearchField() { searchField()->setFocus(); }

void OpenDavs::criterionClicked(QRadioButton *button)
{
    const bool data = button == page_.RbData;
    page_.MaskEdit1->setVisible(data);
    page_.Edit1->setVisible(!data);
    focusSearchField();
}

// What entering a control of the page starts: coming from another control
// of the window, not the window getting its focus back.
void OpenDavs::focusChanged(QWidget *old, QWidget *now)
{
    if (!now || !old || old->window() != now->window() || now->window() != &w_) return;
    if (page_.Panel1->isAncestorOf(now) && !page_.Panel1->isAncestorOf(old)) Panel1Enter();
    if (now == page_.Edit1) {
        w_.DBGridCliente->hide();
        if (!searching_) BTBuscaClick();
    } else if (now == page_.CheckBox1) {
        page_.CheckBox2->setChecked(false);
    } else if (now == page_.CheckBox2) {
        page_.CheckBox1->setChecked(false);
    }
}

void OpenDavs::Panel1Enter()
{
    const bool todas = dm_.VerParamConfTela(QStringLiteral("T_DAV_F6_TODOS")) == kSim;
    page_.CheckBox2->setChecked(todas);
    page_.CheckBox1->setChecked(!todas);
}

void OpenDavs::SpeedButton1Click()
{
    if (!enterPage()) return;
    // Entering the field searches; selected as F6 leaves it.
    page_.Edit1->setFocus();
    page_.Edit1->selectAll();
}

void OpenDavs::Button1Click()
{
    hideSearchTabs(w_);
    if (isPdv()) {
        w_.showPage(w_.TSPDV);
        w_.TSPDV->EDCodBarra->setFocus();
    } else if (vModeloDAV == QLatin1String("PEDIDO")) {
        w_.showPage(w_.TabSheetItens);
    }
}

void OpenDavs::BTAssumirClick()
{
    const OpenDavRow *current = QMovAberto.current();
    if (!QMovAberto.isOpen() || !current || current->numero == 0) return;
    w_.Label98->clear();
    const std::optional<OpenDav> dav = readOpenDav(dm_, current->numero);
    if (!dav) return;
    if (dav->reaberto) w_.Label98->setText(QStringLiteral("DAV REABERTA"));
    vPosicao = QStringLiteral("POS603");
    vDAVAberto = QStringLiteral("Aberto");
    // The save replaces the DAV only while no other station has changed it.
    vStatusDAVAssumida = dav->status;
    putOnScreen(*dav);
    fillGrids(*dav);

    hideSearchTabs(w_);
    if (isPdv()) {
        StringGrid &grid = *w_.TSPDV->SG_PDV;
        grid.setCurrentCell(openEntryRow(grid.cells(), 1), 1);
    } else {
        w_.showPage(w_.TabSheetItens);
        w_.IrParaUltimaLinha_StringGridItem();
    }
    w_.Posicionar_Tela_Principal();
    if (isPdv()) w_.TSPDV->EDCodBarra->setFocus();
    else if (vLayoutDAV == QLatin1String("CAB")) w_.TabSheetItens->EdDesc->setFocus();
}

// The header, customer, seller and surcharge or discount of the DAV.
void OpenDavs::putOnScreen(const OpenDav &dav)
{
    ClosingPage &fecha = *w_.TabSheetFecha;
    const QString codc = QString::number(dav.codc);
    w_.LabelUltDav->setText(QStringLiteral("Número DAV: ") + QString::number(dav.numero));
    vNumDAV = dav.numero;
    fecha.EditCliNome->setText(dav.nomecli);
    fecha.EDCodCliente->setText(codc);
    vNDAVFVenda = dav.ndavFvenda;
    w_.CODIGO_CLIENTE = codc;
    if (!w_.EDCodcli->isHidden()) {
        w_.EDCodcli->setText(codc);
        w_.EDCLIENTE->setText(dav.nomecli);
    }
    fecha.EditObs1->setText(dav.obs);
    fecha.EditObs2->setText(dav.obs1);
    fecha.EditNLote->setText(dav.lote);
    if (const std::optional<QString> vendedor = takenOverSeller(dm_, dav)) {
        vCodFunc = *vendedor;
        fecha.EditCodVendedor->setText(vCodFunc);
    }
    fecha.EditAcresDesc->setText(dav.acrecdescont);
    fecha.EditAcresDescPorcent->setText(money2(dav.porcDesc));
    fecha.EditAcrescDescValor->setText(money2(dav.desconto));
    if (!fecha.EditCodVendedor->text().isEmpty())
        fecha.EditNomeVendedor->setText(nomeVendedor(dm_, fecha.EditCodVendedor->text()));
}

// The sale screens emptied and the DAV's items put in the layout's grid.
void OpenDavs::fillGrids(const OpenDav &dav)
{
    for (TextGrid *grid : {&w_.TabSheetContaRec->StringGridContaRec->cells(), &w_.TSCheque->StringGridCheque->cells()})
        grid->clearCells(1);
    vFormasPagto.clear();
    if (isPdv()) {
        fillPdvGridFromDav(w_.TSPDV->SG_PDV->cells(), dav.items, vItemPDV);
        w_.RecalculaValores(QStringLiteral("PDV"));
        w_.TSPDV->LabelItens->setText(QString::number(dav.items.size()));
    } else {
        StringGrid &grid = *w_.TabSheetItens->StringGridItem;
        fillOrderGridFromDav(grid.cells(), dav.items);
        grid.setCurrentCell(grid.cells().rowCount() - 1, ColDescricao);
        w_.RecalculaValores(QStringLiteral("PEDIDO"));
    }
}

void OpenDavs::Button3Click()
{
    page_.Panel2->show();
    page_.Panel2->raise();
    page_.Edit2->clear();
    page_.Edit2->setFocus();
}

void OpenDavs::Button4Click()
{
    vPosicao = QStringLiteral("POS603");
    const QString historico = page_.Edit2->text().trimmed();
    if (historico.isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Histórico obrigatório, VERIFIQUE!"), dialogs::DlgType::Information,
                            dialogs::Button::Ok);
        page_.Edit2->setFocus();
        return;
    }
    const OpenDavRow *current = QMovAberto.current();
    if (current && dialogs::messageDlg(QStringLiteral("Confirma o cancelamento?"), dialogs::DlgType::Confirmation,
                                       dialogs::Button::Yes | dialogs::Button::No) == dialogs::Button::Yes) {
        if (!cancelOpenDav(dm_, current->numero, historico))
            dialogs::messageDlg(QStringLiteral("DAV não está mais em aberto, VERIFIQUE!"), dialogs::DlgType::Warning,
                                dialogs::Button::Ok);
    }
    BTBuscaClick();
    hideHistory();
}

// The history put away; a focus left in it goes back to "Cancelar DAV".
void OpenDavs::hideHistory()
{
    const bool focusInside = page_.Panel2->isAncestorOf(w_.focusWidget());
    page_.Panel2->hide();
    if (focusInside) page_.Button3->setFocus();
}

}  // namespace

void bindOpenDavs(TFormPrincipal &form, TDM_NEW &dm)
{
    auto *openDavs = new OpenDavs(form, dm);
    openDavs->setObjectName(QStringLiteral("OpenDavs"));
    openDavs->bind();
}

namespace {

OpenDavs &openDavsOf(TFormPrincipal &form)
{
    return *static_cast<OpenDavs *>(form.findChild<QObject *>(QStringLiteral("OpenDavs"), Qt::FindDirectChildrenOnly));
}

}  // namespace

bool TFormPrincipal::showOpenDavs() { return openDavsOf(*this).showPage(); }

void TFormPrincipal::BTBuscaClick() { openDavsOf(*this).BTBuscaClick(); }

}  // namespace dav
