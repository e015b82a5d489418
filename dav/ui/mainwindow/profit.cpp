// The tab "Custo": every item of the order grid with its cost, profit
// percentage and profit value, the sale total and the profit total. The
// unit price and the discount of a row may be changed to see the effect on
// the profit; the changes stay in the tab. Rules in dav/core/pricing/margin.h.
#include "dav/core/pricing/margin.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/profitpage.h"
#include "dav/ui/mainwindow/searchpages.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace dav {

namespace {

using shared::ui::warningBox;

// Only the unit price and the discount may be typed; codes and
// descriptions align left, amounts right.
class ProfitGridDelegate : public QStyledItemDelegate {
public:
    using KeyHandler = std::function<void(QKeyEvent *)>;
    ProfitGridDelegate(KeyHandler keys, QObject *parent) : QStyledItemDelegate(parent), keys_(std::move(keys)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() != LucVrUnit && index.column() != LucDesconto) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignVCenter | (index.column() <= LucDescricao ? Qt::AlignLeft : Qt::AlignRight);
    }

    // Enter typed into a cell's editor confirms the cell, then acts as in the grid.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && shared::ui::isEnter(event)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            keys_(static_cast<QKeyEvent *>(event));
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    KeyHandler keys_;
};

class ProfitTab : public QObject {
public:
    ProfitTab(TFormPrincipal &w, TDM_NEW &dm)
        : QObject(&w), w_(w), dm_(dm), page_(*w.TSLucratic), view_(*page_.StringGridLucrativ), grid_(view_.cells())
    {
    }

    void bind();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int row() const { return view_.currentRow(); }
    void TSLucraticShow();
    void keyDown(QKeyEvent *event);
    void enter();
    void addRow();
    void deleteRow();
    void recompute();
    void showTotals();
    void RecalculaValores_Lucrat(const QString &QtdeItens);

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ProfitPage &page_;
    StringGrid &view_;
    TextGrid &grid_;
};

void ProfitTab::bind()
{
    page_.installEventFilter(this);
    view_.installEventFilter(this);
    view_.setItemDelegate(new ProfitGridDelegate([this](QKeyEvent *) { enter(); }, &view_));
    view_.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
}

bool ProfitTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &page_ && event->type() == QEvent::Show && !event->spontaneous()) {
        TSLucraticShow();
    } else if (watched == &view_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool consumed = shared::ui::isEnter(key) || key->text() == QLatin1String("+") ||
                              key->text() == QLatin1String("-");
        try {
            keyDown(key);
        } catch (const std::exception &e) {
            TratarErro(e);
        }
        return consumed;
    } else if (watched == &view_ && event->type() == QEvent::KeyRelease) {
        // The row the cursor arrived at.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            try {
                recompute();
            } catch (const std::exception &e) {
                TratarErro(e);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ProfitTab::TSLucraticShow()
{
    vTela = QStringLiteral("LUCRATIV");
    grid_.clearCells(1);
    try {
        const bool contabil = BucarItemLucro(dm_, w_.TabSheetItens->StringGridItem->cells(), grid_);
        if (contabil) page_.Label135->setText(QStringLiteral("c. Contab"));
        showTotals();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    view_.setCurrentCell(0, LucDescricao);
    view_.setFocus();
}

void ProfitTab::keyDown(QKeyEvent *event)
{
    if (shared::ui::isEnter(event)) enter();
    else if (event->text() == QLatin1String("+")) addRow();
    else if (event->text() == QLatin1String("-")) deleteRow();
    else recompute();  // Up and Down: the row being left
}

void ProfitTab::enter()
{
    const int r = row();
    const QString cell = grid_.cell(view_.currentColumn(), r);
    switch (view_.currentColumn()) {
    case LucDescricao:
        if (cell == QLatin1String("0")) {
            if (grid_.rowCount() == 1) warningBox(QStringLiteral("Não exite itens nesta venda ainda!"));
            else grid_.setCell(LucDescricao, r, QString());
        } else if (cell.isEmpty()) {
            warningBox(
                QStringLiteral("Coloque o código ou a descrição do produto.\n\nOu coloque 0 (zero) e tecle ENTER!"));
        }
        return;
    case LucQtde:
        if (cell.isEmpty() || cell == QLatin1String("0")) {
            warningBox(QStringLiteral("Quantidade é obrigatório e tem que ser maior que 0!"));
            return;
        }
        break;
    case LucVrUnit: {
        QString preco = cell;
        preco.replace(u'.', u',');
        grid_.setCell(LucVrUnit, r, preco);
        if (preco.isEmpty() || preco == QLatin1String("0")) {
            warningBox(QStringLiteral("Valor unitário é obrigatório e tem que ser maior que 0,00!"));
            return;
        }
        try {
            grid_.setCell(LucVrUnit, r, text::FormatFloat(QStringLiteral("###0.00"), cellAmount(preco)));
        } catch (const std::exception &e) {
            TratarErro(e);
            return;
        }
        break;
    }
    default: break;
    }
    recompute();
}

void ProfitTab::addRow()
{
    if (!grid_.cell(LucDescricao, grid_.rowCount() - 1).isEmpty()) grid_.insertRow(grid_.rowCount());
    view_.setCurrentCell(grid_.rowCount() - 1, LucDescricao);
}

void ProfitTab::deleteRow()
{
    const int r = row();
    if (grid_.cell(LucDescricao, r).isEmpty()) {
        warningBox(QStringLiteral("Nenhum produto para deletar!"));
        return;
    }
    if (grid_.rowCount() == 1) {
        warningBox(QStringLiteral("A venda deve possuir pelo menos um item!"));
        return;
    }
    if (dialogs::messageBox(QStringLiteral("Confirma exclusão do item selecionada?"), kAviso, dialogs::Icon::Question,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes)
        return;
    DeletaLinha(grid_, r);
    RecalculaValores_Lucrat({});
}

void ProfitTab::recompute()
{
    if (row() < 0) return;
    if (recomputeProfitRow(dm_, grid_, row())) showTotals();
}

void ProfitTab::showTotals()
{
    const TTotalLucrativ totals = BuscaTotal_Lucrativ(grid_);
    page_.Label12->setText(money2(totals.Total_venda));
    page_.Label120->setText(money2(totals.Total_Lucro));
}

// The items tab's counter and totals, as RecalculaValores("PEDIDO") works
// them out, leaving the customer field as it was.
void ProfitTab::RecalculaValores_Lucrat(const QString &QtdeItens)
{
    const bool clienteHabilitado = w_.EDCLIENTE->isEnabled();
    w_.RecalculaValores(QStringLiteral("PEDIDO"), QtdeItens);
    w_.EDCLIENTE->setEnabled(clienteHabilitado);
}

}  // namespace

void bindProfitTab(TFormPrincipal &form, TDM_NEW &dm) { (new ProfitTab(form, dm))->bind(); }

}  // namespace dav
