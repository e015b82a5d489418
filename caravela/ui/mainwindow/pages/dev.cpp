#include "caravela/ui/mainwindow/pages/dev.h"

#include "caravela/core/api/client.h"
#include "caravela/ui/mainwindow/pages/controls.h"
#include "shared/ui/forms.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace caravela {

using namespace shared::ui;

DevPage::DevPage(QWidget *parent) : QWidget(parent)
{
    label(this, QStringLiteral("URL:"), QRect(8, 10, 40, 20));
    EdtUrl = edit(this, QRect(50, 8, 640, 24));
    label(this, QStringLiteral("Memo1:"), QRect(8, 40, 240, 18));
    Memo1 = memo(this, QRect(8, 60, 340, 190));
    label(this, QStringLiteral("Resposta:"), QRect(356, 40, 240, 18));
    Memo2 = memo(this, QRect(356, 60, 340, 190));
    Memo3 = memo(this, QRect(8, 258, 340, 200));
    Memo4 = memo(this, QRect(356, 258, 340, 200));

    const std::pair<const char *, TesteDev> buttons[] = {
        {"Vendedor", TesteDev::Vendedor}, {"Forma de Pagamento", TesteDev::FormaPagamento},
        {"Parcelas", TesteDev::Parcelas}, {"Produtos", TesteDev::Produtos},
        {"Pvenda", TesteDev::Pvenda},     {"Clientes", TesteDev::Clientes}};
    int top = 8;
    for (const auto &[caption, teste] : buttons) {
        testes_.emplace_back(radioButton(this, QString::fromUtf8(caption), QRect(712, top, 200, 22)), teste);
        top += 26;
    }
    RBVendedor = testes_[0].first;
    RBFormaPagamento = testes_[1].first;
    RBParcelas = testes_[2].first;
    RBProdutos = testes_[3].first;
    RBPvenda = testes_[4].first;
    RBClientes = testes_[5].first;
    RBClientes->setChecked(true);
    for (const auto &[radio, teste] : testes_) {
        connect(radio, &QRadioButton::toggled, this, [this, teste = teste](bool selected) {
            if (selected) mostrarAmostra(teste);
        });
    }

    Button1 = button(this, QStringLiteral("Enviar"), QRect(712, top + 8, 200, 32));
    Button8 = button(this, QStringLiteral("Enviar URLe Memo1"), QRect(712, top + 48, 200, 32));
    BTAtualizarData = button(this, QStringLiteral("Atualizar DATA Atualização"), QRect(712, top + 88, 200, 32));
}

TesteDev DevPage::testeSelecionado() const
{
    for (const auto &[radio, teste] : testes_)
        if (radio->isChecked()) return teste;
    return TesteDev::Clientes;
}

void DevPage::mostrarAmostra(TesteDev teste)
{
    const AmostraDev amostra = amostraDev(teste);
    Memo1->clear();
    Memo2->clear();
    EdtUrl->setText(amostra.url);
    Memo1->setPlainText(amostra.json);
}

void DevPage::limparMemos()
{
    for (QPlainTextEdit *m : {Memo1, Memo2, Memo3, Memo4}) m->clear();
}

void DevPage::mostrarResultado(const ResultadoDev &resultado)
{
    if (!resultado.url.isEmpty()) EdtUrl->setText(resultado.url);
    for (const QString &json : resultado.memo3) Memo3->appendPlainText(json);
}

void DevPage::mostrarTroca(const ApiExchange &troca)
{
    Memo1->setPlainText(troca.json);
    QStringList detalhes{troca.url,        QString(),         QString::number(troca.status),
                         troca.statusText, QString::fromUtf8(troca.content), troca.contentType,
                         troca.error};
    for (const auto &[name, value] : troca.headers)
        detalhes << QString::fromUtf8(name) + QStringLiteral(": ") + QString::fromUtf8(value);
    Memo2->setPlainText(detalhes.join(u'\n'));
}

}  // namespace caravela
