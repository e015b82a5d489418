// The main window's frame: its controls, named and placed as the window is
// designed, the connection of their handlers, the timers, and the
// program's end.
#include "acerto/ui/mainwindow/mainwindow.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/verdav.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"
#include "shared/core/utils.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace acerto {

using namespace shared::ui;

namespace {

constexpr int kWidth = 864;
constexpr int kHeight = 609;

QLineEdit *captioned(QWidget *parent, const QString &caption, const QRect &labelAt, const QRect &editAt,
                 QLineEdit *(*make)(QWidget *, const QRect &) = readOnlyEdit)
{
    label(parent, caption, labelAt);
    return make(parent, editAt);
}

void buildSearch(TFormPrincipal &w)
{
    w.Panel1 = panel(&w, QRect(0, 0, kWidth, 30));
    w.LabelEmpresa = label(w.Panel1, {}, QRect(8, 3, kWidth - 16, 24));
    setFontOf(w.LabelEmpresa, 14, true);
    w.LabelEmpresa->setStyleSheet(QStringLiteral("color: blue"));

    w.RadioButtonBuscaCli = new QRadioButton(QStringLiteral("Buscar pelos Clientes"), &w);
    w.RadioButtonBuscaCli->setGeometry(500, 34, 180, 18);
    w.RadioButtonBuscaCli->setChecked(true);
    w.RBNBoleto = new QRadioButton(QStringLiteral("Buscar por Nº Documento"), &w);
    w.RBNBoleto->setGeometry(500, 54, 180, 18);
    w.RadioButtonBuscaConv = new QRadioButton(QStringLiteral("Buscar pelo convênio"), &w);
    w.RadioButtonBuscaConv->setGeometry(500, 74, 180, 18);
    w.EditNControle = captioned(&w, QStringLiteral("N° Controle:"), QRect(690, 36, 80, 20), QRect(770, 34, 86, 22));

    w.Label2 = label(&w, QStringLiteral("Cliente:"), QRect(10, 50, 70, 20));
    w.EditCliCod = upperCaseEdit(&w, 40, QRect(83, 48, 100, 22));
    w.EditCliNome = readOnlyEdit(&w, QRect(188, 48, 300, 22));
    w.EditCliNome->hide();
    w.EditCliLimite = captioned(&w, QStringLiteral("Limite Compra:"), QRect(10, 80, 95, 20), QRect(108, 78, 100, 22));
    w.EditCliSaldo = captioned(&w, QStringLiteral("Saldo Limite:"), QRect(220, 80, 85, 20), QRect(308, 78, 100, 22));
    w.MaskEditCliData = captioned(&w, QStringLiteral("Data:"), QRect(690, 64, 45, 20), QRect(740, 62, 100, 22), edit);
    w.MaskEditCliData->setInputMask(QStringLiteral("99/99/9999;_"));
    w.MaskEditCliData->setEnabled(false);
    w.MaskEditHora = captioned(&w, QStringLiteral("Hora:"), QRect(690, 92, 45, 20), QRect(740, 90, 100, 22), edit);
    w.MaskEditHora->setEnabled(false);

    w.Label17 = label(&w, QStringLiteral("Dia Venc:"), QRect(10, 110, 65, 20));
    w.EDDiaVenc_Convenio = readOnlyEdit(&w, QRect(78, 108, 40, 22));
    w.Label18 = label(&w, QStringLiteral("Data base:"), QRect(128, 110, 70, 20));
    w.EDDataBaseConv = edit(&w, QRect(200, 108, 90, 22));
    w.BTConv = button(&w, QStringLiteral("Busca Conv."), QRect(296, 106, 100, 26));
    for (QWidget *convenio : std::initializer_list<QWidget *>{w.Label17, w.EDDiaVenc_Convenio, w.Label18,
                                                              w.EDDataBaseConv, w.BTConv})
        convenio->hide();

    w.CheckBox2 = new QCheckBox(QStringLiteral("Marcar Vencidas"), &w);
    w.CheckBox2->setGeometry(420, 110, 140, 20);
    w.GroupBox2 = new QGroupBox(QStringLiteral("Ordem"), &w);
    w.GroupBox2->setGeometry(570, 98, 180, 46);
    w.RBCompra = new QRadioButton(QStringLiteral("Compra"), w.GroupBox2);
    w.RBCompra->setGeometry(8, 18, 70, 20);
    w.RBVenc = new QRadioButton(QStringLiteral("Vencimento"), w.GroupBox2);
    w.RBVenc->setGeometry(80, 18, 95, 20);
}

void buildReceivables(TFormPrincipal &w)
{
    w.StringGridContasCli = new ContasGrid(QRect(8, 148, kWidth - 16, 296), &w);
    shared::ui::fitColumnsToTitles(w.StringGridContasCli);
    w.StringGridContasCli->setEnabled(false);
    w.PanelNadaEncontrado = panel(&w, QRect(300, 250, 264, 80));
    w.PanelNadaEncontrado->setAutoFillBackground(true);
    QLabel *nada = label(w.PanelNadaEncontrado, QStringLiteral("Nada encontrado!"), QRect(10, 24, 244, 32));
    nada->setAlignment(Qt::AlignCenter);
    setFontOf(nada, 14, true);
    w.PanelNadaEncontrado->hide();

    w.Panel2 = panel(&w, QRect(8, 446, kWidth - 16, 26));
    label(w.Panel2, QStringLiteral("Total:"), QRect(520, 3, 40, 20));
    w.Label20 = label(w.Panel2, QStringLiteral("0"), QRect(560, 3, 100, 20));
    label(w.Panel2, QStringLiteral("Total:"), QRect(680, 3, 40, 20));
    w.Label23 = label(w.Panel2, QStringLiteral("0"), QRect(720, 3, 100, 20));
    for (QLabel *total : {w.Label20, w.Label23}) total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *totais = new QGroupBox(&w);
    totais->setGeometry(8, 476, 620, 92);
    w.EditCuponsSel = captioned(totais, QStringLiteral("N° NOTAS SELECIONADOS:"), QRect(8, 10, 170, 20),
                            QRect(180, 8, 60, 22));
    w.EditDebitoSJuros = captioned(totais, QStringLiteral("DÉBITO SEM JUROS:"), QRect(8, 40, 170, 20),
                               QRect(180, 38, 110, 22));
    w.EditDebitoCJuros = captioned(totais, QStringLiteral("DÉBITO COM JUROS:"), QRect(8, 70, 170, 20),
                               QRect(180, 68, 110, 22));
    label(totais, QStringLiteral("Juros Calculado:"), QRect(310, 10, 110, 20));
    w.LabelJurosCalc = label(totais, QStringLiteral("0"), QRect(420, 10, 90, 20));
    w.EditValorRec = captioned(totais, QStringLiteral("VALOR RECEBIDO:"), QRect(310, 40, 110, 20),
                           QRect(420, 38, 110, 22));
    label(totais, QStringLiteral("Acréscimo:"), QRect(310, 70, 70, 20));
    w.Label9 = label(totais, QStringLiteral("0,00"), QRect(380, 70, 50, 20));
    label(totais, QStringLiteral("Desconto:"), QRect(440, 70, 70, 20));
    w.Label11 = label(totais, QStringLiteral("0,00"), QRect(510, 70, 50, 20));
    for (QLineEdit *total : {w.EditCuponsSel, w.EditDebitoSJuros, w.EditDebitoCJuros, w.EditValorRec}) {
        total->setAlignment(Qt::AlignRight);
        total->setText(QStringLiteral("0"));
    }
}

void buildButtonsAndPanels(TFormPrincipal &w)
{
    w.BitBtn1 = button(&w, QStringLiteral("Acerto"), QRect(640, 480, 100, 40));
    w.BitBtnSair = button(&w, QStringLiteral("  Sair"), QRect(752, 480, 100, 40));
    w.ImageHelp = label(&w, QStringLiteral("?"), QRect(640, 530, 30, 30));
    w.ImageHelp->setToolTip(QStringLiteral("F1 - Mostra uma pequena ajuda"));
    w.ImageProcura = label(&w, QStringLiteral("F5"), QRect(680, 530, 30, 30));
    w.ImageProcura->setToolTip(QStringLiteral("F5 - Pesquisar"));
    for (QLabel *image : {w.ImageHelp, w.ImageProcura}) {
        image->setAlignment(Qt::AlignCenter);
        image->setFrameShape(QFrame::Box);
    }
    w.Label21 = label(&w, {}, QRect(8, 570, 400, 18));
    w.Label21->setStyleSheet(QStringLiteral("color: red"));
    w.StatusBar1 = label(&w, {}, QRect(0, kHeight - 20, kWidth, 20));
    w.StatusBar1->setFrameShape(QFrame::Panel);
    w.StatusBar1->setFrameShadow(QFrame::Sunken);

    w.DBGridClientes = grid(&w, 0, {60, 210, 80}, QRect(83, 71, 363, 363));
    w.DBGridClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    w.DBGridClientes->setSelectionMode(QAbstractItemView::SingleSelection);
    w.DBGridClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.DBGridClientes->hide();

    w.GroupBoxTaxaMensal = new QGroupBox(&w);
    w.GroupBoxTaxaMensal->setGeometry(300, -40, 300, 40);
    w.EditTaxaMensal = captioned(w.GroupBoxTaxaMensal, QStringLiteral("Taxa Mensal:"), QRect(6, 10, 80, 20),
                             QRect(86, 8, 60, 22), edit);
    w.EditTaxaDiaria = captioned(w.GroupBoxTaxaMensal, QStringLiteral("Taxa Diária:"), QRect(156, 10, 80, 20),
                             QRect(236, 8, 60, 22));
    w.GroupBoxTaxaMensal->hide();

    w.PopupMenuContasCli = new QMenu(&w);
    w.VerDAV1 = w.PopupMenuContasCli->addAction(QStringLiteral("Ver DAV"));
    w.PopupMenuContasCli->addSeparator();
    w.Esconder1 = w.PopupMenuContasCli->addAction(QStringLiteral("Esconder"));
}

}  // namespace

