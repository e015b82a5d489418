#include "escriba/ui/dialogs/manures/reductionstab.h"

#include "escriba/ui/dialogs/manures/terminalpanel.h"
#include "escriba/ui/startup/errorhandler.h"
#include "escriba/ui/widgets/browsegrid.h"
#include "escriba/ui/widgets/datefield.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace escriba {

using namespace shared::ui;
using text::Currency;

namespace {

const QString kZero = QStringLiteral("0,00");

void information(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Information, dialogs::Button::Ok);
}

// A field left blank is an empty figure, as a data-bound field leaves it:
// the rebuild and the text import still find its slot free.
std::optional<int> typedInteger(const QLineEdit *field)
{
    const QString typed = field->text().trimmed();
    return typed.isEmpty() ? std::nullopt : std::optional(text::StrToInt(typed));
}

std::optional<Currency> typedAmount(const QLineEdit *field)
{
    const QString typed = field->text().trimmed();
    return typed.isEmpty() ? std::nullopt : std::optional(text::parseNumberOrZero(typed));
}

QString integerText(const std::optional<int> &value) { return value ? QString::number(*value) : QString(); }

QString amountText(const std::optional<Currency> &value)
{
    return value ? text::FormatFloat(text::kPlainDecimalPattern, *value) : QString();
}

bool hasDigits(const QString &typed)
{
    return std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

QStringList gridRow(const Reduction &r)
{
    return {text::DateToStr(r.key.DATA_MOV), integerText(r.SEQINI),   integerText(r.SEQFIN),
            integerText(r.NREDUCOES),         amountText(r.VLVENDAB),  amountText(r.VLTOTGERAL),
            integerText(r.CRO_MOV)};
}

QStringList gridRow(const TerminalF &t)
{
    return {t.NSERIEECF,
            t.NOME_TERMINAL,
            QString::number(t.COD_TERMINAL),
            QString::number(t.COD_EMPRESA),
            t.END_TERMINAL,
            t.MECANICO ? QString::number(*t.MECANICO) : QString()};
}

}  // namespace

ReductionsTab::ReductionsTab(TDtm04 &dm, QWidget *parent) : QWidget(parent), dm_(dm)
{
    buildGrids();
    buildPanel();
    buildButtons();
    GroupBox1 = new TerminalPanel(dm_, this, [this] { loadTerminals(); });
    GroupBox1->setGeometry(710, 8, 340, 224);
    backToIdle();
}

