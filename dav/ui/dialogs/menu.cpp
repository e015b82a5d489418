#include "dav/ui/dialogs/menu.h"

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/cashdesk/cashmenu.h"
#include "dav/core/cashdesk/cashreports.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/outsideprograms.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/texts.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kFormWidth = 334;
constexpr int kFormHeight = 515;
constexpr int kButtonWidth = 290;
constexpr int kButtonHeight = 30;

}  // namespace

ModalDialog cashMenu(TDM_NEW &dm, TFormPrincipal &principal, ReceiptPrinterAccess printer)
{
    return [&dm, &principal, printer = std::move(printer)](QWidget *parent) {
        TFrMenu menu(dm, principal, printer, parent);
        menu.exec();
    };
}

TFrMenu::TFrMenu(TDM_NEW &dm, TFormPrincipal &principal, ReceiptPrinterAccess printer, QWidget *parent)
    : QDialog(parent), dm_(dm), principal_(principal), printer_(std::move(printer))
{
    setObjectName(QStringLiteral("FrMenu"));
    setWindowTitle(QStringLiteral("Menu"));
    setFixedSize(kFormWidth, kFormHeight);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, kFormWidth, kFormHeight);
    tsMenu = buildMenuPage();
    tsForpgto = buildSaleKindPage();
    TabSheet1 = new QWidget;
    ImpMemo = new QPlainTextEdit(TabSheet1);
    ImpMemo->setReadOnly(true);
    ImpMemo->setGeometry(0, 0, kFormWidth - 6, kFormHeight - 30);
    PageControl1->addTab(tsMenu, QStringLiteral("Menu"));
    PageControl1->addTab(tsForpgto, QStringLiteral("Forma de pagamento"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Impressão"));
    buildPasswordPanel();
}

QWidget *TFrMenu::buildMenuPage()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("Data:"), QRect(20, 12, 40, 20));
    MaskEdit1 = edit(page, QRect(64, 8, 100, 24));
    MaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    int y = 40;
    auto next = [&](const QString &caption) {
        QPushButton *created = button(page, caption, QRect(20, y, kButtonWidth, kButtonHeight));
        y += kButtonHeight + 4;
        return created;
    };
    BTAbertura = next(QStringLiteral("Abrir Dia"));
    btSuprimento = next(QStringLiteral("Suprimento"));
    Button3 = next(QStringLiteral("Sangria"));
    Button5 = next(QStringLiteral("Resumo de Caixa"));
    Button2 = next(QStringLiteral("Resumo de Caixa Detalhado"));
    Button1 = next(QStringLiteral("Fechamento de Caixa"));
    BTSaldoGeral = next(QStringLiteral("Saldo Geral"));
    BTReimprimirDAV = next(QStringLiteral("Reimprimir DAV"));
    BTBuscarDAVAberta = next(QStringLiteral("Buscar dav Aberta"));
    BTTroca = next(QStringLiteral("Troca de Mercadoria"));
    Button6 = next(QStringLiteral("Recuperar última DAV"));
    Button6->setEnabled(false);
    Button4 = next(QStringLiteral("Sair"));
    CBVisualizar = new QCheckBox(QStringLiteral("Só Visualizar"), page);
    CBVisualizar->setGeometry(20, y, kButtonWidth, 22);

    connect(BTAbertura, &QPushButton::clicked, this, [this] { BTAberturaClick(); });
    connect(btSuprimento, &QPushButton::clicked, this, [this] { btSuprimentoClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BTSaldoGeral, &QPushButton::clicked, this, [this] { BTSaldoGeralClick(); });
    connect(BTReimprimirDAV, &QPushButton::clicked, this, [this] { BTReimprimirDAVClick(); });
    connect(BTBuscarDAVAberta, &QPushButton::clicked, this, [this] { BTBuscarDAVAbertaClick(); });
    connect(BTTroca, &QPushButton::clicked, this, [this] { BTTrocaClick(); });
    connect(Button6, &QPushButton::clicked, this, &TFrMenu::reject);
    connect(Button4, &QPushButton::clicked, this, &TFrMenu::reject);
    return page;
}

