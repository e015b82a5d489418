#include "dav/ui/mainwindow/pages/configtab.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/printing.h"
#include "platform/devices/scale.h"
#include "platform/devices/serialports.h"
#include "platform/dialogs/dialogs.h"
#include "platform/paths/paths.h"
#include "platform/print/cupsraw.h"
#include "platform/print/posprinter.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kDefaultTimeoutMs = 2000;

QString messageOf(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// A model we have no command set for prints nothing at all: said, and
// recorded, when the model is detected or chosen, not at every receipt.
void warnIfUnsupported(int model)
{
    try {
        print::posCommandSet(model);
    } catch (const print::PrintError &e) {
        TratarErro(e);
    }
}

// Selects `index` when it is a number within the list; anything else leaves
// the selection as it was.
void selectIndex(QComboBox *combo, const QString &index)
{
    const std::optional<int> i = text::tryStrToInt(index);
    if (i && *i >= 0 && *i < combo->count())
        combo->setCurrentIndex(*i);
}

}  // namespace

ConfigTab::ConfigTab(TDM_NEW &dm, QWidget *parent)
    : QWidget(parent), dm_(dm), scale_(std::make_unique<devices::Scale>())
{
    pageControl = new QTabWidget(this);
    tsImpressora = buildPrinterPage();
    tsBalanca = buildScalePage();
    tsPix = buildPixPage();
    pageControl->addTab(tsImpressora, QStringLiteral("Impressora"));
    pageControl->addTab(tsBalanca, QStringLiteral("Balança"));
    pageControl->addTab(tsPix, QStringLiteral("Pagamento Pix"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageControl);

    // Receipts of every kind reach "COM<n>" printers through the machine's
    // port mapping, not only once the printer settings were loaded.
    devices::installSerialPortMapping();
    tsBalanca->installEventFilter(this);
    for (QPushButton *sair : {btSairImpressora, btSairBalanca, btSairPix})
        connect(sair, &QPushButton::clicked, this, [this] { window()->close(); });
    setScaleActive(false);
}

ConfigTab::~ConfigTab() = default;

QWidget *ConfigTab::buildPrinterPage()
{
    auto *page = new QWidget;
    cbxModelo = comboBox(page, {});
    cbxPorta = comboBox(page, {});
    cbxPorta->setEditable(true);
    ckImpMemo = new QCheckBox(QStringLiteral("Imprimir Memo"), page);
    btGravarImpressora = button(page, QStringLiteral("Gravar Conf.ini"));
    btSairImpressora = button(page, QStringLiteral("Sair"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Modelo"), cbxModelo);
    form->addRow(QStringLiteral("Porta"), cbxPorta);
    form->addRow(ckImpMemo);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btGravarImpressora);
    buttons->addWidget(btSairImpressora);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btGravarImpressora, &QPushButton::clicked, this, &ConfigTab::GravarINI);
    return page;
}

QWidget *ConfigTab::buildScalePage()
{
    auto *page = new QWidget;
    cbxBalancaModelo = comboBox(page, {});
    QStringList ports{QStringLiteral("--")};
    for (int i = 1; i <= 8; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    cbxBalancaPorta = comboBox(page, ports, QStringLiteral("COM1"));
    cbxBaudRate = comboBox(page,
                           {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000",
                            "57600"},
                           QStringLiteral("9600"));
    cbxDataBits = comboBox(page, {"5", "6", "7", "8"}, QStringLiteral("8"));
    cbxParity = comboBox(page, {"none", "odd", "even", "mark", "space"}, QStringLiteral("none"));
    cbxHandshake = comboBox(page, {"Nenhum", "XON/XOFF", "RTS/CTS", "DTR/DSR"}, QStringLiteral("Nenhum"));
    cbxStopBits = comboBox(page, {"s1", "s1,5", "s2"}, QStringLiteral("s1"));
    edTimeOut = edit(page);
    edTimeOut->setText(QString::number(kDefaultTimeoutMs));
    edTimeOut->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edTimeOut));
    edArqLog = edit(page);
    edArqLog->setText(QStringLiteral("BalLog.txt"));
    btArqLog = button(page, QStringLiteral("..."));
    btAtivar = button(page, QStringLiteral("Ativar / Gravar"));
    btLerPeso = button(page, QStringLiteral("Ler Peso"));
    btDesativar = button(page, QStringLiteral("Desativar"));
    btSairBalanca = button(page, QStringLiteral("Sair"));
    lbUltimoPeso = label(page, {});
    edUltimaResposta = edit(page);
    edUltimaResposta->setReadOnly(true);
    lbMensagem = label(page, {});
    scaleSettingWidgets_ = {cbxBalancaModelo, cbxBalancaPorta, cbxBaudRate, cbxDataBits, cbxParity,
                            cbxHandshake,     cbxStopBits,     edTimeOut,   edArqLog,    btArqLog};

    auto *logRow = new QHBoxLayout;
    logRow->addWidget(edArqLog);
    logRow->addWidget(btArqLog);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Balanca (Modelo)"), cbxBalancaModelo);
    form->addRow(QStringLiteral("Porta Serial"), cbxBalancaPorta);
    form->addRow(QStringLiteral("Baud rate"), cbxBaudRate);
    form->addRow(QStringLiteral("Data Bits"), cbxDataBits);
    form->addRow(QStringLiteral("Parity"), cbxParity);
    form->addRow(QStringLiteral("Handshaking"), cbxHandshake);
    form->addRow(QStringLiteral("Stop Bits"), cbxStopBits);
    form->addRow(QStringLiteral("TimeOut:"), edTimeOut);
    form->addRow(QStringLiteral("Arq.Log:"), logRow);
    form->addRow(QStringLiteral("Ultimo Peso Lido:"), lbUltimoPeso);
    form->addRow(QStringLiteral("Ultima Resposta"), edUltimaResposta);
    form->addRow(QStringLiteral("Mensagem"), lbMensagem);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btAtivar, btLerPeso, btDesativar, btSairBalanca})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btAtivar, &QPushButton::clicked, this, &ConfigTab::ativarGravar);
    connect(btDesativar, &QPushButton::clicked, this, &ConfigTab::desativar);
    connect(btLerPeso, &QPushButton::clicked, this, &ConfigTab::lerPeso);
    connect(btArqLog, &QPushButton::clicked, this, &ConfigTab::abrirArqLog);
    return page;
}

