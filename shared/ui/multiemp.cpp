#include "shared/ui/multiemp.h"

#include "platform/dialogs/dialogs.h"
#include "platform/paths/paths.h"
#include "shared/ui/forms.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace shared {

namespace {

// Columns of the list: the two shown, then hidden ones kept with each row.
enum Coluna { ColId, ColRazao, ColCnpj, ColFantasia, ColGolmDb, ColFrenteDb, NumColunas };

const QString kLocalHost = QStringLiteral("127.0.0.1");

QString defaultLocator(QWidget *parent, const QString &title, const QString &folder)
{
    QFileDialog dialog(parent, title, folder, QStringLiteral("Banco de dados (*.FDB *.fdb);;Todos os arquivos (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("FDB"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

void showError(const QString &text) { dialogs::messageDlg(text, dialogs::DlgType::Error, dialogs::Button::Ok); }

void showLoadError(const MultiEmpError &e)
{
    showError(QStringLiteral("Não foi possível carregar o arquivo de configurações Multiemp, VERIFIQUE!\n\n") +
              e.message());
}

void habilitar(const std::vector<QPushButton *> &buttons, bool enabled)
{
    for (QPushButton *b : buttons) b->setEnabled(enabled);
}

}  // namespace

TFrMultEmp::TFrMultEmp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pageControl(new QTabWidget(this)),
      tsConexao(new QWidget),
      tsConfigurar(new QWidget),
      locator_(defaultLocator)
{
    setObjectName(QStringLiteral("FrMultEmp"));
    setWindowTitle(QStringLiteral("GOLM DAV"));
    buildConexao();
    buildConfigurar();
    pageControl->addTab(tsConexao, QStringLiteral("Conexão"));
    pageControl->addTab(tsConfigurar, QStringLiteral("Configurar"));
    pageControl->setTabVisible(pageControl->indexOf(tsConfigurar), false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageControl);

    // Locked until the access code is typed; "Voltar" still leads back.
    pnlEmpresa->setEnabled(false);
    habilitar({btnIncluir, btnAltera, btnExcluir}, false);
    habilitar(botoesEdicao(), false);

    // The form sees the keys before its controls do.
    for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
}

TFrMultEmp::~TFrMultEmp() = default;

void TFrMultEmp::buildConexao()
{
    gridEmpresas = new QTableWidget(0, NumColunas, tsConexao);
    gridEmpresas->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("RAZÃO SOCIAL"),
                                             QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"),
                                             QStringLiteral("GOLM_DB"), QStringLiteral("FRENTE_DB")});
    for (int c = ColCnpj; c < NumColunas; ++c) gridEmpresas->setColumnHidden(c, true);
    gridEmpresas->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEmpresas->setSelectionMode(QAbstractItemView::SingleSelection);
    gridEmpresas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEmpresas->verticalHeader()->hide();
    gridEmpresas->horizontalHeader()->setSectionResizeMode(ColRazao, QHeaderView::Stretch);
    connect(gridEmpresas, &QTableWidget::cellDoubleClicked, this, [this] { conectar(); });

    btnConfigurar = new QPushButton(QStringLiteral("C&onfigurar"), tsConexao);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), tsConexao);
    btnConectar = new QPushButton(QStringLiteral("Co&nectar >>"), tsConexao);
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), tsConexao);
    lblConectando = new QLabel(QStringLiteral("Conectando ao banco de dados"), tsConexao);
    lblAguarde->hide();
    lblConectando->hide();
    connect(btnConfigurar, &QPushButton::clicked, this, [this] { configurar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TFrMultEmp::reject);
    connect(btnConectar, &QPushButton::clicked, this, [this] { conectar(); });

    auto *labels = new QVBoxLayout;
    labels->addWidget(lblAguarde);
    labels->addWidget(lblConectando);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(labels);
    buttons->addStretch();
    for (QPushButton *b : {btnConfigurar, btnCancelar, btnConectar}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(tsConexao);
    layout->addWidget(gridEmpresas);
    layout->addLayout(buttons);
}

void TFrMultEmp::buildConfigurar()
{
    lblSenha = new QLabel(QStringLiteral("Senha:"), tsConfigurar);
    edtSenha = new QLineEdit(tsConfigurar);
    edtSenha->setEchoMode(QLineEdit::Password);
    btnIncluir = new QPushButton(QStringLiteral("Incluir"), tsConfigurar);
    btnAltera = new QPushButton(QStringLiteral("Altera"), tsConfigurar);
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), tsConfigurar);
    btnVoltar = new QPushButton(QStringLiteral("Voltar"), tsConfigurar);
    connect(btnIncluir, &QPushButton::clicked, this, [this] { incluir(); });
    connect(btnAltera, &QPushButton::clicked, this, [this] { altera(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { excluir(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { mostrarConexao(); });

    pnlEmpresa = new QWidget(tsConfigurar);
    edtRazaoSocial = new QLineEdit(pnlEmpresa);
    edtIp = new QLineEdit(pnlEmpresa);
    edtCaminhoGolm = new QLineEdit(pnlEmpresa);
    btnLocalizarGolm = new QToolButton(pnlEmpresa);
    btnLocalizarGolm->setText(QStringLiteral("..."));
    edtIpNfce = new QLineEdit(pnlEmpresa);
    edtCaminhoNfce = new QLineEdit(pnlEmpresa);
    btnOk = new QPushButton(QStringLiteral("OK"), pnlEmpresa);
    btnCancelarEdicao = new QPushButton(QStringLiteral("Cancelar"), pnlEmpresa);
    // The company name is kept in capitals, as it is typed.
    ui::keepUpperCase(edtRazaoSocial);
    connect(btnLocalizarGolm, &QToolButton::clicked, this, [this] { localizarGolm(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(btnCancelarEdicao, &QPushButton::clicked, this, [this] { cancelarEdicao(); });

    auto *panel = new QGridLayout(pnlEmpresa);
    panel->addWidget(new QLabel(QStringLiteral("Razão Social"), pnlEmpresa), 0, 0);
    panel->addWidget(edtRazaoSocial, 0, 1, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("IP"), pnlEmpresa), 1, 0);
    panel->addWidget(edtIp, 1, 1, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("Caminho GOLM"), pnlEmpresa), 2, 0);
    panel->addWidget(edtCaminhoGolm, 2, 1);
    panel->addWidget(btnLocalizarGolm, 2, 2);
    // The front-of-store database is kept with the company but not shown.
    auto *lblIpNfce = new QLabel(QStringLiteral("IP"), pnlEmpresa);
    auto *lblCaminhoNfce = new QLabel(QStringLiteral("Caminho NFC-e"), pnlEmpresa);
    panel->addWidget(lblIpNfce, 3, 0);
    panel->addWidget(edtIpNfce, 3, 1, 1, 2);
    panel->addWidget(lblCaminhoNfce, 4, 0);
    panel->addWidget(edtCaminhoNfce, 4, 1, 1, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{lblIpNfce, edtIpNfce, lblCaminhoNfce, edtCaminhoNfce}) w->hide();
    auto *confirm = new QHBoxLayout;
    confirm->addStretch();
    confirm->addWidget(btnOk);
    confirm->addWidget(btnCancelarEdicao);
    panel->addLayout(confirm, 5, 0, 1, 3);

    auto *code = new QHBoxLayout;
    code->addWidget(lblSenha);
    code->addWidget(edtSenha);
    code->addStretch();
    auto *listButtons = new QHBoxLayout;
    for (QPushButton *b : {btnIncluir, btnAltera, btnExcluir, btnVoltar}) listButtons->addWidget(b);
    listButtons->addStretch();
    auto *layout = new QVBoxLayout(tsConfigurar);
    layout->addLayout(code);
    layout->addLayout(listButtons);
    layout->addWidget(pnlEmpresa);
    layout->addStretch();
}

AccessCode TFrMultEmp::codigoAcesso()
{
    return AccessCode(QStringLiteral("MultiEmp"), QStringLiteral("CodigoAcesso"));
}

bool TFrMultEmp::carregar()
{
    try {
        db_ = std::make_unique<MultiEmpDb>(paths::multiempDb());
    } catch (const MultiEmpError &e) {
        showLoadError(e);
        return false;
    }
    if (!recarregar()) return false;
    gridEmpresas->setFocus();
    return true;
}

bool TFrMultEmp::recarregar()
{
    try {
        empresas_ = db_->empresas();
    } catch (const MultiEmpError &e) {
        showLoadError(e);
        return false;
    }
    gridEmpresas->setRowCount(static_cast<int>(empresas_.size()));
    for (int row = 0; row < gridEmpresas->rowCount(); ++row) {
        const Empresa &e = empresas_[static_cast<size_t>(row)];
        const QString cells[NumColunas] = {QString::number(e.id), e.razao, e.cnpj, e.fantasia, e.golm_db, e.frente_db};
        for (int c = 0; c < NumColunas; ++c) gridEmpresas->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    if (!empresas_.empty()) gridEmpresas->selectRow(0);
    return true;
}

const Empresa *TFrMultEmp::selecionada() const
{
    const int row = gridEmpresas->currentRow();
    if (row < 0 || row >= static_cast<int>(empresas_.size())) return nullptr;
    return &empresas_[static_cast<size_t>(row)];
}

void TFrMultEmp::conectar()
{
    const Empresa *e = selecionada();
    if (!e) return;
    if (e->golm_db.isEmpty()) {
        showError(QStringLiteral("Banco de dados do GOLM não informado! Verifique as configurações!"));
        return;
    }
    // A local database must be here; a remote path is the server's to check.
    if ((e->golm_ip == kLocalHost || e->golm_ip.isEmpty()) && !QFileInfo(e->golm_db).isFile()) {
        showError(QStringLiteral("Banco de dados do GOLM não encontrado! Verifique o caminho do arquivo e se ele existe!"));
        return;
    }
    lblAguarde->show();
    lblConectando->show();
    lblConectando->repaint();
    conexao_ = e->conexao();
    accept();
}

void TFrMultEmp::configurar()
{
    pageControl->setTabVisible(pageControl->indexOf(tsConfigurar), true);
    pageControl->setCurrentWidget(tsConfigurar);
    pageControl->setTabVisible(pageControl->indexOf(tsConexao), false);
    if (!edtSenha->isHidden()) {
        edtSenha->clear();
        edtSenha->setFocus();
    } else {
        btnAltera->setFocus();
    }
}

void TFrMultEmp::desbloquear()
{
    try {
        if (!codigoAcesso().matches(edtSenha->text().trimmed())) return;
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
        return;
    }
    pnlEmpresa->setEnabled(true);
    lblSenha->hide();
    edtSenha->hide();
    habilitar(botoesLista(), true);
    btnAltera->setFocus();
}

std::vector<QPushButton *> TFrMultEmp::botoesLista() const { return {btnIncluir, btnAltera, btnExcluir, btnVoltar}; }

std::vector<QPushButton *> TFrMultEmp::botoesEdicao() const { return {btnOk, btnCancelarEdicao}; }

void TFrMultEmp::estadoLista()
{
    habilitar(botoesLista(), true);
    habilitar(botoesEdicao(), false);
}

void TFrMultEmp::estadoEdicao()
{
    pnlEmpresa->setEnabled(true);
    habilitar(botoesLista(), false);
    habilitar(botoesEdicao(), true);
}

void TFrMultEmp::incluir()
{
    estadoEdicao();
    modo_ = Modo::Incluir;
    for (QLineEdit *f : {edtRazaoSocial, edtIp, edtCaminhoGolm, edtIpNfce, edtCaminhoNfce}) f->clear();
    edtRazaoSocial->setFocus();
}

void TFrMultEmp::altera()
{
    const Empresa *e = selecionada();
    if (!e) return;
    estadoEdicao();
    modo_ = Modo::Alterar;
    idAlterado_ = e->id;
    edtRazaoSocial->setText(e->razao);
    edtIp->setText(e->golm_ip);
    edtCaminhoGolm->setText(e->golm_db);
    edtIpNfce->setText(e->frente_ip);
    edtCaminhoNfce->setText(e->frente_db);
    edtRazaoSocial->setFocus();
}

void TFrMultEmp::confirmar()
{
    Empresa e;
    e.id = idAlterado_;
    e.razao = edtRazaoSocial->text();
    e.fantasia = e.razao;
    e.golm_ip = edtIp->text();
    e.golm_db = edtCaminhoGolm->text();
    e.frente_ip = edtIpNfce->text();
    e.frente_db = edtCaminhoNfce->text();
    try {
        if (modo_ == Modo::Incluir) {
            db_->incluir(e);
        } else if (modo_ == Modo::Alterar) {
            db_->alterar(e);
        }
    } catch (const MultiEmpError &error) {
        showError(QStringLiteral("Não foi possível gravar a empresa, VERIFIQUE!\n\n") + error.message());
        return;
    }
    modo_ = Modo::Nenhum;
    pnlEmpresa->setEnabled(false);
    estadoLista();
    recarregar();
    mostrarConexao();
}

void TFrMultEmp::cancelarEdicao()
{
    modo_ = Modo::Nenhum;
    pnlEmpresa->setEnabled(false);
    estadoLista();
    mostrarConexao();
}

void TFrMultEmp::excluir()
{
    const Empresa *e = selecionada();
    if (!e) return;
    if (dialogs::messageDlg(QStringLiteral("Confirma a exclusão?"), dialogs::DlgType::Information,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes) {
        return;
    }
    try {
        db_->excluir(e->id);
    } catch (const MultiEmpError &error) {
        showError(QStringLiteral("Não foi possível excluir a empresa, VERIFIQUE!\n\n") + error.message());
        return;
    }
    recarregar();
    mostrarConexao();
}

void TFrMultEmp::localizarGolm()
{
    const QString file =
        locator_(this, QStringLiteral("Localize o banco de dados do GOLM"), paths::besideProgram(QStringLiteral("dados")));
    if (file.isEmpty()) return;
    edtCaminhoGolm->setText(file);
    if (edtIp->text().isEmpty()) edtIp->setText(kLocalHost);
}

void TFrMultEmp::mostrarConexao()
{
    pageControl->setTabVisible(pageControl->indexOf(tsConexao), true);
    pageControl->setCurrentWidget(tsConexao);
    pageControl->setTabVisible(pageControl->indexOf(tsConfigurar), false);
    gridEmpresas->setFocus();
}

void TFrMultEmp::reject()
{
    if (pageControl->currentWidget() == tsConexao) QDialog::reject();
}

bool TFrMultEmp::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui::isEnter(event)) return QDialog::eventFilter(watched, event);
    if (pageControl->currentWidget() == tsConexao) {
        conectar();
        return true;
    }
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && (field == edtSenha || pnlEmpresa->isAncestorOf(field))) {
        desbloquear();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> EscolherEmpresa(QWidget *parent)
{
    TFrMultEmp form(parent);
    if (!form.carregar() || form.exec() != QDialog::Accepted) return std::nullopt;
    return form.conexao();
}

}  // namespace shared
