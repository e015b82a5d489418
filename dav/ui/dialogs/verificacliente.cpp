#include "dav/ui/dialogs/verificacliente.h"

#include "dav/core/customer/release.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kLargura = 720;
constexpr int kAltura = 560;
constexpr int kIntervaloMs = 1000;
constexpr int kMaxSenha = 20;

// The seller of a request: none when the field is blank.
std::optional<int> vendedorDe(const QString &codigo)
{
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    return text::StrToInt(codigo);
}

}  // namespace

ModalDialog releaseDialog(TDM_NEW &dm, ReleaseDialogSource source)
{
    return [&dm, source = std::move(source)](QWidget *parent) {
        TFrVerifica_Cliente dialog(dm, source, parent);
        dialog.exec();
    };
}

TFrVerifica_Cliente::TFrVerifica_Cliente(TDM_NEW &dm, ReleaseDialogSource source, QWidget *parent)
    : QDialog(parent), dm_(dm), source_(std::move(source))
{
    setObjectName(QStringLiteral("FrVerifica_Cliente"));
    setWindowTitle(QStringLiteral("Situação do Cliente"));
    setFixedSize(kLargura, kAltura);
    keepOnScreen(this, Centre::OnOwner);

    // The customer's fields, filled by the checks and not for editing.
    QFrame *dados = panel(this, QRect(8, 8, kLargura - 16, 160));
    Edit2 = edit(dados, buildCustomerFields(dados));
    Edit2->setReadOnly(true);

    auto *situacoes = new QGroupBox(QStringLiteral("Situações do Clientes"), this);
    situacoes->setGeometry(8, 174, kLargura - 16, 280);
    ListBox1 = new QListWidget(situacoes);
    ListBox1->setGeometry(8, 20, kLargura - 32, 250);
    ListBox1->setFont(QFont(QStringLiteral("Courier New"), 8));

    label(this, QStringLiteral("Senha Liberação:"), QRect(8, 467, 110, 18));
    Edit89 = upperCaseEdit(this, kMaxSenha, QRect(120, 464, 160, 24));
    Edit89->setEchoMode(QLineEdit::Password);
    Edit89->installEventFilter(this);
    SBLiberar = button(this, QStringLiteral("F5 - Solicitar Liberação"), QRect(300, 462, 190, 28));
    SBLiberar->setAutoDefault(false);
    connect(SBLiberar, &QPushButton::clicked, this, &TFrVerifica_Cliente::SBLiberarClick);

    PNSolicitacao = panel(this, QRect(160, 180, 400, 150));
    PNSolicitacao->setFrameShape(QFrame::Box);
    PNSolicitacao->setAutoFillBackground(true);
    Label2 = label(PNSolicitacao, QStringLiteral("Aguardando..."), QRect(10, 14, 380, 40));
    Label2->setWordWrap(true);
    setFontOf(Label2, 12, true);
    Label3 = label(PNSolicitacao, {}, QRect(10, 64, 380, 22));
    Button1 = button(PNSolicitacao, QStringLiteral("Cancelar"), QRect(140, 104, 120, 30));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFrVerifica_Cliente::Button1Click);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kIntervaloMs);
    connect(Timer1, &QTimer::timeout, this, &TFrVerifica_Cliente::Timer1Timer);
    // Closing the dialog, however, ends the waiting.
    connect(this, &QDialog::finished, Timer1, &QTimer::stop);

    const CreditCheck verificacao = source_.findings();
    fillCustomerFields(verificacao.cliente, verificacao.cliente.nome.trimmed());
    Edit2->setText(verificacao.cliente.bloquear);
    ListBox1->addItems(verificacao.linhas);
}

void TFrVerifica_Cliente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    PNSolicitacao->hide();
    vTelaRetorno.clear();
    vClienteLiberado = QStringLiteral("S");
    Edit89->clear();
    Edit89->setFocus();
}

void TFrVerifica_Cliente::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        vTelaRetorno = QStringLiteral("Verifica_Cliente");
        reject();
        return;
    }
    if (event->key() == Qt::Key_F5) {
        SBLiberarClick();
        return;
    }
    // Enter belongs to the password field; it never presses a button here.
    if (isEnter(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrVerifica_Cliente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit89 && isEnter(event)) {
        Edit89KeyPress();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrVerifica_Cliente::Edit89KeyPress()
{
    const QString digitada = Edit89->text();
    if (digitada.trimmed().isEmpty()) {
        reject();
        return;
    }
    try {
        const LiberacaoPorSenha liberacao = liberarPorSenha(dm_, digitada, Edit2->text(), vClienteBloqueado);
        if (!liberacao.liberado) {
            dialogs::messageDlg(liberacao.recusa, dialogs::DlgType::Warning, dialogs::Button::Ok);
            Edit89->clear();
            Edit89->setFocus();
            return;
        }
        vCodUsuLiberacao = liberacao.codigo;
        vNomeUsuLiberacao = liberacao.nome;
        vClienteLiberado = QStringLiteral("N");
        accept();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFrVerifica_Cliente::SBLiberarClick()
{
    try {
        const int codcli = text::StrToInt(EDCodC->text());
        // A request is pending for this sale only while it is this customer's.
        if (vIdLiberacao > 0 && clienteDaSolicitacao(dm_, vIdLiberacao) == codcli) {
            showWaiting(vIdLiberacao);
            return;
        }
        const PedidoLiberacao pedido{codcli, vendedorDe(source_.sellerCode()),
                                     text::parseNumber(source_.amountToPay()), wallclock::now()};
        vIdLiberacao = solicitarLiberacao(dm_, pedido);
        showWaiting(vIdLiberacao);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFrVerifica_Cliente::showWaiting(int id)
{
    Label2->setText(QStringLiteral("Aguardando..."));
    Label2->setStyleSheet(QStringLiteral("color: black;"));
    Label3->setText(QStringLiteral("N.Solicitação: ") + QString::number(id));
    PNSolicitacao->show();
    PNSolicitacao->raise();
    Timer1->start();
}

void TFrVerifica_Cliente::stopWaiting()
{
    Timer1->stop();
    PNSolicitacao->hide();
    Edit89->setFocus();
}

void TFrVerifica_Cliente::Button1Click() { stopWaiting(); }

void TFrVerifica_Cliente::Timer1Timer()
{
    if (PNSolicitacao->isHidden()) {
        Timer1->stop();
        return;
    }
    try {
        const std::optional<RespostaLiberacao> resposta = lerResposta(
            dm_, vIdLiberacao, text::StrToInt(EDCodC->text()), vendedorDe(source_.sellerCode()));
        vCodUsuLiberacao = resposta ? resposta->codUsuario : QString();
        vNomeUsuLiberacao = resposta ? resposta->nomeUsuario : QString();
        if (!resposta) return;
        if (resposta->status == QLatin1String("Autorizado")) {
            stopWaiting();
            vClienteLiberado = QStringLiteral("N");
            accept();
        } else if (resposta->status == QStringLiteral("Não Autorizado")) {
            Label2->setText(resposta->mensagem);
        }
    } catch (const std::exception &e) {
        // Reported once: the waiting ends instead of failing every second.
        stopWaiting();
        TratarErro(e);
    }
}

}  // namespace dav