QWidget *ConfigTab::buildPixPage()
{
    auto *page = new QWidget;
    cbxLadoQrCode = comboBox(page, {"Esquerdo", "Direito"}, QStringLiteral("Esquerdo"));
    btGravarPix = button(page, QStringLiteral("Gravar Conf.ini"));
    btSairPix = button(page, QStringLiteral("Sair"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Lado que vai aparecer Qrcode"), cbxLadoQrCode);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btGravarPix);
    buttons->addWidget(btSairPix);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btGravarPix, &QPushButton::clicked, this, &ConfigTab::gravarPix);
    return page;
}

void ConfigTab::Configurar_IMPNF_CREATE()
{
    // The start must go on without any printer: every failure is ignored.
    try {
        cbxModelo->clear();
        cbxModelo->addItems(print::posModelNames());
        cbxPorta->clear();
        cbxPorta->addItems(print::posPortCandidates());
        cbxPorta->setEditText(ImpressoraPadrao());
        LerINI();
    } catch (const std::exception &) {
    }
}

void ConfigTab::LerINI()
{
    const PrinterSettings settings = loadPrinterSettings(readCompanyPrinter(dm_));
    vModeloImpressora = settings.model;
    vPortaImpressora = settings.port;
    vImpMemo = settings.memo;
    ckImpMemo->setChecked(vImpMemo == QLatin1String("S"));
    if (!vModeloImpressora.isEmpty())
        selectIndex(cbxModelo, vModeloImpressora);

    vPosicaoQRCodePix = loadPixSide();
    if (!vPosicaoQRCodePix.isEmpty())
        selectIndex(cbxLadoQrCode, vPosicaoQRCodePix);

    cbxPorta->setEditText(vPortaImpressora);
    if (vPortaImpressora.isEmpty())
        Configurar_Impressora_Padrao();
}

void ConfigTab::GravarINI()
{
    try {
        savePrinterSettings(cbxModelo->currentIndex(), cbxPorta->currentText(), ckImpMemo->isChecked());
        dialogs::messageDlg(QStringLiteral("Configurações gravadas com sucesso!"), dialogs::DlgType::Information,
                            dialogs::Button::Ok);
        warnIfUnsupported(cbxModelo->currentIndex());
    } catch (const std::exception &e) {
        dialogs::messageDlg(QStringLiteral("Erro: ") + messageOf(e), dialogs::DlgType::Error, dialogs::Button::Ok);
    }
}

void ConfigTab::Configurar_Impressora_Padrao()
{
    const DetectedPrinter detected = storeDefaultPrinterModel(ImpressoraPadrao());
    if (detected.model.isEmpty())
        return;
    selectIndex(cbxModelo, detected.model);
    cbxPorta->setEditText(detected.port);
    warnIfUnsupported(detected.model.toInt());
}

QString ConfigTab::ImpressoraPadrao()
{
    return print::defaultPrinter();
}

void ConfigTab::Cortar_Papel()
{
    // Receipts are already printed when this runs; a printer without a
    // cutter or a drawer must not stop the sale.
    try {
        cutPaperAndOpenDrawer(paperCutPrinter(readCompanyPrinter(dm_), cbxModelo->currentIndex(), vPortaImpressora));
    } catch (const std::exception &) {
    }
}

void ConfigTab::AbrirGaveta()
{
    try {
        printReceipt(receiptPrinter(readCompanyPrinter(dm_), cbxModelo->currentIndex()),
                     {print::PosCommand::AbreGaveta});
    } catch (const std::exception &) {
    }
}

void ConfigTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showPrinterSettings();
}

