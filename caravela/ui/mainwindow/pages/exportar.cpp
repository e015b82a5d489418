#include "caravela/ui/mainwindow/pages/exportar.h"

#include "caravela/core/api/client.h"
#include "caravela/ui/mainwindow/pages/controls.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace caravela {

using namespace shared::ui;

ExportarPage::ExportarPage(QWidget *parent) : QWidget(parent)
{
    Button9 = button(this, QStringLiteral("Enviar Servidor"), QRect(8, 10, 130, 36));
    CBClientes = checkBox(this, QStringLiteral("Clientes"), QRect(150, 6, 100, 20));
    CBClientes->setChecked(true);
    CBProduto = checkBox(this, QStringLiteral("Produto"), QRect(150, 30, 100, 20));
    CBProduto->setChecked(true);
    RBPrimeiraSinc = radioButton(this, QStringLiteral("Primeira Sincronização"), QRect(270, 18, 180, 20));
    RBPrimeiraSinc->hide();
    connect(RBPrimeiraSinc, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) RBPrimeiraSincClick();
    });

    GP_ModoSuporte = new QGroupBox(QStringLiteral("Modo Suporte ATIVADO"), this);
    GP_ModoSuporte->setGeometry(470, 0, 526, 62);
    RBAlterado = radioButton(GP_ModoSuporte, QStringLiteral("Por Data de alteração"), QRect(10, 18, 180, 20));
    RBAlterado->setChecked(true);
    RBTodos = radioButton(GP_ModoSuporte, QStringLiteral("Todos"), QRect(10, 38, 180, 20));
    label(GP_ModoSuporte, QStringLiteral("- Envia todos os Clientes"), QRect(220, 18, 290, 20));
    label(GP_ModoSuporte, QStringLiteral("- Envia todos os Produtos"), QRect(220, 38, 290, 20));
    GP_ModoSuporte->hide();

    PageControl2 = new QTabWidget(this);
    PageControl2->setGeometry(0, 68, 1004, 400);
    TSProgresso = new QWidget;
    PageControl2->addTab(TSProgresso, QString());
    label(TSProgresso, QStringLiteral("Clientes"), QRect(10, 14, 80, 22));
    ProgressBarCliente = progressBar(TSProgresso, QRect(100, 14, 700, 22));
    lbl_num_clientes = label(TSProgresso, QString(), QRect(810, 14, 100, 22));
    label(TSProgresso, QStringLiteral("Produtos"), QRect(10, 50, 80, 22));
    ProgressBarProduto = progressBar(TSProgresso, QRect(100, 50, 700, 22));
    lbl_num_produtos = label(TSProgresso, QString(), QRect(810, 50, 100, 22));
    label(TSProgresso, QStringLiteral("Preços"), QRect(10, 86, 80, 22));
    ProgressBarPreco = progressBar(TSProgresso, QRect(100, 86, 700, 22));
    lbl_num_precos = label(TSProgresso, QString(), QRect(810, 86, 100, 22));
    MRetorno = memo(TSProgresso, QRect(10, 122, 976, 240));
    MRetorno->setReadOnly(true);
    MRetorno->hide();

    TSExportarMemos = new QWidget;
    PageControl2->addTab(TSExportarMemos, QStringLiteral("Exportar"));
    const QStringList titles{QStringLiteral("Clientes"), QString(), QString(), QStringLiteral("Retorno")};
    QPlainTextEdit **memos[] = {&MemoClientes, &Memoproduto, &MemoPreco, &MemoRetorno};
    for (int i = 0; i < 4; ++i) {
        const int left = 6 + i * 248;
        if (!titles[i].isEmpty()) label(TSExportarMemos, titles[i], QRect(left, 4, 240, 18));
        *memos[i] = memo(TSExportarMemos, QRect(left, 24, 240, 340));
        (*memos[i])->setReadOnly(true);
    }
    MemoPreco->hide();
    PageControl2->setTabVisible(1, false);
}

ExportOptions ExportarPage::opcoes() const
{
    return {CBClientes->isChecked(), CBProduto->isChecked(), modoSuporte_, modoSuporte_ && RBTodos->isChecked(),
            modoSuporte_ && RBPrimeiraSinc->isChecked()};
}

void ExportarPage::ativarModoSuporte()
{
    modoSuporte_ = true;
    GP_ModoSuporte->show();
    RBPrimeiraSinc->show();
    PageControl2->setTabVisible(1, true);
    MemoPreco->show();
    MRetorno->show();
    CBClientes->setChecked(false);
    CBProduto->setChecked(false);
}

void ExportarPage::limparMemos()
{
    for (QPlainTextEdit *m : {MemoClientes, Memoproduto, MemoPreco, MemoRetorno}) m->clear();
}

void ExportarPage::zerarProgresso()
{
    for (QProgressBar *bar : {ProgressBarCliente, ProgressBarProduto, ProgressBarPreco}) bar->setValue(0);
}

void ExportarPage::setProgresso(Barra barra, int posicao, int maximo)
{
    const auto [bar, counter] = barra == Barra::Cliente   ? std::pair(ProgressBarCliente, lbl_num_clientes)
                                : barra == Barra::Produto ? std::pair(ProgressBarProduto, lbl_num_produtos)
                                                          : std::pair(ProgressBarPreco, lbl_num_precos);
    bar->setRange(0, maximo);
    bar->setValue(posicao);
    counter->setText(QString::number(maximo - posicao));
}

void ExportarPage::setBarraProduto(int posicao, int maximo)
{
    ProgressBarProduto->setRange(0, maximo);
    ProgressBarProduto->setValue(posicao);
}

void ExportarPage::mostrarRetorno(const ApiExchange &troca)
{
    MemoRetorno->setPlainText(troca.pretty.join(u'\n'));
    MemoRetorno->appendPlainText(QString::fromUtf8(troca.content));
}

void ExportarPage::RBPrimeiraSincClick()
{
    RBTodos->setChecked(true);
}

void ExportarPage::desmarcarPrimeiraSinc()
{
    // Alone among its siblings, the button would stay selected otherwise.
    RBPrimeiraSinc->setAutoExclusive(false);
    RBPrimeiraSinc->setChecked(false);
    RBPrimeiraSinc->setAutoExclusive(true);
}

}  // namespace caravela