void ReductionsTab::buildGrids()
{
    DBGrid2 = browseGrid(this,
                         {QStringLiteral("N. SERIAL ECF"), QStringLiteral("TERMINAL"), QStringLiteral("COD. TER."),
                          QStringLiteral("COD. EMP."), QStringLiteral("END_TERMINAL"), QStringLiteral("MECANICO")},
                         {130, 100, 70, 70, 120, 70}, QRect(8, 8, 570, 110));
    label(this, QStringLiteral("Informe o Dia:"), QRect(8, 130, 100, 20));
    MaskEdit1 = dateField(this, QRect(110, 126, 100, 24));
    BTBusca = button(this, QStringLiteral("Buscar"), QRect(220, 124, 90, 28));
    DBGrid4 = browseGrid(this,
                         {QStringLiteral("Data"), QStringLiteral("SeqIni"), QStringLiteral("SeqFin"),
                          QStringLiteral("N Reduzções"), QStringLiteral("Total Bruto"), QStringLiteral("Total Geral"),
                          QStringLiteral("Cro Mov")},
                         {80, 60, 60, 80, 100, 100, 60}, QRect(8, 160, 570, 196));

    connect(DBGrid2, &QTableWidget::cellClicked, this, [this] { guarded([this] { BTBuscaClick(); }); });
    connect(DBGrid4, &QTableWidget::cellClicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(DBGrid4, &QTableWidget::currentCellChanged, this, [this] {
        if (!editing_) showCurrent();
    });
    DBGrid2->installEventFilter(this);
    DBGrid4->installEventFilter(this);
    DBGrid4->viewport()->installEventFilter(this);
}

void ReductionsTab::buildPanel()
{
    Panel4 = panel(this, QRect(8, 364, 1042, 224));
    const QStringList captions{QStringLiteral("Data Mov.:"),   QStringLiteral("Seq. Inicial:"),
                               QStringLiteral("Seq. Final:"),  QStringLiteral("Nº Reduções:"),
                               QStringLiteral("Vr. Bruta:"),   QStringLiteral("Vr. Total:"),
                               QStringLiteral("Cro-Mov:"),     QStringLiteral("Terminal:")};
    QList<QLineEdit *> fields;
    for (int i = 0; i < captions.size(); ++i) {
        const int x = 8 + (i % 4) * 258;
        const int y = 8 + (i / 4) * 30;
        label(Panel4, captions[i], QRect(x, y + 4, 90, 20));
        const QRect place(x + 92, y, 140, 24);
        fields << (i == 0 ? dateField(Panel4, place) : (i == 4 || i == 5) ? moneyEdit(Panel4, place)
                                                                             : edit(Panel4, place));
    }
    Data_Mov = fields[0];
    SeqIni = fields[1];
    SeqFin = fields[2];
    Nreducoes = fields[3];
    VlVendaB = fields[4];
    VlTotGeral = fields[5];
    CRO_MOV = fields[6];
    COD_TERMINAL = fields[7];

    const QStringList named{QStringLiteral("Substituição:"), QStringLiteral("Isento:"),
                            QStringLiteral("Não Incidência:"), QStringLiteral("Cancelado:"),
                            QStringLiteral("Desconto:")};
    for (int n = 0; n < kReductionSlots; ++n) {
        const int x = 8 + (n / 5) * 345;
        const int y = 74 + (n % 5) * 28;
        label(Panel4, n < 10 ? QStringLiteral("Aliq.:") : named[n - 10], QRect(x, y + 4, 100, 20));
        T[n] = upperCaseEdit(Panel4, 5, QRect(x + 102, y, 60, 24));
        V[n] = moneyEdit(Panel4, QRect(x + 166, y, 130, 24));
    }

    label(this, QStringLiteral("Total:"), QRect(8, 596, 50, 20));
    Label7 = label(this, kZero, QRect(60, 596, 120, 20));
    label(this, QStringLiteral("Diferença:"), QRect(200, 596, 80, 20));
    Label8 = label(this, kZero, QRect(282, 596, 120, 20));
}

void ReductionsTab::buildButtons()
{
    BTAdic = button(this, QStringLiteral("Adicionar terminal ( ECF )"), QRect(588, 8, 114, 50));
    BTALT = button(this, QStringLiteral("Alterar terminal ( ECF )"), QRect(588, 64, 114, 50));
    Button1 = button(this, QStringLiteral("Calcular"), QRect(588, 160, 110, 26));
    BTIncluir = button(this, QStringLiteral("Incluir"), QRect(588, 188, 110, 26));
    BTAlterar = button(this, QStringLiteral("Alterar"), QRect(588, 216, 110, 26));
    Dbdeletar = button(this, QStringLiteral("Deletar"), QRect(588, 244, 110, 26));
    BTOk = button(this, QStringLiteral("Ok"), QRect(588, 272, 110, 26));
    BTCancela = button(this, QStringLiteral("Cancelar"), QRect(588, 300, 110, 26));
    BTSair = button(this, QStringLiteral("Sair"), QRect(588, 328, 110, 26));

    const auto wire = [this](QPushButton *button, void (ReductionsTab::*command)()) {
        connect(button, &QPushButton::clicked, this,
                [this, command] { guarded([this, command] { (this->*command)(); }); });
    };
    wire(BTBusca, &ReductionsTab::BTBuscaClick);
    wire(Button1, &ReductionsTab::Button1Click);
    wire(BTIncluir, &ReductionsTab::BTIncluirClick);
    wire(BTAlterar, &ReductionsTab::BTAlterarClick);
    wire(BTOk, &ReductionsTab::BTOkClick);
    wire(BTCancela, &ReductionsTab::BTCancelaClick);
    wire(Dbdeletar, &ReductionsTab::DbdeletarClick);
    wire(BTAdic, &ReductionsTab::BTAdicClick);
    wire(BTALT, &ReductionsTab::BTALTClick);
}

bool ReductionsTab::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == DBGrid2 && (type == QEvent::KeyPress || type == QEvent::KeyRelease))
        guarded([this] { BTBuscaClick(); });
    else if ((watched == DBGrid4 && type == QEvent::KeyRelease) ||
             (watched == DBGrid4->viewport() && type == QEvent::MouseButtonPress))
        guarded([this] { Button1Click(); });
    return QWidget::eventFilter(watched, event);
}

