#include "dav/ui/dialogs/situacaocliente.h"

#include "dav/core/customer/status.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/ui/widgets/focusreason.h"
#include "dav/ui/widgets/textrowsmodel.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kLargura = 900;
constexpr int kAltura = 660;
constexpr int kMaxBusca = 60;
constexpr int kMaxNome = 40;
// The settled receivables' days of delay and amount.
constexpr int kColunaAtraso = 5;
constexpr int kColunaValor = 6;
// The suite's colour $E2EDD8 (blue-green-red) behind every second hit.
const QColor kVerdeClaro(216, 237, 226);

QStringList hitTitles(bool porRazaoSocial)
{
    return {QStringLiteral("Código"), porRazaoSocial ? QStringLiteral("RazSocial") : QStringLiteral("Cliente"),
            QStringLiteral("Telefone"), QStringLiteral("Endereço"), QStringLiteral("CPF")};
}

}  // namespace

ModalDialog customerStatusDialog(TDM_NEW &dm)
{
    return [&dm](QWidget *parent) {
        TFRSituacaoCLiente dialog(dm, parent);
        dialog.exec();
    };
}

TFRSituacaoCLiente::TFRSituacaoCLiente(TDM_NEW &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FRSituacaoCLiente"));
    setWindowTitle(QStringLiteral("Situação do Cliente"));
    setFixedSize(kLargura, kAltura);
    keepOnScreen(this, Centre::OnOwner);
    enterPressesNoDefaultButton(*this);

    label(this, QStringLiteral("Informe o cliente"), QRect(8, 8, 200, 18));
    MaskEdit4 = upperCaseEdit(this, kMaxBusca, QRect(8, 28, 400, 24));

    PanelCabecalho = panel(this, QRect(8, 60, kLargura - 16, 150));
    Edit5 = edit(PanelCabecalho, buildCustomerFields(PanelCabecalho));
    Edit5->setReadOnly(true);
    PanelCabecalho->hide();

    auto *situacoes = new QGroupBox(QStringLiteral("Situações do Clientes"), this);
    situacoes->setGeometry(8, 216, kLargura - 16, kAltura - 224);
    const QFont fixa(QStringLiteral("Courier New"), 8);
    label(situacoes, QStringLiteral("CHEQUE PREDATADO"), QRect(8, 20, 300, 18));
    ListBox1 = new QListWidget(situacoes);
    ListBox1->setGeometry(8, 40, 430, 200);
    ListBox1->setFont(fixa);
    label(situacoes, QStringLiteral("CONTAS A RECEBER"), QRect(446, 20, 300, 18));
    ListBox2 = new QListWidget(situacoes);
    ListBox2->setGeometry(446, 40, 430, 200);
    ListBox2->setFont(fixa);
    label(situacoes, QStringLiteral("Notas Quitadas"), QRect(8, 246, 300, 18));
    settledModel_ = new TextRowsModel(kColunasQuitadas, this);
    settledModel_->setStyle([](int, int column, int role) -> QVariant {
        if (role == Qt::ForegroundRole && column == kColunaAtraso) return QBrush(QColor(255, 0, 0));
        if (role == Qt::FontRole && column == kColunaValor) {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        return {};
    });
    DBGrid1 = rowsView(situacoes, settledModel_, {50, 160, 70, 80, 80, 60, 80, 60, 80, 40, 70, 80, 80},
                      QRect(8, 266, kLargura - 32, situacoes->height() - 274));

    hitsModel_ = new TextRowsModel(hitTitles(false), this);
    // Every record with an even number, counting from 1, on light green.
    hitsModel_->setStyle([](int row, int, int role) -> QVariant {
        if (role == Qt::BackgroundRole && (row + 1) % 2 == 0) return QBrush(kVerdeClaro);
        return {};
    });
    DBGrid5 = rowsView(this, hitsModel_, {70, 330, 120, 250, 110}, QRect(8, 60, kLargura - 16, 300));

    for (QWidget *watched : {static_cast<QWidget *>(MaskEdit4), static_cast<QWidget *>(DBGrid5),
                             static_cast<QWidget *>(EDNome)})
        watched->installEventFilter(this);
}

void TFRSituacaoCLiente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    porRazaoSocial_ = dm_.VerParamConfTela(QStringLiteral("DAV_PES_CLIENTE")) == kSim;
    MaskEdit4->clear();
    MaskEdit4->setFocus();
}

