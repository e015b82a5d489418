#include "escriba/ui/dialogs/frsintegr.h"

#include "escriba/core/sintegra/inventory.h"
#include "escriba/core/sintegra/period.h"
#include "escriba/ui/mainwindow/mainwindow.h"
#include "escriba/ui/startup/errorhandler.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/forms.h"
#include "shared/ui/status.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>
#include <limits>
#include <utility>

namespace escriba {

using namespace shared::ui;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 600;
// Labels and the progress bar repaint at this pace during a generation,
// not at every row.
constexpr int kRepaintMs = 50;

const QString kDateMask = QStringLiteral("99/99/9999;_");

}  // namespace

// Every key pressed in the form reaches it first and clears the close
// mark; Esc is the cancel button's, not the form's.
class TFrSintegr::KeyPreview : public QObject {
public:
    explicit KeyPreview(TFrSintegr &form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == &form_ && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            form_.closeMark_ = false;
        return false;
    }

private:
    TFrSintegr &form_;
};

TFrSintegr::TFrSintegr(TDtm04 &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FrSintegr"));
    setWindowTitle(QStringLiteral("Montagem Arquivo Sintegra"));
    // No system menu and no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    keepOnScreen(this, Centre::OnOwner);
    buildPeriod();
    buildRegisters();
    buildProgress();
    buildButtons();
    new KeyPreview(*this);
}

TFrSintegr::~TFrSintegr() = default;

void TFrSintegr::openModal(TPrinc &principal)
{
    TFrSintegr form(principal.dm(), &principal);
    form.exec();
}

void TFrSintegr::buildPeriod()
{
    label(this, QStringLiteral("Mês:"), QRect(16, 16, 40, 20));
    txtMes = edit(this, QRect(56, 12, 40, 24));
    txtMes->setMaxLength(2);
    label(this, QStringLiteral("Ano:"), QRect(112, 16, 40, 20));
    txtAno = edit(this, QRect(152, 12, 60, 24));
    txtAno->setMaxLength(4);

    Panel2 = panel(this, QRect(228, 6, 396, 36));
    label(Panel2, QStringLiteral("Data Inicial:"), QRect(6, 10, 80, 20));
    MaskEdit1 = edit(Panel2, QRect(88, 6, 100, 24));
    label(Panel2, QStringLiteral("Data Final:"), QRect(200, 10, 80, 20));
    MaskEdit2 = edit(Panel2, QRect(284, 6, 100, 24));
    for (QLineEdit *date : {MaskEdit1, MaskEdit2}) date->setInputMask(kDateMask);

    auto *finalidade = new QGroupBox(QStringLiteral("Finalidade Arq. Magnético:"), this);
    finalidade->setGeometry(16, 48, 608, 48);
    RBNormal = radioButton(finalidade, QStringLiteral("Normal"), QRect(12, 20, 120, 22));
    RBRetificacao = radioButton(finalidade, QStringLiteral("Retificação total do arquivo"), QRect(150, 20, 260, 22));
    RBNormal->setChecked(true);

    for (QLineEdit *field : {txtMes, txtAno}) field->installEventFilter(this);
}