void ReductionsTab::showFirstTerminal()
{
    loadTerminals();
    if (terminals_.empty())
        list(std::nullopt);
    else
        list(ReductionFilter{terminals_.front().NSERIEECF, std::nullopt, std::nullopt});
    Button1Click();
    MaskEdit1->setFocus();
}

void ReductionsTab::loadTerminals()
{
    const int current = DBGrid2->currentRow();
    terminals_ = listTerminals(dm_);
    std::vector<QStringList> rows;
    for (const TerminalF &t : terminals_) rows.push_back(gridRow(t));
    fillGrid(DBGrid2, rows);
    if (current > 0 && current < DBGrid2->rowCount()) DBGrid2->setCurrentCell(current, 0);
}

std::optional<TerminalF> ReductionsTab::selectedTerminal() const
{
    const int row = DBGrid2->currentRow();
    if (row < 0 || row >= static_cast<int>(terminals_.size())) return std::nullopt;
    return terminals_[static_cast<std::size_t>(row)];
}

std::optional<Reduction> ReductionsTab::currentReduction() const
{
    const int row = DBGrid4->currentRow();
    if (row < 0 || row >= static_cast<int>(reductions_.size())) return std::nullopt;
    return reductions_[static_cast<std::size_t>(row)];
}

void ReductionsTab::BTBuscaClick()
{
    Label7->setText(kZero);
    Label8->setText(kZero);
    const std::optional<TerminalF> terminal = selectedTerminal();
    if (!terminal) return list(std::nullopt);
    const QString day = MaskEdit1->displayText();
    list(ReductionFilter{terminal->NSERIEECF, terminal->COD_TERMINAL,
                         hasDigits(day) ? std::optional<QDate>(text::StrToDate(day)) : std::nullopt});
}

// Without a terminal to list for, the list is empty. A new list drops the
// row in edit, as reopening the query cancels it: the panel would show
// another row while a save still named the edited one.
void ReductionsTab::list(const std::optional<ReductionFilter> &filter)
{
    if (editing_) backToIdle();
    listed_ = filter;
    reductions_ = filter ? listReductions(dm_, *filter) : std::vector<Reduction>{};
    std::vector<QStringList> rows;
    for (const Reduction &r : reductions_) rows.push_back(gridRow(r));
    fillGrid(DBGrid4, rows);
    showCurrent();
}

void ReductionsTab::showCurrent()
{
    const std::optional<Reduction> current = currentReduction();
    if (current) {
        showInPanel(*current);
        return;
    }
    for (QLineEdit *field : Panel4->findChildren<QLineEdit *>()) field->clear();
}

void ReductionsTab::showInPanel(const Reduction &r)
{
    Data_Mov->setText(r.key.DATA_MOV.isValid() ? text::DateToStr(r.key.DATA_MOV) : QString());
    SeqIni->setText(integerText(r.SEQINI));
    SeqFin->setText(integerText(r.SEQFIN));
    Nreducoes->setText(integerText(r.NREDUCOES));
    VlVendaB->setText(amountText(r.VLVENDAB));
    VlTotGeral->setText(amountText(r.VLTOTGERAL));
    CRO_MOV->setText(integerText(r.CRO_MOV));
    COD_TERMINAL->setText(QString::number(r.key.COD_TERMINAL));
    for (int n = 0; n < kReductionSlots; ++n) {
        T[n]->setText(r.T[n]);
        V[n]->setText(amountText(r.V[n]));
    }
}

Reduction ReductionsTab::amountsInPanel() const
{
    Reduction amounts;
    amounts.VLVENDAB = typedAmount(VlVendaB);
    for (int n = 0; n < kReductionSlots; ++n) amounts.V[n] = typedAmount(V[n]);
    return amounts;
}

Reduction ReductionsTab::fromPanel() const
{
    Reduction r = amountsInPanel();
    r.key = edited_;
    r.key.COD_TERMINAL = typedInteger(COD_TERMINAL).value_or(0);
    r.key.DATA_MOV = text::StrToDate(Data_Mov->displayText());
    r.SEQINI = typedInteger(SeqIni);
    r.SEQFIN = typedInteger(SeqFin);
    r.NREDUCOES = typedInteger(Nreducoes);
    r.VLTOTGERAL = typedAmount(VlTotGeral);
    r.CRO_MOV = typedInteger(CRO_MOV);
    for (int n = 0; n < kReductionSlots; ++n) r.T[n] = T[n]->text().trimmed();
    return r;
}

