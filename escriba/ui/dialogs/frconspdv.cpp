#include "escriba/ui/dialogs/frconspdv.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/ui/mainwindow/mainwindow.h"
#include "escriba/ui/startup/errorhandler.h"
#include "escriba/ui/widgets/browsegrid.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace escriba {

using namespace shared::ui;

namespace {

const QString kDateMask = QStringLiteral("99/99/9999;_");

// The text of a masked date field, blanks where nothing is typed.
QString typed(const QLineEdit *edit) { return edit->displayText().replace(u'_', u' '); }

}  // namespace

TFrConsPDV::TFrConsPDV(TDtm04 &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FrConsPDV"));
    setWindowTitle(QStringLiteral("Consolidação de Venda PDV..."));
    setFixedSize(640, 420);
    build();
    dm_.sintegra();
    openTerminals();
}

TFrConsPDV::~TFrConsPDV() = default;

void TFrConsPDV::openModal(TPrinc &principal)
{
    TFrConsPDV form(principal.dm(), &principal);
    form.exec();
}

void TFrConsPDV::build()
{
    label(this, QStringLiteral("Data Inicial:"), QRect(16, 16, 80, 20));
    MaskEdit1 = edit(this, QRect(96, 12, 100, 24));
    label(this, QStringLiteral("Data Final:"), QRect(216, 16, 80, 20));
    MaskEdit2 = edit(this, QRect(296, 12, 100, 24));
    for (QLineEdit *date : {MaskEdit1, MaskEdit2}) date->setInputMask(kDateMask);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setGeometry(16, 48, 608, 180);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();

    Label8 = label(this, QString(), QRect(16, 236, 300, 20));
    Label14 = label(this, QString(), QRect(16, 260, 480, 20));
    Label13 = label(this, QStringLiteral("Aguarde..."), QRect(528, 260, 96, 20));
    QPalette red = Label13->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label13->setPalette(red);
    Label13->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(16, 286, 608, 20);
    ProgressBar1->setValue(0);

    BitBtn4 = button(this, QStringLiteral("Copia Dados PDV >>"), QRect(16, 320, 196, 32));
    BTAtualizarReducao = button(this, QStringLiteral("Atualizar Redução"), QRect(222, 320, 196, 32));
    BitBtn2 = button(this, QStringLiteral("Processa Venda"), QRect(428, 320, 196, 32));
    BitBtn1 = button(this, QStringLiteral("Soma Vendas"), QRect(16, 364, 196, 32));
    Button1 = button(this, QStringLiteral("Cancelar"), QRect(222, 364, 196, 32));
    BitBtn3 = button(this, QStringLiteral("Sair"), QRect(428, 364, 196, 32));
    for (QPushButton *b : {BitBtn4, BTAtualizarReducao, BitBtn2, BitBtn1, Button1, BitBtn3}) b->setAutoDefault(false);
    Button1->setEnabled(false);

    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BTAtualizarReducao, &QPushButton::clicked, this, [this] { BTAtualizarReducaoClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
}

void TFrConsPDV::openTerminals()
{
    const BrowseRows terminals = QrTerminalF(dm_);
    fillGrid(DBGrid1, terminals.rows, terminals.columns);
}

std::optional<PdvPeriod> TFrConsPDV::period()
{
    std::optional<PdvPeriod> chosen = periodOf(typed(MaskEdit1), typed(MaskEdit2));
    if (!chosen)
        dialogs::messageDlg(QStringLiteral("uma das Datas é inválida"), dialogs::DlgType::Information,
                            dialogs::Button::Ok);
    return chosen;
}

void TFrConsPDV::setRunning(bool running)
{
    running_ = running;
    Label13->setVisible(running);
    Button1->setEnabled(running);
    for (QPushButton *b : {BitBtn4, BTAtualizarReducao, BitBtn2, BitBtn1, BitBtn3}) b->setEnabled(!running);
}

void TFrConsPDV::BitBtn4Click()
{
    const std::optional<PdvPeriod> chosen = period();
    if (!chosen) return;
    setRunning(true);
    try {
        importTerminals(dm_, *chosen, *this);
    } catch (const std::exception &e) {
        setRunning(false);
        handleError(&e);
        return;
    }
    setRunning(false);
    dialogs::messageDlg(QStringLiteral("Concluído"), dialogs::DlgType::Information, dialogs::Button::Ok);
    close();
}

void TFrConsPDV::BTAtualizarReducaoClick()
{
    const std::optional<PdvPeriod> chosen = period();
    if (!chosen) return;
    setRunning(true);
    Button1->setEnabled(false);
    try {
        rebuildReductions(dm_, chosen->first, chosen->last, *this);
    } catch (const std::exception &e) {
        setRunning(false);
        handleError(&e);
        return;
    }
    setRunning(false);
}

void TFrConsPDV::Button1Click() { cancelRequested_ = true; }

void TFrConsPDV::reject() { close(); }

void TFrConsPDV::closeEvent(QCloseEvent *event)
{
    if (running_) {
        event->ignore();
        return;
    }
    dm_.closeSintegra();
    done(Rejected);
    event->accept();
}

// --- PdvImportView ------------------------------------------------------------

void TFrConsPDV::progress(const QString &text) { Label14->setText(text); }

void TFrConsPDV::information(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Information, dialogs::Button::Ok);
}

void TFrConsPDV::progressStart(int steps)
{
    ProgressBar1->setRange(0, std::max(steps, 1));
    ProgressBar1->setValue(0);
}

void TFrConsPDV::progressStep()
{
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}

void TFrConsPDV::pump() { QCoreApplication::processEvents(); }

void TFrConsPDV::terminalName(const QString &text) { Label8->setText(text); }

void TFrConsPDV::terminalsChanged() { openTerminals(); }

bool TFrConsPDV::stopCopy()
{
    if (!cancelRequested_) return false;
    if (dialogs::messageDlg(QStringLiteral("Deseja Cancelar Processamento?"), dialogs::DlgType::Confirmation,
                            dialogs::Button::Yes | dialogs::Button::No) == dialogs::Button::Yes)
        return true;
    cancelRequested_ = false;
    return false;
}

}  // namespace escriba
