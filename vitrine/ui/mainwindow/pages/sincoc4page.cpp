#include "vitrine/ui/mainwindow/pages/sincoc4page.h"

#include "shared/ui/forms.h"
#include "vitrine/core/catalog/apisync.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace vitrine {

using namespace shared::ui;

SincOC4Page::SincOC4Page(QWidget *parent) : QWidget(parent)
{
    CheckBox1 = checkBox(this, QStringLiteral("Grupos"), QRect(16, 12, 100, 20));
    CheckBox5 = checkBox(this, QStringLiteral("SubGrupos"), QRect(16, 36, 100, 20));
    CheckBox3 = checkBox(this, QStringLiteral("Produtos"), QRect(16, 60, 100, 20));
    CheckBox4 = checkBox(this, QStringLiteral("Enviar imagem(ns)"), QRect(16, 84, 150, 20));
    for (QCheckBox *on : {CheckBox5, CheckBox3, CheckBox4}) on->setChecked(true);
    RadioButton2 = radioButton(this, QStringLiteral("Produtos alterados"), QRect(200, 12, 150, 20));
    RadioButton1 = radioButton(this, QStringLiteral("Todos produtos"), QRect(200, 36, 150, 20));
    RadioButton2->setChecked(true);
    Button2 = button(this, QStringLiteral("Enviar"), QRect(380, 12, 100, 40));
    ProgressBarProduto = new QProgressBar(this);
    ProgressBarProduto->setGeometry(16, 116, 400, 18);
    ProgressBarProduto->setValue(0);
    lbl_num_produtos = label(this, QStringLiteral("0"), QRect(424, 116, 80, 18));

    QLabel *note = label(this,
                         QStringLiteral("Atenção: O sincronismo só funciona para produtos com a opção (Enviar para "
                                        "E-commerce) definida como (SIM)."),
                         QRect(16, 140, 1060, 18));
    note->setStyleSheet(QStringLiteral("color: red;"));
    Memo5 = new QPlainTextEdit(this);
    Memo5->setGeometry(16, 164, 1060, 440);
    Memo5->setReadOnly(true);
    Memo5->setStyleSheet(QStringLiteral("background-color: navy; color: white;"));
}

OpcoesSincronismo SincOC4Page::opcoes() const
{
    return {.grupos = CheckBox1->isChecked(),
            .subgrupos = CheckBox5->isChecked(),
            .produtos = CheckBox3->isChecked(),
            .enviarImagens = CheckBox4->isChecked(),
            .todosProdutos = RadioButton1->isChecked()};
}

void SincOC4Page::reiniciar(int maximo)
{
    ProgressBarProduto->setMaximum(maximo);
    ProgressBarProduto->setValue(0);
}

void SincOC4Page::passo(int posicao)
{
    ProgressBarProduto->setValue(posicao);
    lbl_num_produtos->setText(QString::number(ProgressBarProduto->maximum() - posicao));
}

}  // namespace vitrine
