#include "dav/ui/dialogs/balanca.h"

#include "dav/core/devices/balanca.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/program/sale.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 200;
// The first reading waits this long, whatever the settings say.
constexpr int kFirstReadingMs = 1000;
constexpr int kSecondReadingDelayMs = 200;

}  // namespace

TFRBalanca::TFRBalanca(TDM_NEW &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FRBalanca"));
    setWindowTitle(QStringLiteral("Balança"));
    setFixedSize(kWidth, kHeight);

    PanelReferencia = panel(this, QRect(8, 8, kWidth - 16, 56));
    label(PanelReferencia, QStringLiteral("Produto de Referência:"), QRect(6, 4, 200, 18));
    Edit1 = edit(PanelReferencia, QRect(6, 26, 80, 24));
    Edit2 = readOnlyEdit(PanelReferencia, QRect(92, 26, kWidth - 112, 24));

    EDPeso = moneyEdit(this, QRect(60, 76, 160, 32));
    setFontOf(EDPeso, 16, true);
    EDPeso->setText(weightText({}));
    label(this, QStringLiteral("KG"), QRect(226, 84, 30, 20));
    Kilos = label(this, {}, QRect(8, 116, kWidth - 16, 20));
    Memo1 = new QPlainTextEdit(this);
    Memo1->hide();
    BTConfirma = button(this, QStringLiteral("Confirmar"), QRect(kWidth - 120, kHeight - 44, 110, 32));
    connect(BTConfirma, &QPushButton::clicked, this, &TFRBalanca::BTConfirmaClick);

    Ler = new QTimer(this);
    Ler->setSingleShot(true);
    Ler->setInterval(kSecondReadingDelayMs);
    connect(Ler, &QTimer::timeout, this, &TFRBalanca::LerTimer);

    for (QLineEdit *field : {Edit1, EDPeso}) field->installEventFilter(this);
}

void TFRBalanca::Carregar()
{
    Carregar_Balanca();
    if (vChamadaBalanca == 1) mostrarReferencia();
    else PanelReferencia->hide();
}

void TFRBalanca::mostrarReferencia()
{
    const ReferenceProduct product = referenceProduct(dm_, Edit1->text().trimmed());
    Edit2->setText(product.descricao);
    vPrecoBalanca = product.pvenda;
}

void TFRBalanca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TFRBalanca::FormShow()
{
    ErroBalanca = false;
    Quant = {};
    Kilos->setText(QStringLiteral("LENDO PESO..."));
    try {
        Balanca.configure(balancaSettings());
        Balanca.activate();
        const text::Currency weight = Balanca.readWeight(kFirstReadingMs);
        EDPeso->setText(weightText(weight));
        if (const std::optional<QString> status = scaleReadingMessage(weight, Balanca.lastWeight()))
            Memo1->setPlainText(*status);
        BTConfirma->setFocus();
        QCoreApplication::processEvents();
        Ler->start();
    } catch (const std::exception &) {
        // Without the scale the seller types the weight.
        Kilos->setText(QStringLiteral("SEM COMUNICAÇÃO COM A BALANÇA"));
        ErroBalanca = true;
        EDPeso->setFocus();
    }
}

void TFRBalanca::LerTimer()
{
    try {
        Balanca.readWeight();
    } catch (const devices::ScaleError &) {
        // The reading shown stays; the seller can still type the weight.
    }
}

bool TFRBalanca::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnter(event)) {
        if (watched == Edit1) {
            mostrarReferencia();
            EDPeso->setFocus();
        } else {
            BTConfirma->setFocus();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFRBalanca::BTConfirmaClick()
{
    const std::optional<QString> peso = confirmedWeight(EDPeso->text());
    if (!peso) {
        dialogs::messageDlg(QStringLiteral("Peso não é inválido, VERIFIQUE!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        EDPeso->setFocus();
        return;
    }
    Quant = text::StrToCurr(*peso);
    vPeso = *peso;
    accept();
}

void TFRBalanca::reject()
{
    ErroBalanca = Quant <= text::Currency();
    QDialog::reject();
}

BalancaDialog scaleDialog(TDM_NEW &dm)
{
    return [&dm](QWidget *parent, const BalancaCampos &fields) {
        TFRBalanca dialog(dm, parent);
        dialog.Edit1->setText(fields.codigo);
        if (!fields.peso.isEmpty()) dialog.EDPeso->setText(fields.peso);
        dialog.Carregar();
        dialog.exec();
        return BalancaCampos{dialog.Edit1->text(), dialog.Edit2->text(), dialog.EDPeso->text()};
    };
}

}  // namespace dav
