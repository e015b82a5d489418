#include "dav/ui/dialogs/customerfields.h"

#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kLinha = 28;

}  // namespace

QRect CustomerFields::buildCustomerFields(QWidget *panel)
{
    int y = 6;
    auto campo = [&](const QString &caption, int x, int captionWidth, int width) {
        if (!caption.isEmpty()) label(panel, caption, QRect(x, y + 3, captionWidth, 18));
        QLineEdit *field = edit(panel, QRect(x + captionWidth, y, width, 22));
        field->setReadOnly(true);
        return field;
    };
    EDCodC = campo(QStringLiteral("Cliente:"), 8, 60, 70);
    EDNome = campo({}, 142, 0, 540);
    y += kLinha;
    Edit3 = campo(QStringLiteral("DT Cadastro:"), 8, 90, 86);
    Edit6 = campo(QStringLiteral("Desativar:"), 192, 70, 40);
    Edit4 = campo(QStringLiteral("DT última Compra:"), 310, 120, 86);
    Edit7 = campo(QStringLiteral("Limite:"), 524, 50, 108);
    y += kLinha;
    Edit8 = campo(QStringLiteral("Obs:"), 8, 40, 316);
    Edit10 = campo({}, 366, 0, 316);
    y += kLinha;
    Edit9 = campo({}, 48, 0, 316);
    Edit11 = campo({}, 366, 0, 316);
    y += kLinha;
    Edit1 = campo(QStringLiteral("Motivo Bloq.:"), 8, 90, 400);
    label(panel, QStringLiteral("Bloquedo:"), QRect(510, y + 3, 70, 18));
    return {580, y, 102, 22};
}

void CustomerFields::fillCustomerFields(const Cliente &c, const QString &nome)
{
    EDCodC->setText(c.codigo ? QString::number(c.codigo) : QString());
    EDNome->setText(nome);
    Edit3->setText(textoData(c.dataCadastro));
    Edit6->setText(c.desativar);
    Edit4->setText(textoData(c.dataCompra));
    Edit7->setText(textoValor(c.limiteCompra));
    Edit8->setText(c.obs);
    Edit9->setText(c.obs1);
    Edit10->setText(c.obs2);
    Edit11->setText(c.obs3);
    Edit1->setText(c.obsBloq);
}

void CustomerFields::clearCustomerFields()
{
    for (QLineEdit *field : {EDCodC, EDNome, Edit3, Edit6, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit1})
        field->clear();
}

}  // namespace dav
