#include "dav/ui/dialogs/cartaofidelidade.h"

#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/ui/widgets/recordlist.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kLargura = 560;
constexpr int kAltura = 330;
constexpr int kPorCartao = kCarimbos / 2;

}  // namespace

ModalDialog cartaoFidelidadeDialog(TDM_NEW &dm, std::function<EntradaCartao()> entrada)
{
    return [&dm, entrada = std::move(entrada)](QWidget *parent) {
        TFRCartaoFidelidade dialog(dm, parent);
        const EntradaCartao e = entrada();
        dialog.Edit1->setText(e.codigo);
        dialog.MaskEdit4->setText(e.nome);
        try {
            const TitulosCartao titulos = lerTitulosCartao(dm);
            dialog.LDDesc1->setText(titulos.titulo1);
            dialog.LDDesc2->setText(titulos.titulo2);
        } catch (const std::exception &e) {
            TratarErro(e);
            return;
        }
        dialog.exec();
    };
}

TFRCartaoFidelidade::TFRCartaoFidelidade(TDM_NEW &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FRCartaoFidelidade"));
    setWindowTitle(QStringLiteral("Cartão Fidelidade"));
    setFixedSize(kLargura, kAltura);
    // Enter never presses a button of its own accord; Esc (the dialog's
    // default) closes without saving.
    enterPressesNoDefaultButton(*this);

    label(this, QStringLiteral("Cliente:"), QPoint(8, 12));
    Edit1 = readOnlyEdit(this, QRect(8, 30, 70, 24));
    MaskEdit4 = edit(this, QRect(84, 30, kLargura - 92, 24));
    buildCard(LDDesc1, 0, 66);
    buildCard(LDDesc2, kPorCartao, 160);
    btn1 = button(this, QStringLiteral("Gravar"), QRect(kLargura - 108, kAltura - 42, 100, 32));
    DBGrid5 = recordList(this,
                         {QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("Telefone"),
                          QStringLiteral("Endereço"), QStringLiteral("CPF")},
                         {60, 180, 90, 150, 110}, QRect(8, 58, kLargura - 16, 200));
    DBGrid5->hide();

    MaskEdit4->installEventFilter(this);
    DBGrid5->installEventFilter(this);
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
}

// A card's title and its ten stamps in two rows of five, numbered down the
// columns: the first above the second, the third above the fourth...
void TFRCartaoFidelidade::buildCard(QLabel *&title, int first, int top)
{
    title = label(this, QStringLiteral("DESCRICAO"), QRect(8, top, kLargura - 16, 20));
    setFontOf(title, 10, true);
    for (int n = 0; n < kPorCartao; ++n) {
        auto *box = new QCheckBox(QString::number(n + 1), this);
        box->setObjectName(QStringLiteral("chk%1").arg(first + n + 1));
        box->setGeometry(16 + (n / 2) * 105, top + 26 + (n % 2) * 30, 90, 24);
        chk[static_cast<std::size_t>(first + n)] = box;
    }
}

void TFRCartaoFidelidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    MaskEdit4->clear();
    MaskEdit4->setFocus();
    // The search field is the first control entered.
    MaskEdit4Enter();
}

void TFRCartaoFidelidade::MaskEdit4Enter()
{
    DBGrid5->show();
    DBGrid5->raise();
    Edit1->clear();
    MaskEdit4->clear();
}

// The customer search, once the focus left the search field.
void TFRCartaoFidelidade::MaskEdit4Exit()
{
    const QString busca = MaskEdit4->text();
    if (busca.isEmpty()) return;
    try {
        vPosicao = QStringLiteral("Cartao01");
        clientes_ = buscarClientesCartao(dm_, busca);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    std::vector<QStringList> rows;
    for (const ClienteCartao &c : clientes_)
        rows.push_back({QString::number(c.codigo), c.nome, c.telefone, c.endereco, c.cpf});
    showRecords(DBGrid5, rows);
    if (clientes_.empty()) {
        dialogs::messageDlg(QStringLiteral("Cliente não encontrado!"), dialogs::DlgType::Warning, dialogs::Button::Ok);
        MaskEdit4->setFocus();
        return;
    }
    BuscarDados(clientes_.front().codigo);
    DBGrid5->setFocus();
}

void TFRCartaoFidelidade::BuscarDados(int CodCli)
{
    CarimbosCartao carimbos{};
    try {
        vPosicao = QStringLiteral("Cartao02");
        carimbos = lerCartao(dm_, CodCli);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    for (int i = 0; i < kCarimbos; ++i)
        chk[static_cast<std::size_t>(i)]->setChecked(carimbos[static_cast<std::size_t>(i)]);
}

void TFRCartaoFidelidade::DBGrid5KeyPress(bool enter)
{
    const int linha = DBGrid5->currentRow();
    if (linha >= 0 && linha < static_cast<int>(clientes_.size())) {
        const ClienteCartao &c = clientes_[static_cast<std::size_t>(linha)];
        Edit1->setText(QString::number(c.codigo));
        MaskEdit4->setText(c.nome);
        BuscarDados(c.codigo);
    }
    if (enter) DBGrid5->hide();
}

void TFRCartaoFidelidade::btn1Click()
{
    if (Edit1->text().trimmed().isEmpty()) return;
    CarimbosCartao carimbos{};
    for (int i = 0; i < kCarimbos; ++i)
        carimbos[static_cast<std::size_t>(i)] = chk[static_cast<std::size_t>(i)]->isChecked();
    try {
        vPosicao = QStringLiteral("Cartao03");
        gravarCartao(dm_, text::StrToInt(Edit1->text().trimmed()), {LDDesc1->text(), LDDesc2->text()}, carimbos);
    } catch (const std::exception &e) {
        dialogs::showMessage(errorMessage(e));
    }
    accept();
}

bool TFRCartaoFidelidade::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MaskEdit4) {
        if (isEntering(event)) {
            MaskEdit4Enter();
        } else if (isLeaving(event)) {
            // After the focus change is complete: the search may show a
            // message and move the focus again.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (isVisible()) MaskEdit4Exit();
                },
                Qt::QueuedConnection);
        } else if (isEnter(event) && !MaskEdit4->text().trimmed().isEmpty()) {
            DBGrid5->show();
            DBGrid5->raise();
            DBGrid5->setFocus();
            return true;
        }
    } else if (watched == DBGrid5 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape && !key->text().isEmpty()) {
            DBGrid5KeyPress(isEnter(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dav
