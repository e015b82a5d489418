#include "vitrine/ui/mainwindow/pages/nfcepage.h"

#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

namespace vitrine {

using namespace shared::ui;

namespace {

QProgressBar *progress(QWidget *parent, const QString &caption, int row)
{
    const int y = 110 + row * 28;
    label(parent, caption, QRect(16, y, 70, 18));
    auto *bar = new QProgressBar(parent);
    bar->setGeometry(90, y, 380, 18);
    bar->setValue(0);
    return bar;
}

}  // namespace

NfcePage::NfcePage(QWidget *parent) : QWidget(parent)
{
    SBGOLMOnLine = new QToolButton(this);
    SBGOLMOnLine->setGeometry(16, 12, 64, 64);
    SBGOLMOnLine->setText(QStringLiteral("GOLM"));
    CBExportar = checkBox(this, QStringLiteral("Exportar Cliente e Produto"), QRect(96, 12, 220, 20));
    CBImpProduto = checkBox(this, QStringLiteral("Importar Produto"), QRect(96, 36, 220, 20));
    CheckBox2 = checkBox(this, QStringLiteral("Importar da NF-e + NFC-e"), QRect(96, 60, 220, 20));
    CBDescao = checkBox(this, QStringLiteral("Mostrar de Descrição"), QRect(330, 12, 160, 20));
    CBDescao->hide();

    ProgressBar2 = progress(this, QStringLiteral("Clientes:"), 0);
    ProgressBar6 = progress(this, QStringLiteral("Grupo:"), 1);
    ProgressBar3 = progress(this, QStringLiteral("Produtos:"), 2);
    ProgressBar7 = progress(this, QStringLiteral("Estoque:"), 3);
    ProgressBar4 = progress(this, QStringLiteral("NFe:"), 4);
    ProgressBar5 = progress(this, QStringLiteral("NFCe:"), 5);
    ProgressBar8 = progress(this, QStringLiteral("Produto:"), 6);

    Label34 = label(this, QStringLiteral("Status:"), QRect(16, 310, 454, 18));
    Label34->hide();
    LBDescricao = label(this, QString(), QRect(16, 334, 454, 18));
    LBDescricao->hide();
    Memo2 = new QPlainTextEdit(this);
    Memo2->setGeometry(16, 334, 454, 60);
    Memo2->hide();
    Label37 = label(this, QStringLiteral("Path:"), QRect(16, 400, 454, 18));
}

}  // namespace vitrine
