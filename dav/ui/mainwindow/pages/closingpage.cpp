#include "dav/ui/mainwindow/pages/closingpage.h"

#include "dav/core/program/texts.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <initializer_list>

namespace dav {

using namespace shared::ui;

namespace {

// CONSPW.SENHA and the PWSUPER passwords.
constexpr int kMaxSenha = 20;

// A list over the tab with its column captions.
QTableWidget *captionedList(QWidget *parent, const QStringList &captions, const QList<int> &widths, const QRect &at)
{
    QTableWidget *list = grid(parent, 0, widths, at);
    list->setHorizontalHeaderLabels(captions);
    list->horizontalHeader()->show();
    fitColumnsToTitles(list);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

}  // namespace

ClosingPage::ClosingPage(QWidget *parent) : QWidget(parent)
{
    int y = 10;
    // A caption and its field on the current line; the next call goes one line down.
    auto line = [&](const QString &caption, QLineEdit *&field, int width) {
        QLabel *created = label(this, caption, QRect(10, y + 3, 110, 18));
        field = edit(this, QRect(124, y, width, 24));
        y += 30;
        return created;
    };
    auto beside = [&](QLineEdit *&field, const QLineEdit *after, int width) {
        field = edit(this, QRect(after->geometry().right() + 6, after->y(), width, 24));
    };
    // A password field after a "Senha:" caption, to the right of `after`.
    auto password = [&](QLabel *&caption, QLineEdit *&field, const QLineEdit *after) {
        caption = label(this, QStringLiteral("Senha:"), QRect(after->geometry().right() + 10, after->y() + 3, 45, 18));
        field = edit(this, QRect(caption->geometry().right() + 4, after->y(), 100, 24));
        field->setEchoMode(QLineEdit::Password);
        field->setMaxLength(kMaxSenha);
    };

    line(QStringLiteral("Cliente:"), EDCodCliente, 70);
    beside(EditCliNome, EDCodCliente, 320);
    line(QStringLiteral("CPF/CNPJ:"), EditCliCpf, 160);
    EditCliCpf->setReadOnly(true);
    label(this, QStringLiteral("Situação:"), QRect(EditCliCpf->geometry().right() + 10, EditCliCpf->y() + 3, 60, 18));
    EditCliSituacao = readOnlyEdit(this, QRect(EditCliCpf->geometry().right() + 72, EditCliCpf->y(), 110, 24));
    label(this, QStringLiteral("Perfil:"), QRect(EditCliSituacao->geometry().right() + 10, EditCliCpf->y() + 3, 45, 18));
    EDPerfil = readOnlyEdit(this, QRect(EditCliSituacao->geometry().right() + 58, EditCliCpf->y(), 30, 24));
    line(QStringLiteral("Operação:"), EditOperacao, 40);
    keepUpperCase(EditOperacao);
    EditOperacao->setMaxLength(1);
    LabelOperacao = label(this, {}, QRect(EditOperacao->geometry().right() + 10, EditOperacao->y() + 3, 200, 18));
    LBOperacao = label(this, {}, QRect(LabelOperacao->geometry().right() + 10, EditOperacao->y() + 3, 200, 18));
    line(QStringLiteral("Acres./Desc. %:"), EditAcresDesc, 24);
    keepUpperCase(EditAcresDesc);
    EditAcresDesc->setMaxLength(1);
    EditAcresDesc->setText(QStringLiteral("D"));
    EditAcresDescPorcent = edit(this, QRect(EditAcresDesc->geometry().right() + 6, EditAcresDesc->y(), 90, 24));
    beside(EditAcrescDescValor, EditAcresDescPorcent, 100);
    Panel4 = panel(this, QRect(EditAcrescDescValor->geometry().right() + 10, EditAcresDesc->y() - 3, 190, 30));
    label(Panel4, QStringLiteral("SENHA:"), QRect(6, 6, 50, 18));
    EDSenhaDescAcrec = edit(Panel4, QRect(60, 3, 124, 24));
    EDSenhaDescAcrec->setEchoMode(QLineEdit::Password);
    EDSenhaDescAcrec->setMaxLength(kMaxSenha);
    LabelEntregar = line(QStringLiteral("Entregar(S/N):"), EditEntregar, 40);
    keepUpperCase(EditEntregar);
    EditEntregar->setMaxLength(1);
    EditEntregar->setText(QStringLiteral("N"));
    LabelVendedor = line(QStringLiteral("Vendedor:"), EditCodVendedor, 70);
    beside(EditNomeVendedor, EditCodVendedor, 250);
    password(Label44, EditSenhaVendedor, EditNomeVendedor);
    LabelCaixa = line(QStringLiteral("Caixa:"), EditCodCaixa, 70);
    beside(EditNomeCaixa, EditCodCaixa, 250);
    password(Label156, EDSenhaCaixa, EditNomeCaixa);
    LabelEntregador = line(QStringLiteral("Entregador:"), EDCodProfiss, 70);
    beside(EDNomeProfiss, EDCodProfiss, 250);
    LabelNLote = line(QStringLiteral("N. Lote:"), EditNLote, 160);
    LBCupomDesc = line(QStringLiteral("CUPOM:"), EDCupomDesc, 160);
    LabelComissao = line(QStringLiteral("Comissão:"), EditComissao, 70);
    LabelComissaoPerc = label(this, QStringLiteral("%"),
                              QRect(EditComissao->geometry().right() + 4, EditComissao->y() + 3, 20, 18));
    LabelObs = line(QStringLiteral("Observação:"), EditObs1, 500);
    EditObs2 = edit(this, QRect(EditObs1->x(), y, 500, 24));
    EditObs1->setMaxLength(80);
    EditObs2->setMaxLength(80);
    LabelFormaPgto = label(this, QStringLiteral("Forma Pgto:"), QRect(640, y + 3, 80, 18));
    EditFormaPagto = edit(this, QRect(724, y, 30, 24));
    EditFormaPagto->setText(QStringLiteral("D"));
    ButtonConcluir = button(this, QStringLiteral("Avançar"), QRect(124, y + 40, 120, 30));
    ButtonCancelar = button(this, QStringLiteral("Cancelar"), QRect(254, y + 40, 120, 30));

    y = 10;
    // A caption and its field in the right-hand column.
    auto right = [&](const QString &caption, QWidget *field, int width) {
        QLabel *created = label(this, caption, QRect(640, y + 3, 100, 18));
        field->setGeometry(744, y, width, 24);
        y += 30;
        return created;
    };
    EDOP = edit(this);
    LabelOP = right(QStringLiteral("OP:"), EDOP, 60);
    ComboBoxUsarIndice = comboBox(this, {kSim, QStringLiteral("NAO")});
    LabelUsarIndice = right(QStringLiteral("Usar Índice:"), ComboBoxUsarIndice, 80);
    EDQtdePgto = edit(this);
    EDQtdePgto->setText(QStringLiteral("1"));
    LabelQtdePgto = right(QStringLiteral("Qtde Pgto:"), EDQtdePgto, 60);
    LBTotalPrazo = label(this, QStringLiteral("0,00"));
    LabelTotalPrazo = right(QStringLiteral("Total à Prazo:"), LBTotalPrazo, 120);
    auto *pgtoVista = new QGroupBox(QStringLiteral("Para pgto a vista"), this);
    pgtoVista->setGeometry(640, y, 340, 56);
    Label125 = label(pgtoVista, {}, QRect(10, 24, 150, 20));
    Label126 = label(pgtoVista, {}, QRect(170, 24, 150, 20));
    y += 62;
    CBResPromo = comboBox(this, {QStringLiteral("S"), QStringLiteral("N")}, QStringLiteral("N"));
    LabelResPromo = right(QStringLiteral("Respeitar Promoção:"), CBResPromo, 50);
    auto *aPagar = new QGroupBox(QStringLiteral("Valor à Pagar:"), this);
    aPagar->setGeometry(640, y, 340, 64);
    LabelGeralVlrPagar_NetBook = label(aPagar, QStringLiteral("0,00"), QRect(10, 24, 320, 32));
    LabelGeralVlrPagar_NetBook->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontOf(LabelGeralVlrPagar_NetBook, 18, true);

    DBGridOperacao = captionedList(this, {QStringLiteral("Operação"), QStringLiteral("Descrição")}, {70, 250},
                                   QRect(124, 130, 340, 200));
    DBBusca = captionedList(this, {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Cargo")},
                            {70, 250, 110}, QRect(124, 250, 450, 200));

    for (QWidget *hidden : std::initializer_list<QWidget *>{
             LabelEntregador, EDCodProfiss, EDNomeProfiss, LabelNLote, EditNLote, LBCupomDesc, EDCupomDesc,
             LabelComissao, EditComissao, LabelComissaoPerc, LabelOP, EDOP, LabelUsarIndice, ComboBoxUsarIndice,
             LabelQtdePgto, EDQtdePgto, LabelTotalPrazo, LBTotalPrazo, LabelResPromo, CBResPromo, DBGridOperacao,
             Panel4, LabelFormaPgto, EditFormaPagto, DBBusca})
        hidden->hide();
}

}  // namespace dav
