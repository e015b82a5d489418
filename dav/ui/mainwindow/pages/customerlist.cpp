#include "dav/ui/mainwindow/pages/customerlist.h"

#include "dav/ui/widgets/textrowsmodel.h"
#include "shared/ui/forms.h"

#include <QBrush>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace dav {

using namespace shared::ui;

namespace {

const QColor kVermelho(255, 0, 0);
// The suite's colour 32767 ($007FFF, blue-green-red).
const QColor kLaranja(255, 127, 0);
const QColor kPreto(0, 0, 0);

std::optional<QColor> corDe(CorCliente cor)
{
    switch (cor) {
    case CorCliente::Vermelho:
        return kVermelho;
    case CorCliente::Laranja:
        return kLaranja;
    case CorCliente::Preto:
        return kPreto;
    case CorCliente::Padrao:
        return std::nullopt;
    }
    return std::nullopt;
}

// A coloured square and its caption.
void legenda(QWidget *parent, const QColor &cor, const QString &texto, int x, int y)
{
    QFrame *caixa = panel(parent, QRect(x, y + 3, 12, 12));
    caixa->setStyleSheet(QStringLiteral("background-color: %1;").arg(cor.name()));
    label(parent, texto, QPoint(x + 16, y));
}

}  // namespace

CustomerListPanel::CustomerListPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DBGridCliente"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setGeometry(10, 120, 700, 404);

    model_ = new TextRowsModel({QStringLiteral("Código"), QStringLiteral("Nome / Nome Fantasia"),
                                QStringLiteral("Raz. Social/Apelido"), QStringLiteral("Telefone"),
                                QStringLiteral("CPF"), QStringLiteral("Endereço")},
                               this);
    model_->setStyle([this](int row, int, int role) { return DBGridCliente_GDrawColumnCell(row, role); });
    DBGridCliente_G = rowsView(this, model_, {60, 200, 160, 100, 110, 200}, QRect(4, 4, 692, 286));

    legenda(this, kPreto, QStringLiteral("Não Tem Notas"), 8, 296);
    legenda(this, kVermelho, QStringLiteral("Tem notas vencidas ou está boqueado"), 160, 296);
    legenda(this, kLaranja, QStringLiteral("Tem notas não está vencidas"), 420, 296);

    int i = 0;
    for (QLineEdit **info : {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8}) {
        *info = edit(this, QRect(8 + (i % 2) * 344, 322 + (i / 2) * 26, 340, 22));
        (*info)->setEnabled(false);
        ++i;
    }
}

QVariant CustomerListPanel::DBGridCliente_GDrawColumnCell(int row, int role) const
{
    if (role != Qt::ForegroundRole) return {};
    const Cliente &c = hits_[row];
    const std::optional<QColor> cor = corDe(corDaLinha(c.bloquear, c.classe));
    return cor ? QVariant(QBrush(*cor)) : QVariant();
}

void CustomerListPanel::setHits(std::vector<Cliente> hits)
{
    std::vector<QStringList> rows;
    rows.reserve(hits.size());
    for (const Cliente &c : hits)
        rows.push_back({QString::number(c.codigo), c.nome, c.razSocial, c.telefone, c.cpf, c.endereco});
    hits_ = std::move(hits);
    record_.reset();
    model_->setRows(std::move(rows));
    showRemarks({});
    // A view that never had a current row makes its first one current when it
    // takes the focus; one whose current row was set and then cleared does not.
    if (!hits_.empty()) {
        DBGridCliente_G->setCurrentIndex(model_->index(0, 0));
        DBGridCliente_G->setCurrentIndex({});
    }
}

void CustomerListPanel::setCodeHits(std::vector<Cliente> hits)
{
    setHits(std::move(hits));
    if (!hits_.empty()) DBGridCliente_G->setCurrentIndex(model_->index(0, 0));
}

const Cliente *CustomerListPanel::currentHit() const
{
    const int row = DBGridCliente_G->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(hits_.size())) return nullptr;
    return &hits_[row];
}

const Cliente *CustomerListPanel::record() const
{
    const Cliente *hit = currentHit();
    return hit && record_ && record_->codigo == hit->codigo ? &*record_ : nullptr;
}

void CustomerListPanel::keepRecord(Cliente record) { record_ = std::move(record); }

void CustomerListPanel::showRemarks(const Cliente &hit)
{
    Edit3->setText(hit.obs);
    Edit4->setText(hit.obs1);
    Edit5->setText(hit.obs2);
    Edit6->setText(hit.obs3);
    Edit7->setText(hit.bloquear);
    Edit8->setText(hit.obsBloq);
}

}  // namespace dav
