#include "shared/ui/pix/pagamentopix.h"

#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"
#include "shared/ui/forms.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shared {

using namespace shared::ui;

namespace {

constexpr int kLargura = 860;
constexpr int kAltura = 560;
constexpr int kLarguraLado = 410;
// The two places of the sides; the QR side takes the left one unless
// vPosicaoQRCodePix asks for the right.
const QPoint kEsquerda(10, 64);
const QPoint kDireita(440, 69);

QLabel *painelComTexto(QWidget *parent, const QString &text, const QRect &geometry, int pointSize)
{
    QLabel *created = label(parent, text, geometry);
    created->setFrameShape(QFrame::Panel);
    created->setAlignment(Qt::AlignCenter);
    created->setAutoFillBackground(true);
    setFontOf(created, pointSize, true);
    return created;
}

}  // namespace

TfrPagamentoPix::TfrPagamentoPix(ProgramaPix programa, UltimaCobrancaPix &ultima,
                                 std::function<void(const QString &)> erroGeral, std::function<DadosPix()> lerDados,
                                 VariaveisPix variaveis, QWidget *parent)
    : QDialog(parent),
      erroGeral_(erroGeral),
      lerDados_(std::move(lerDados)),
      variaveis_(variaveis),
      fluxo_(programa, ultima, std::move(erroGeral))
{
    setObjectName(QStringLiteral("frPagamentoPix"));
    setWindowTitle(QStringLiteral("Pagamento PIX"));
    setFixedSize(kLargura, kAltura);
    keepOnScreen(this, Centre::OnOwner);

    pnFluxoBackground = panel(this, QRect(0, 0, kLargura, kAltura));
    pnFluxoStatus =
        painelComTexto(pnFluxoBackground, QStringLiteral("AGUARDANDO PAGAMENTO"), QRect(10, 8, kLargura - 20, 48), 16);
    buildLado1();
    buildLado2();
    Label7 = label(pnFluxoBackground, {}, QRect(10, kAltura - 30, kLargura - 20, 22));
    setFontOf(Label7, 11, true);

    connect(btFluxoPagar, &QPushButton::clicked, &fluxo_, &FluxoPagamentoPix::pagar);
    connect(btFluxoCancelarCobranca, &QPushButton::clicked, &fluxo_, &FluxoPagamentoPix::cancelarCobranca);
    connect(SpeedButton1, &QPushButton::clicked, &fluxo_, &FluxoPagamentoPix::confirmar);
    connect(btCobVCopiaECola, &QPushButton::clicked, this, &TfrPagamentoPix::copiarCopiaECola);
    connect(&fluxo_, &FluxoPagamentoPix::mudou, this, &TfrPagamentoPix::atualizar);
    // Queued: the flow may end inside the show, before the dialog's loop runs.
    connect(&fluxo_, &FluxoPagamentoPix::fechar, this, &QWidget::close, Qt::QueuedConnection);
    atualizar();
}

void TfrPagamentoPix::buildLado1()
{
    P_Lado1 = panel(pnFluxoBackground, QRect(kEsquerda, QSize(kLarguraLado, kLarguraLado)));
    P_Lado1->setFrameShape(QFrame::NoFrame);
    pnFluxoQRCode = panel(P_Lado1, QRect(0, 0, kLarguraLado, kLarguraLado));
    imFluxoQRCode = label(pnFluxoQRCode, {}, QRect(5, 5, kLarguraLado - 10, kLarguraLado - 10));
    imFluxoQRCode->setAlignment(Qt::AlignCenter);
}

void TfrPagamentoPix::buildLado2()
{
    P_Lado2 = panel(pnFluxoBackground, QRect(kDireita, QSize(kLarguraLado, 440)));
    P_Lado2->setFrameShape(QFrame::NoFrame);
    label(P_Lado2, QStringLiteral("Empresa:"), QPoint(0, 2));
    LBEmpresa = label(P_Lado2, {}, QRect(80, 0, kLarguraLado - 80, 20));
    label(P_Lado2, QStringLiteral("Recebedor:"), QPoint(0, 28));
    LBRecebedor = label(P_Lado2, {}, QRect(80, 26, kLarguraLado - 80, 20));
    label(P_Lado2, QStringLiteral("Data:"), QPoint(0, 54));
    LBDataHora = label(P_Lado2, {}, QRect(80, 52, kLarguraLado - 80, 20));
    pnFluxoTotalStr = painelComTexto(P_Lado2, {}, QRect(0, 84, kLarguraLado, 56), 22);

    pnFluxoCopiaECola = panel(P_Lado2, QRect(0, 150, kLarguraLado, 150));
    label(pnFluxoCopiaECola, QStringLiteral("PIX Copia e Cola"), QPoint(5, 3));
    edFluxoCopiaECola = new QPlainTextEdit(pnFluxoCopiaECola);
    edFluxoCopiaECola->setGeometry(5, 22, kLarguraLado - 10, 88);
    edFluxoCopiaECola->setReadOnly(true);
    btCobVCopiaECola = button(pnFluxoCopiaECola, QStringLiteral("Copiar"), QRect(5, 114, 120, 30));

    btFluxoPagar = button(P_Lado2, QStringLiteral("PAGAR"), QRect(0, 312, 200, 44));
    btFluxoCancelarCobranca = button(P_Lado2, QStringLiteral("Cancelar Cobrança"), QRect(210, 312, 200, 44));
    btFluxoCancelarCobranca->hide();
    SpeedButton1 = button(P_Lado2, QStringLiteral("a Confirmar"), QRect(0, 366, 200, 32));
}

