#include "dav/ui/mainwindow/pages/checkoutpage.h"

#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/forms.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace dav {

using namespace shared::ui;

CheckoutPage::CheckoutPage(QWidget *parent) : QWidget(parent)
{
    LBUsuario = label(this, {}, QRect(10, 6, 380, 20));
    setFontOf(LBUsuario, 11, true);
    label(this, QStringLiteral("Caixa:"), QRect(400, 6, 45, 20));
    lbNCaixa = label(this, {}, QRect(448, 6, 80, 20));
    setFontOf(lbNCaixa, 11, true);
    SGCAB = new StringGrid(1, {40, 100, 300, 80, 90, 90}, QRect(10, 30, 704, 26), this);
    SG_PDV = new StringGrid(1, {40, 100, 300, 80, 90, 90, 0}, QRect(10, 58, 704, 400), this);
    label(this, QStringLiteral("Código de barras:"), QRect(10, 470, 130, 20));
    EDCodBarra = edit(this, QRect(140, 464, 300, 30));
    setFontOf(EDCodBarra, 14, true);
    label(this, QStringLiteral("NItens:"), QRect(460, 470, 50, 20));
    LabelItens = label(this, QStringLiteral("0"), QRect(512, 470, 60, 20));

    auto *atalhos = new QGroupBox(QStringLiteral("Atalhos"), this);
    atalhos->setGeometry(724, 30, 280, 160);
    int y = 18;
    for (const char16_t *text : {u"F1 - Menu", u"F3 - Produtos", u"F4 - Calculadora", u"F6 - Canc. Itens",
                                 u"F7 - Canc. DAV", u"F8 - Sair", u"F10 - Fech. Cliente", u"F11 - Fechamento"}) {
        label(atalhos, QString::fromUtf16(text), QRect(10, y, 260, 16));
        y += 17;
    }
}

}  // namespace dav