bool ConfigTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tsBalanca && event->type() == QEvent::Show)
        balancaShown();
    return QWidget::eventFilter(watched, event);
}

void ConfigTab::showPrinterSettings()
{
    if (vModeloImpressora.isEmpty())
        return;
    selectIndex(cbxModelo, vModeloImpressora);
    cbxPorta->setEditText(vPortaImpressora);
}

void ConfigTab::balancaShown()
{
    desativar();
    cbxBalancaModelo->clear();
    cbxBalancaModelo->addItems(devices::scaleModelNames());
    cbxBalancaModelo->setCurrentIndex(0);
    if (const std::optional<StoredScale> stored = loadScaleSettings()) {
        selectIndex(cbxBalancaModelo, stored->model);
        cbxBalancaPorta->setCurrentText(stored->port);
        cbxBaudRate->setCurrentText(stored->baudRate);
        edTimeOut->setText(stored->timeout);
    }
}

devices::ScaleSettings ConfigTab::scaleSettingsFromTab() const
{
    devices::ScaleSettings settings;
    settings.model = cbxBalancaModelo->currentIndex();
    settings.port = cbxBalancaPorta->currentText();
    settings.baudRate = cbxBaudRate->currentText().toInt();
    settings.dataBits = cbxDataBits->currentText().toInt();
    settings.parity = devices::Parity(cbxParity->currentIndex());
    settings.handshake = devices::Handshake(cbxHandshake->currentIndex());
    settings.stopBits = devices::StopBits(cbxStopBits->currentIndex());
    settings.timeoutMs = text::StrToIntDef(edTimeOut->text(), kDefaultTimeoutMs);
    if (!edArqLog->text().trimmed().isEmpty())
        settings.logFile = paths::besideProgram(edArqLog->text().trimmed());
    return settings;
}

void ConfigTab::ativarGravar()
{
    scale_->deactivate();
    try {
        scale_->configure(scaleSettingsFromTab());
        scale_->activate();
    } catch (const std::exception &e) {
        dialogs::showMessage(QStringLiteral("Alimenta componente: ") + messageOf(e));
    }
    try {
        saveScaleSettings(cbxBalancaModelo->currentText(),
                          {QString::number(cbxBalancaModelo->currentIndex()), cbxBalancaPorta->currentText(),
                           cbxBaudRate->currentText(), edTimeOut->text()});
    } catch (const std::exception &e) {
        dialogs::showMessage(QStringLiteral("Grava no INI: ") + messageOf(e));
    }
    setScaleActive(true);
}

void ConfigTab::desativar()
{
    scale_->deactivate();
    setScaleActive(false);
}

void ConfigTab::lerPeso()
{
    try {
        const text::Currency weight = scale_->readWeight(text::StrToIntDef(edTimeOut->text(), kDefaultTimeoutMs));
        lbUltimoPeso->setText(text::FormatFloat(QStringLiteral("##0.000"), weight));
        edUltimaResposta->setText(devices::readableAnswer(scale_->lastAnswer()));
        if (const std::optional<QString> message = scaleReadingMessage(weight, scale_->lastWeight()))
            lbMensagem->setText(*message);
    } catch (const std::exception &e) {
        dialogs::messageDlg(messageOf(e), dialogs::DlgType::Error, dialogs::Button::Ok);
    }
}

void ConfigTab::abrirArqLog()
{
    const QString path = paths::besideProgram(edArqLog->text().trimmed());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        dialogs::messageDlg(QStringLiteral("Não foi possível abrir o arquivo ") + path, dialogs::DlgType::Error,
                            dialogs::Button::Ok);
}

void ConfigTab::gravarPix()
{
    try {
        savePixSide(cbxLadoQrCode->currentIndex());
    } catch (const std::exception &e) {
        dialogs::messageDlg(QStringLiteral("Erro: ") + messageOf(e), dialogs::DlgType::Error, dialogs::Button::Ok);
    }
}

void ConfigTab::setScaleActive(bool active)
{
    for (QWidget *widget : scaleSettingWidgets_)
        widget->setEnabled(!active);
    btAtivar->setEnabled(!active);
    btDesativar->setEnabled(active);
    btLerPeso->setEnabled(active);
}

}  // namespace dav
