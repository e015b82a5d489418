#include "escriba/ui/dialogs/frprocesstxt.h"

#include "escriba/ui/mainwindow/mainwindow.h"
#include "escriba/ui/startup/errorhandler.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace escriba {

using namespace shared::ui;

TFrProcessTXT::TFrProcessTXT(TDtm04 &dm, QWidget *parent) : QDialog(parent), import_(dm)
{
    setObjectName(QStringLiteral("FrProcessTXT"));
    setWindowTitle(QStringLiteral("Processar Arquivo TXT"));
    setFixedSize(560, 400);

    label(this, QStringLiteral("Local dos arquivos:"), QRect(16, 12, 200, 20));
    Edit2 = edit(this, QRect(16, 32, 528, 24));
    Edit1 = readOnlyEdit(this, QRect(16, 64, 528, 24));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setGeometry(16, 96, 300, 220);
    BtnArqProcessar = button(this, QStringLiteral("Arq. Processar"), QRect(332, 96, 212, 28));
    BtnArqProcessado = button(this, QStringLiteral("Arq. já Processado"), QRect(332, 128, 212, 28));
    Button1 = button(this, QStringLiteral("Processar TXT"), QRect(332, 288, 212, 28));
    BtnEstoque = button(this, QStringLiteral("Estoque"), QRect(332, 256, 212, 28));
    BtnEstoque->hide();

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(332, 160, 212, 92);
    int column = 0;
    for (const char *kind :
         {"60 M (Mestre)", "60 A (Analítico)", "60 D (Diário)", "60 I (Item)", "60 R (Resumo Mensal)", "Tipo 75"}) {
        QCheckBox *box =
            checkBox(GroupBox1, QString::fromUtf8(kind), QRect(8 + 104 * (column % 2), 6 + 28 * (column / 2), 104, 22));
        box->setChecked(true);
        ++column;
    }
    GroupBox1->setEnabled(false);

    Label14 = label(this, QString(), QRect(16, 332, 528, 20));
    Label14->setStyleSheet(QStringLiteral("color: red"));

    connect(BtnArqProcessar, &QPushButton::clicked, this, [this] { ArqProcessarClick(); });
    connect(BtnArqProcessado, &QPushButton::clicked, this, [this] { ArqProcessadoClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BtnEstoque, &QPushButton::clicked, this, [this] { EstoqueClick(); });
}

TFrProcessTXT::~TFrProcessTXT() = default;

void TFrProcessTXT::openModal(TPrinc &principal)
{
    TFrProcessTXT form(principal.dm(), &principal);
    form.exec();
}

void TFrProcessTXT::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TFrProcessTXT::FormShow()
{
    settings_ = readPdvSettings();
    // The fixed drive of the original is this machine's root.
    Edit2->setText(settings_.localEnvioArq.isEmpty() ? QStringLiteral("/") : settings_.localEnvioArq);
    switch (import_.open()) {
        case TextImport::Opening::NoPath:
            return endProgram(
                QStringLiteral("Caminho do sintegra.gdb não encotrado\n"
                               "  - Verifique no parametro do golm aba conexão"));
        case TextImport::Opening::Failed:
            return endProgram(
                QStringLiteral("Não foi possível conectar ao SINTEGRA.GDB!\n"
                               "  -  Verifique se este conputador esta na rede\n"
                               "  -  Verifique se o servidor esta na rede"));
        case TextImport::Opening::Opened:
            break;
    }
    ArqProcessarClick();
}

void TFrProcessTXT::endProgram(const QString &text)
{
    dialogs::messageDlg(text, dialogs::DlgType::Error, dialogs::Button::Ok);
    reject();
    QCoreApplication::exit(1);
}

void TFrProcessTXT::listFiles(bool processed)
{
    // A folder that cannot be shown shows the root.
    folder_ = QDir(Edit2->text()).exists() ? Edit2->text() : QStringLiteral("/");
    FileListBox1->clear();
    FileListBox1->addItems(textFiles(folder_, processed));
    FileListBox1->setCurrentRow(FileListBox1->count() > 0 ? 0 : -1);
}

void TFrProcessTXT::ArqProcessarClick() { listFiles(false); }

void TFrProcessTXT::ArqProcessadoClick() { listFiles(true); }

ImportView TFrProcessTXT::importView()
{
    return {[this](const QString &text) { Label14->setText(text); }, [] { QCoreApplication::processEvents(); }};
}

void TFrProcessTXT::processFiles(const std::function<void(const QString &)> &importFile)
{
    const int first = std::max(FileListBox1->currentRow(), 0);
    try {
        for (int row = first; row < FileListBox1->count(); ++row) {
            // The file keeps its own name: this system's names tell case.
            Edit1->setText(QDir(folder_).filePath(FileListBox1->item(row)->text()));
            importFile(Edit1->text());
            markProcessed(Edit1->text());
        }
    } catch (const std::exception &e) {
        handleError(&e);
        return;
    }
    dialogs::messageDlg(QStringLiteral("Concluído"), dialogs::DlgType::Information, dialogs::Button::Ok);
    accept();
}

void TFrProcessTXT::Button1Click()
{
    const ImportView view = importView();
    processFiles([&](const QString &path) { import_.importFile(path, settings_.nEcf, view); });
}

void TFrProcessTXT::EstoqueClick()
{
    const ImportView view = importView();
    processFiles([&](const QString &path) { import_.importStock(path, view); });
}

}  // namespace escriba