void TFRSituacaoCLiente::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFRSituacaoCLiente::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == MaskEdit4) {
        if (type == QEvent::FocusIn && movedInsideWindow(event)) MaskEdit4Enter();
        if (type == QEvent::FocusOut && movedInsideWindow(event)) MaskEdit4Exit();
        if (isEnter(event)) {
            if (!MaskEdit4->text().trimmed().isEmpty()) DBGrid5->setFocus();
            return true;
        }
    } else if (watched == DBGrid5) {
        if (isEnter(event)) {
            DBGrid5KeyPress();
            return true;
        }
        // A key going down shows the row it leaves, its release the row it reached.
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) DBGrid5KeyMove();
    } else if (watched == EDNome && type == QEvent::FocusIn) {
        MaskEdit4->show();
    }
    return QDialog::eventFilter(watched, event);
}

void TFRSituacaoCLiente::MaskEdit4Enter()
{
    ListBox1->clear();
    ListBox2->clear();
    settledModel_->setRows({});
    clearCustomerFields();
    Edit5->clear();
    hitsModel_->setTitles(hitTitles(porRazaoSocial_));
    DBGrid5->show();
    DBGrid5->raise();
    MaskEdit4->show();
}

void TFRSituacaoCLiente::MaskEdit4Exit()
{
    if (MaskEdit4->text().trimmed().isEmpty()) return;
    try {
        const std::optional<std::vector<Cliente>> encontrados =
            buscarSituacao(dm_, MaskEdit4->text(), porRazaoSocial_);
        if (!encontrados) {
            EDNome->clear();
            return;
        }
        PanelCabecalho->show();
        hits_ = *encontrados;
        std::vector<QStringList> rows;
        for (const Cliente &c : hits_)
            rows.push_back({QString::number(c.codigo), porRazaoSocial_ ? c.razSocial : c.nome, c.telefone,
                            c.endereco, c.cpf});
        hitsModel_->setRows(std::move(rows));
        if (hits_.empty()) {
            dialogs::messageDlg(QStringLiteral("Cliente não encontrado!"), dialogs::DlgType::Warning,
                                dialogs::Button::Ok);
            MaskEdit4->setFocus();
            return;
        }
        DBGrid5->setCurrentIndex(hitsModel_->index(0, 0));
        DBGrid5->setFocus();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

const Cliente *TFRSituacaoCLiente::currentHit() const
{
    const int row = DBGrid5->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(hits_.size())) return nullptr;
    return &hits_[row];
}

void TFRSituacaoCLiente::DBGrid5KeyMove()
{
    if (const Cliente *c = currentHit()) showCustomer(*c);
}

void TFRSituacaoCLiente::showCustomer(const Cliente &c)
{
    vCodClienteSituacao = QString::number(c.codigo);
    fillCustomerFields(c, (porRazaoSocial_ ? c.razSocial : c.nome).trimmed().left(kMaxNome));
    Edit5->setText(c.bloquear);
}

void TFRSituacaoCLiente::DBGrid5KeyPress()
{
    const Cliente *c = currentHit();
    if (!c) return;
    const Cliente cliente = *c;
    showCustomer(cliente);
    DBGrid5->hide();
    MaskEdit4->hide();
    try {
        const SituacaoCliente situacao = analisarSituacao(dm_, cliente.codigo, wallclock::today(), vQtdeDiasBloqueio);
        ListBox1->clear();
        ListBox1->addItems(situacao.superior);
        ListBox2->clear();
        ListBox2->addItems(situacao.inferior);
        settledModel_->setRows(situacao.quitadas);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

}  // namespace dav