QWidget *TFrMenu::buildSaleKindPage()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("Forma de pagamento"), QRect(20, 12, 200, 20));
    ListBox1 = new QListWidget(page);
    ListBox1->setGeometry(20, 36, kButtonWidth, 300);
    ListBox1->addItems({QStringLiteral("A Vista"), QStringLiteral("A Prazo"), QStringLiteral("Cartão"),
                        QStringLiteral("Atacado"), QStringLiteral("Devolução"), QStringLiteral("Orçamento"),
                        QStringLiteral("Transferência"), QStringLiteral("Troca")});
    ListBox1->installEventFilter(this);
    return page;
}

void TFrMenu::buildPasswordPanel()
{
    Panel1 = panel(this, QRect(7, 56, 320, 170));
    Panel1->setAutoFillBackground(true);
    QLabel *atencao = label(Panel1, QStringLiteral("ATENÇÃO!"), QRect(10, 8, 300, 20));
    setFontOf(atencao, 11, true);
    label(Panel1, QStringLiteral("O fechamento impossibilitará fazer novas"), QRect(10, 32, 300, 18));
    label(Panel1, QStringLiteral("vendas neste caixa."), QRect(10, 50, 300, 18));
    label(Panel1, QStringLiteral("Senha"), QRect(10, 80, 60, 18));
    // Kept in capitals, as the entry password it is compared with.
    EDSenha = upperCaseEdit(Panel1, 50, QRect(70, 76, 160, 24));
    EDSenha->setEchoMode(QLineEdit::Password);
    BTConfirma = button(Panel1, QStringLiteral("Confirma"), QRect(70, 120, 100, 30));
    Cancelar = button(Panel1, QStringLiteral("Cancelar"), QRect(180, 120, 100, 30));
    Panel1->hide();
    EDSenha->installEventFilter(this);
    connect(BTConfirma, &QPushButton::clicked, this, [this] { BTConfirmaClick(); });
    connect(Cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
}

void TFrMenu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TFrMenu::FormShow()
{
    MaskEdit1->setText(text::DateToStr(wallclock::today()));
    if (vModoMenu == QLatin1String("MENU")) {
        PageControl1->setTabVisible(PageControl1->indexOf(tsMenu), true);
        PageControl1->setTabVisible(PageControl1->indexOf(tsForpgto), false);
        PageControl1->setCurrentWidget(tsMenu);
        vDataAbertura = dataAbertura(vCNPJEmpresa, vCodFunc);
        vVisualizarImp = visualizarImp(vCNPJEmpresa);
        if (!isToday(vDataAbertura)) {
            BTAbertura->setFocus();
        } else {
            BTAbertura->setEnabled(false);
            btSuprimento->setFocus();
        }
    } else if (vModoMenu == QLatin1String("FPGTO")) {
        PageControl1->setTabVisible(PageControl1->indexOf(tsForpgto), true);
        PageControl1->setTabVisible(PageControl1->indexOf(tsMenu), false);
        PageControl1->setCurrentWidget(tsForpgto);
        ListBox1->setCurrentRow(0);
        ListBox1->setFocus();
    }
}

bool TFrMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox1 && isEnter(event)) {
        ListBox1KeyPress();
        return true;
    }
    if (watched == EDSenha && isEnter(event)) {
        BTConfirma->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrMenu::ListBox1KeyPress()
{
    if (const QListWidgetItem *kind = ListBox1->currentItem()) vOperacao = kind->text();
    accept();
}

void TFrMenu::BTAberturaClick()
{
    vTipoSupriSang = QStringLiteral("AB");
    openIfInstalled(dialogFactories().FrSupri_Sang, this);
    accept();
}

void TFrMenu::btSuprimentoClick() { cashMovement(CashMode::Suprimento); }

void TFrMenu::Button3Click() { cashMovement(CashMode::Sangria); }

void TFrMenu::cashMovement(CashMode mode)
{
    if (const auto refusal = movementDateRefusal(mode, MaskEdit1->text(), wallclock::today())) {
        shared::ui::warningBox(*refusal);
        return;
    }
    vTipoSupriSang = mode == CashMode::Sangria ? QStringLiteral("SA") : QStringLiteral("SU");
    openIfInstalled(dialogFactories().FrSupri_Sang, this);
    accept();
}

void TFrMenu::Button5Click()
{
    vDataBusca = MaskEdit1->text();
    finish(summary(QStringLiteral("X")));
}

void TFrMenu::Button2Click() { finish(summary(QStringLiteral("XD"))); }

void TFrMenu::BTSaldoGeralClick() { finish(report(CashReport::BTSaldoGeralClick, {})); }

CashReportEnd TFrMenu::summary(const QString &tipo)
{
    return report(summaryReport(tipo, vImpMemo, dm_.switchOn(QStringLiteral("FECH_CXDAV")),
                                dm_.switchOn(QStringLiteral("COND_PGTO_DAV"))),
                  tipo);
}

CashReportEnd TFrMenu::report(CashReport which, const QString &tipo)
{
    CashReportOutput output{RDprint1, impMemoLines_};
    CashReportServices services{dm_, printer_, [this](const QString &texto) { principal_.Status(texto); }};
    const CashReportEnd end = runCashReport(which, {tipo, MaskEdit1->text(), CBVisualizar->isChecked()}, output,
                                            services);
    ImpMemo->setPlainText(print::shownText(impMemoLines_));
    return end;
}

void TFrMenu::finish(const CashReportEnd &end)
{
    if (end.showsMemo) PageControl1->setCurrentWidget(TabSheet1);
    if (end.closesMenu) accept();
}

void TFrMenu::Button1Click()
{
    vDataBusca = MaskEdit1->text();
    if (hasOpenDavs(dm_, text::StrToDate(vDataBusca)) &&
        dialogs::messageBox(QStringLiteral("DAV em aberto encontrada, VERIFIQUE!\n\nDeseja continuar?"),
                            QStringLiteral("Fechamento do Caixa"), dialogs::Icon::Warning,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes) {
        reject();
        return;
    }
    Panel1->show();
    Panel1->raise();
    EDSenha->setFocus();
}

void TFrMenu::BTConfirmaClick()
{
    if (EDSenha->text().trimmed() != vSenhaFunc) {
        shared::ui::warningBox(QStringLiteral("Senha do caixa não confere com da abertura!"));
        EDSenha->setFocus();
        EDSenha->selectAll();
        return;
    }
    // The register counts as closed only once its closing report is out.
    summary(QStringLiteral("Z"));
    recordClosing(wallclock::today());
    requestEnd(0);
    principal_.close();
    accept();
}

void TFrMenu::CancelarClick() { Panel1->hide(); }

void TFrMenu::BTReimprimirDAVClick()
{
    if (vItemImpressao > 0) {
        dialogs::messageDlg(QStringLiteral("DAV aberta"), dialogs::DlgType::Information, dialogs::Button::Yes);
        return;
    }
    bool programEnding = false;
    try {
        if (dm_.VerParamConfTela(QStringLiteral("T_IMP_DAV_RV")) != kSim) {
            openIfInstalled(dialogFactories().FrImprimir, this);
        } else {
            vNumDAV = text::StrToInt(dm_.Verif_TabAuxiliar(QStringLiteral("NUM_DAV"), {}, {}, QStringLiteral("BUSCAR")));
            try {
                startGrafilo(vNumDAV);
            } catch (const std::exception &) {
                // The menu does not report the report program.
            }
            programEnding = principal_.limpar_Telas_Posicionar();
        }
    } catch (...) {
        runDavBat();
        throw;
    }
    runDavBat();
    if (!programEnding) accept();
}

void TFrMenu::BTBuscarDAVAbertaClick()
{
    if (principal_.showOpenDavs()) accept();
}

void TFrMenu::BTTrocaClick()
{
    dialogs::showMessage(QStringLiteral("Em desenvolvimento"));
    openIfInstalled(dialogFactories().FrTroca, this);
    accept();
}

}  // namespace dav