void TFrSintegr::buildRegisters()
{
    const auto box = [](QWidget *parent, const QString &caption, int y, bool ticked) {
        QCheckBox *created = checkBox(parent, caption, QRect(8, y, 420, 22));
        created->setChecked(ticked);
        return created;
    };
    Panel1 = panel(this, QRect(16, 104, 436, 104));
    CheckBox1 = box(Panel1, QStringLiteral("Tipo 10 - Registro mestre do estabelecimento"), 4, true);
    CheckBox2 = box(Panel1, QStringLiteral("Tipo 11 - Dados complementares do informante"), 28, true);
    CheckBox12 = box(Panel1, QStringLiteral("Tipo 75 - Registro de Código de Produto e Serviço"), 52, true);
    CheckBox13 = box(Panel1, QStringLiteral("Tipo 90 - Registro de totalização do arquivo"), 76, true);
    Panel1->setEnabled(false);

    int y = 212;
    const auto next = [&](const QString &caption, bool ticked) {
        QCheckBox *created = box(this, caption, y, ticked);
        y += 24;
        return created;
    };
    CheckBox3 = next(QStringLiteral("Tipo 50 - Registro de total de Nota Fiscal"), true);
    CheckBox6 = next(QStringLiteral("Tipo 54 - Registro de Produto (classificação fiscal)"), true);
    CheckBox8 = next(QStringLiteral("Tipo 60M e 60A - Registro Mestre e Analítico da ( ECF )"), true);
    CheckBox14 = next(QStringLiteral("Tipo 60D - Resumo Diário ( ECF )"), true);
    CheckBox15 = next(QStringLiteral("Tipo 60I - Itens ( ECF )"), true);
    CheckBox16 = next(QStringLiteral("Tipo 61/65 - Serie D / NFC-e"), true);
    CheckBox9 = next(QStringLiteral("Tipo 70 - Conhecimento de Transporte"), true);
    CheckBox19 = next(QStringLiteral("Tipo 74 - Registro de Inventário (Incluir em Fevereiro)"), false);
    CheckBox14->move(CheckBox14->x() + 20, CheckBox14->y());
    CheckBox15->move(CheckBox15->x() + 20, CheckBox15->y());

    for (const char *caption : {"Tipo 51", "Tipo 53", "Tipo 55", "Tipo 70", "Tipo 71"}) {
        QCheckBox *unused = checkBox(this, QString::fromLatin1(caption), QRect(470, 212, 120, 22));
        unused->setEnabled(false);
        unused->hide();
        unusedBoxes << unused;
    }

    inventoryGroup = new QGroupBox(QStringLiteral("Para o tipo 74 Informe a data do inventário"), this);
    inventoryGroup->setGeometry(16, 408, 436, 52);
    MaskEdit3 = edit(inventoryGroup, QRect(12, 20, 100, 24));
    MaskEdit3->setInputMask(kDateMask);
    MaskEdit3->installEventFilter(this);
    label(inventoryGroup, QStringLiteral("Ex:"), QRect(128, 24, 24, 20));
    inventoryExample = label(inventoryGroup, QString(), QRect(156, 24, 100, 20));
    inventoryGroup->hide();

    for (QCheckBox *collects : {CheckBox6, CheckBox14, CheckBox15})
        connect(collects, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(CheckBox16, &QCheckBox::clicked, this, [this] { CheckBox16Click(); });
    for (QCheckBox *inventory : {CheckBox19, CheckBox9})
        connect(inventory, &QCheckBox::clicked, this, [this] { CheckBox19Click(); });
}

void TFrSintegr::buildProgress()
{
    label(this, QStringLiteral("Mensagens:"), QRect(468, 104, 150, 20));
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(468, 124, 156, 280);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(468, 124, 156, 280);
    Memo1->hide();
    Label1 = label(this, QString(), QRect(16, 466, 300, 20));
    Label4 = label(this, QString(), QRect(320, 466, 200, 20));
    Label3 = label(this, QStringLiteral("Aguarde..."), QRect(528, 466, 96, 20));
    QPalette red = Label3->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label3->setPalette(red);
    Label3->hide();
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(16, 490, 608, 20);
    progressBar->setValue(0);
    label(this, QStringLiteral("Arquivo gerado em:"), QRect(16, 516, 120, 20));
    lbl_local_arquivo_gerado = label(this, QString(), QRect(136, 516, 488, 20));
}

void TFrSintegr::buildButtons()
{
    BTGerar = button(this, QStringLiteral("Gerar"), QRect(16, 550, 140, 36));
    BTCancelar = button(this, QStringLiteral("Cancela"), QRect(168, 550, 140, 36));
    btn1 = button(this, QStringLiteral("Verificar Total  74"), QRect(320, 550, 150, 36));
    BTSairPesquisa = button(this, QStringLiteral("&Sair"), QRect(484, 550, 140, 36));
    // Enter belongs to the fields, never to a default button.
    for (QPushButton *b : {BTGerar, BTCancelar, btn1, BTSairPesquisa}) b->setAutoDefault(false);
    connect(BTGerar, &QPushButton::clicked, this, [this] { BTGerarClick(); });
    connect(BTCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connect(BTSairPesquisa, &QPushButton::clicked, this, [this] { BTSairPesquisaClick(); });
}

void TFrSintegr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    FormShow();
}

void TFrSintegr::FormShow()
{
    const QDate today = wallclock::today();
    const MesAno previous = previousMonth(today);
    txtMes->setText(previous.mes);
    txtAno->setText(previous.ano);
    BuscaPeriodo();
    inventoryExample->setText(escriba::inventoryExample(today));
    txtMes->setFocus();
}

void TFrSintegr::BuscaPeriodo()
{
    const std::optional<Periodo> periodo = escriba::BuscaPeriodo(txtMes->text(), txtAno->text());
    if (!periodo) return;
    MaskEdit1->setText(periodo->dataInicial);
    MaskEdit2->setText(periodo->dataFinal);
}

void TFrSintegr::txtMesExit()
{
    if (txtMes->text().size() == 1) txtMes->setText(QStringLiteral("0") + txtMes->text());
    BuscaPeriodo();
}

void TFrSintegr::txtAnoExit() { txtMesExit(); }

bool TFrSintegr::eventFilter(QObject *watched, QEvent *event)
{
    const bool up = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up;
    if (watched == txtMes && (isEnter(event) || up)) {
        txtAno->setFocus();
        return true;
    }
    if ((watched == txtAno || watched == MaskEdit3) && isEnter(event)) {
        BTGerar->setFocus();
        return true;
    }
    if (watched == txtMes && isLeaving(event)) txtMesExit();
    if (watched == txtAno && isLeaving(event)) txtAnoExit();
    return QDialog::eventFilter(watched, event);
}

// A box ticked that collects product codes for register 75.
bool TFrSintegr::collectsProducts() const
{
    return CheckBox6->isChecked() || CheckBox14->isChecked() || CheckBox15->isChecked() || CheckBox19->isChecked();
}

void TFrSintegr::CheckBox6Click() { CheckBox12->setChecked(collectsProducts()); }

void TFrSintegr::CheckBox16Click() { CheckBox12->setChecked(true); }

void TFrSintegr::CheckBox19Click()
{
    CheckBox6Click();
    inventoryGroup->setVisible(CheckBox19->isChecked());
    if (CheckBox19->isChecked()) MaskEdit3->setFocus();
}

QString TFrSintegr::typed(const QLineEdit *edit) { return edit->displayText().replace(u'_', u' '); }

GenerationInput TFrSintegr::inputs() const
{
    GenerationInput in;
    in.dataInicial = typed(MaskEdit1);
    in.dataFinal = typed(MaskEdit2);
    in.retificacao = RBRetificacao->isChecked();
    in.registers = {.tipo10 = CheckBox1->isChecked(),
                    .tipo11 = CheckBox2->isChecked(),
                    .tipo50 = CheckBox3->isChecked(),
                    .tipo54 = CheckBox6->isChecked(),
                    .tipo60 = CheckBox8->isChecked(),
                    .tipo60D = CheckBox14->isChecked(),
                    .tipo60I = CheckBox15->isChecked(),
                    .tipo61 = CheckBox16->isChecked(),
                    .tipo70 = CheckBox9->isChecked(),
                    .tipo74 = CheckBox19->isChecked(),
                    .tipo75 = CheckBox12->isChecked(),
                    .tipo90 = CheckBox13->isChecked()};
    in.dataInventario = typed(MaskEdit3);
    return in;
}

void TFrSintegr::BTGerarClick()
{
    if (!txtMes->text().isEmpty() && !txtAno->text().isEmpty()) BuscaPeriodo();
    if (!collectsProducts()) CheckBox12->setChecked(false);
    BTGerar->setEnabled(false);
    BTCancelar->setEnabled(false);
    Label3->show();
    Label4->show();
    Label4->clear();
    currentItem_.clear();
    rowStatus_.clear();
    generating_ = true;
    sinceRepaint_.invalidate();
    try {
        endGeneration(gerarSintegra(dm_, inputs(), *this));
    } catch (const std::exception &e) {
        afterGeneration();
        Status({});
        handleError(&e);
    }
    if (exitAsked_) {
        exitAsked_ = false;
        BTSairPesquisaClick();
    }
}

void TFrSintegr::afterGeneration()
{
    generating_ = false;
    BTGerar->setEnabled(true);
    Label3->hide();
    Label1->clear();
    Label4->clear();
    progressBar->setValue(0);
}

void TFrSintegr::endGeneration(const GenerationResult &result)
{
    afterGeneration();
    if (!result.written) {
        dialogs::messageDlg(result.stopText,
                            result.box == StopBox::Warning ? dialogs::DlgType::Warning : dialogs::DlgType::Information,
                            dialogs::Button::Ok);
        if (result.focus == StopFocus::DataInicial) MaskEdit1->setFocus();
        if (result.focus == StopFocus::DataFinal) MaskEdit2->setFocus();
        return;
    }
    BTCancelar->setEnabled(true);
    dialogs::messageDlg(result.endText(),
                        result.whole() ? dialogs::DlgType::Information : dialogs::DlgType::Warning,
                        dialogs::Button::Ok);
    closeMark_ = true;
}

void TFrSintegr::btn1Click()
{
    dialogs::showMessage(AnalisarTipo74Sintegra(dm_, typed(MaskEdit1)).message());
}

void TFrSintegr::BTSairPesquisaClick()
{
    if (generating_) {
        exitAsked_ = true;
        return;
    }
    closeMark_ = true;
    close();
}

void TFrSintegr::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (BTCancelar->isEnabled()) BTCancelar->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrSintegr::closeEvent(QCloseEvent *event)
{
    // Never in the middle of a generation, which runs inside "Gerar".
    if (generating_ || !closeMark_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// --- GenerationView ---------------------------------------------------------

void TFrSintegr::Status(const QString &text) { shared::Status(text); }

// Shown when the window next repaints, as the labels are.
void TFrSintegr::rowStatus(const QString &text) { rowStatus_ = text; }

void TFrSintegr::clearMessages() { ListBox1->clear(); }

void TFrSintegr::addMessage(const QString &text) { ListBox1->addItem(text); }

void TFrSintegr::warning(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Warning, dialogs::Button::Ok);
}

void TFrSintegr::information(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Information, dialogs::Button::Ok);
}

void TFrSintegr::traceQuery(const QString &sql) { Memo1->setPlainText(sql); }

void TFrSintegr::fileNamed(const QString &path) { lbl_local_arquivo_gerado->setText(path); }

void TFrSintegr::stepLabel(const QString &text) { Label1->setText(text); }

// Shown when the window next repaints, not at every row.
void TFrSintegr::itemLabel(const QString &text) { currentItem_ = text; }

void TFrSintegr::progressStart(int64_t rows)
{
    // A bar of no range would run as busy: a step without rows shows it empty.
    progressBar->setRange(0, int(std::clamp<int64_t>(rows, 1, std::numeric_limits<int>::max())));
    progressBar->setValue(0);
}

void TFrSintegr::rowDone()
{
    progressBar->setValue(progressBar->value() + 1);
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kRepaintMs) return;
    Label4->setText(currentItem_);
    if (!rowStatus_.isEmpty()) Status(std::exchange(rowStatus_, {}));
    QCoreApplication::processEvents();
    sinceRepaint_.start();
}

}  // namespace escriba