void ReductionsTab::showSums(const Reduction &reduction)
{
    Label7->setText(text::CurrToStr(slotSum(reduction)));
    Label8->setText(text::CurrToStr(divergence(reduction)));
}

// The sums of the row in edit, else of the current row.
void ReductionsTab::Button1Click()
{
    showSums(editing_ ? amountsInPanel() : currentReduction().value_or(Reduction{}));
}

void ReductionsTab::startEditing(std::optional<ReductionKey> original, const ReductionKey &edited)
{
    original_ = std::move(original);
    edited_ = edited;
    editing_ = true;
    DBGrid4->setEnabled(false);
    Panel4->setEnabled(true);
    BTOk->setEnabled(true);
    BTCancela->setEnabled(true);
}

void ReductionsTab::backToIdle()
{
    editing_ = false;
    Panel4->setEnabled(false);
    BTOk->setEnabled(false);
    BTCancela->setEnabled(false);
    DBGrid4->setEnabled(true);
    BTAlterar->setEnabled(true);
    BTSair->setEnabled(true);
}

// A new row: empty but for the selected terminal's code, company and serial.
void ReductionsTab::startAdding()
{
    ReductionKey key;
    if (const std::optional<TerminalF> terminal = selectedTerminal())
        key = {terminal->COD_TERMINAL, terminal->NSERIEECF, terminal->COD_EMPRESA, {}};
    startEditing(std::nullopt, key);
    for (QLineEdit *field : Panel4->findChildren<QLineEdit *>()) field->clear();
    if (selectedTerminal()) COD_TERMINAL->setText(QString::number(key.COD_TERMINAL));
    Data_Mov->setFocus();
}

void ReductionsTab::BTIncluirClick() { startAdding(); }

// On an empty list a change is a new row, as the grid's data set does.
void ReductionsTab::BTAlterarClick()
{
    Label8->setText(kZero);
    if (!editing_) {
        if (const std::optional<Reduction> current = currentReduction()) {
            startEditing(current->key, current->key);
            showInPanel(*current);
        } else {
            startAdding();
        }
    }
    BTAlterar->setEnabled(false);
    BTSair->setEnabled(false);
}

void ReductionsTab::BTOkClick()
{
    Button1Click();
    if (diverges(amountsInPanel())) {
        information(QStringLiteral("Receita bruta diverge da soma dos analíticos") + u'\n' +
                    QStringLiteral("VERIFIQUE os valores com a Redução Z"));
        return;
    }
    const Reduction reduction = fromPanel();
    saveReduction(dm_, original_, reduction);
    backToIdle();
    list(listed_);
    for (int row = 0; row < static_cast<int>(reductions_.size()); ++row) {
        const ReductionKey &key = reductions_[static_cast<std::size_t>(row)].key;
        if (key.COD_TERMINAL == reduction.key.COD_TERMINAL && key.NSERIEECF == reduction.key.NSERIEECF &&
            key.DATA_MOV == reduction.key.DATA_MOV)
            DBGrid4->setCurrentCell(row, 0);
    }
}

void ReductionsTab::BTCancelaClick()
{
    backToIdle();
    showCurrent();
}

void ReductionsTab::DbdeletarClick()
{
    const std::optional<Reduction> current = currentReduction();
    if (!current) {
        information(QStringLiteral("Arquivo vazio, não existe registro a ser excluído!"));
        return;
    }
    if (dialogs::messageDlg(QStringLiteral("Confirma Exclusão ?"), dialogs::DlgType::Confirmation,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes)
        return;
    // A row still being added is only dropped: the grid's row is not the
    // one in the panel.
    if (editing_ && !original_) {
        BTCancelaClick();
        return;
    }
    deleteReduction(dm_, current->key);
    list(listed_);
}

void ReductionsTab::BTAdicClick() { GroupBox1->openToAdd(); }

void ReductionsTab::BTALTClick()
{
    if (const std::optional<TerminalF> terminal = selectedTerminal())
        GroupBox1->openToChange(*terminal);
    else
        GroupBox1->openToAdd();
}

}  // namespace escriba