TFormPrincipal::TFormPrincipal(TDM &dm, const QString &conexao, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dm_(dm), conexao_(conexao)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("GOLM Acerto"));
    setFixedSize(kWidth, kHeight);
    keepOnScreen(this, Centre::OnScreen);
    vDataBaixa.clear();
    buildSearch(*this);
    buildReceivables(*this);
    buildButtonsAndPanels(*this);
    FormVerDAV = new TFormVerDAV(this);
    connectSearch();
    connectReceivables();
    connectDavViewer();
    connect(BitBtn1, &QPushButton::clicked, this, &TFormPrincipal::settleClicked);
    connect(BitBtnSair, &QPushButton::clicked, this, [this] { Encerrar(0); });
    // The key preview; the viewer and the pop-up menu are windows of their own.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->window() == this) control->installEventFilter(this);
    }

    TimerTaxas = new QTimer(this);
    TimerTaxas->setInterval(50);
    connect(TimerTaxas, &QTimer::timeout, this, &TFormPrincipal::slideRatePanel);
    TimerConexao = new QTimer(this);
    TimerConexao->setSingleShot(true);
    TimerConexao->setInterval(100);
    connect(TimerConexao, &QTimer::timeout, this, &TFormPrincipal::TimerConexaoTimer);
    TimerConexao->start();
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    vTela = QStringLiteral("UPrincipal");
    vVersao = shared::versaoComPontos(shared::VersaoArquivo(QCoreApplication::applicationFilePath()));
}

void TFormPrincipal::Encerrar(int code)
{
    if (!exitCode_) exitCode_ = code;
    hide();
    QCoreApplication::exit(*exitCode_);
}

}  // namespace acerto