void TfrPagamentoPix::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window given back by the window manager is no new payment.
    if (!event->spontaneous()) FormShow();
}

void TfrPagamentoPix::FormShow()
{
    posicionarLados();
    DadosPix dados;
    try {
        dados = lerDados_();
    } catch (const std::exception &e) {
        // Without its settings the form cannot charge: closed unpaid.
        variaveis_.vPixPago = QStringLiteral("N");
        erroGeral_(QString::fromUtf8(e.what()));
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    LBEmpresa->setText(dados.nomeEmpresa);
    LBRecebedor->setText(dados.config.RECEBEDOR_NOME);
    const QDateTime agora = wallclock::now();
    LBDataHora->setText(text::DateToStr(agora.date()) + QLatin1Char(' ') + text::TimeToStr(agora.time()));
    pnFluxoTotalStr->setText(variaveis_.vValorPix);
    variaveis_.vPixPago = QStringLiteral("N");
    fluxo_.abrir(dados.config, variaveis_.vValorPix, variaveis_.venda ? variaveis_.venda() : QString());
}

void TfrPagamentoPix::posicionarLados()
{
    const bool qrADireita = variaveis_.vPosicaoQRCodePix && *variaveis_.vPosicaoQRCodePix == QLatin1String("1");
    P_Lado1->move(qrADireita ? kDireita : kEsquerda);
    P_Lado2->move(qrADireita ? kEsquerda : kDireita);
}

void TfrPagamentoPix::atualizar()
{
    pnFluxoBackground->setEnabled(fluxo_.telaHabilitada());

    pnFluxoStatus->setText(fluxo_.textoStatus());
    QPalette cores = pnFluxoStatus->palette();
    const QColor cor = fluxo_.corStatus();
    cores.setColor(QPalette::Window, cor.isValid() ? cor : palette().color(QPalette::Highlight));
    pnFluxoStatus->setPalette(cores);

    AtualizarBotoes();

    if (edFluxoCopiaECola->toPlainText() != fluxo_.copiaECola()) edFluxoCopiaECola->setPlainText(fluxo_.copiaECola());
    const QImage qr = fluxo_.qrCode();
    // Scaled without smoothing, so that the modules stay sharp for the reader.
    imFluxoQRCode->setPixmap(qr.isNull() ? QPixmap()
                                         : QPixmap::fromImage(qr.scaled(imFluxoQRCode->size(), Qt::KeepAspectRatio,
                                                                        Qt::FastTransformation)));
    Label7->setText(fluxo_.dica());
}

void TfrPagamentoPix::AtualizarBotoes()
{
    btFluxoPagar->setVisible(fluxo_.pagarVisivel());
    btFluxoPagar->setEnabled(fluxo_.pagarHabilitado());
    const bool cobranca = fluxo_.cobrancaVisivel();
    pnFluxoQRCode->setVisible(cobranca);
    pnFluxoCopiaECola->setVisible(cobranca);
    btFluxoCancelarCobranca->setVisible(cobranca);
}

void TfrPagamentoPix::copiarCopiaECola()
{
    QGuiApplication::clipboard()->setText(edFluxoCopiaECola->toPlainText().trimmed());
}

void TfrPagamentoPix::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        fluxo_.cancelarCobranca();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrPagamentoPix::reject() { close(); }

void TfrPagamentoPix::closeEvent(QCloseEvent *event)
{
    // A charge that may still be paid is queried first; the flow then
    // emits fechar() and the form closes again.
    if (!fluxo_.fecharJanela()) {
        event->ignore();
        return;
    }
    variaveis_.vPixPago = fluxo_.pago() ? QStringLiteral("S") : QStringLiteral("N");
    done(fluxo_.pago() ? Accepted : Rejected);
    event->accept();
}

}  // namespace shared
