#include "dav/ui/mainwindow/pages/orderpadspage.h"

#include "dav/ui/widgets/textrowsmodel.h"
#include "shared/ui/forms.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace dav {

using namespace shared::ui;

OrderPadsPage::OrderPadsPage(QWidget *parent) : QWidget(parent)
{
    label(this, QStringLiteral("Comanda:"), QRect(10, 14, 90, 24));
    EdComanda = edit(this, QRect(100, 6, 160, 40));
    EdComanda->setValidator(new QIntValidator(0, 999999999, EdComanda));
    setFontOf(EdComanda, 20, true);
    BTSelecionarComanda = button(this, QStringLiteral("Selecionar"), QRect(270, 10, 110, 34));
    Button5 = button(this, QStringLiteral("Retornar"), QRect(390, 10, 110, 34));

    label(this, QStringLiteral("Comanda em abertas:"), QRect(10, 56, 200, 18));
    Comandas = new TextRowsModel(
        {QStringLiteral("COMANDA"), QStringLiteral("Nome do Cliente"), QStringLiteral("Valor Total")}, this);
    DBGrid1 = rowsView(this, Comandas, {80, 300, 100}, QRect(10, 76, 500, 300));
    label(this, QStringLiteral("Endereço"), QRect(10, 382, 200, 18));
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setGeometry(10, 402, 500, 140);
    DBMemo1->setReadOnly(true);

    label(this, QStringLiteral("Itens"), QRect(520, 56, 200, 18));
    ItensComanda = new TextRowsModel({QStringLiteral("Descrição"), QStringLiteral("Obs Opcional"),
                                      QStringLiteral("Qtde"), QStringLiteral("Valor"), QStringLiteral("Total")},
                                     this);
    DBGrid7 = rowsView(this, ItensComanda, {170, 130, 50, 60, 60}, QRect(520, 76, 485, 466));
}

}  // namespace dav
