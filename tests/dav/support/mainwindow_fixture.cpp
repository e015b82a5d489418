#include "tests/dav/support/mainwindow_fixture.h"

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

const QString kCnpj = QStringLiteral("11222333000181");
const QString kNomeFantasia = QStringLiteral("EMPÓRIO DO TESTE");
const QDate kHoje(2025, 3, 13);

MainWindowTest::MainWindowTest()
{
    dav::resetState();
    dm.attach(database.params());
    exec(QStringLiteral("INSERT INTO EMPRESA (CODIGO, NOMEFANTASIA, CPF_CGC, DAV_MODELO_VISUAL, LAYOUT_DAV, "
                        "DIGITARSENHAFUNCTVENDA) VALUES (1, ?, ?, 'PEDIDO', 'NAVEG. ITENS', 'SIM')"),
         {kNomeFantasia, kCnpj});
    exec(QStringLiteral("INSERT INTO PWSUPER (LIBERACLIENTEBLOQ, SEN_SO_BLOQCLI, SENHA_LUCRATIV_DAV) "
                        "VALUES ('GERENTE', 'GERENTE', 'CUSTO')"));
    previousCashDialog_ = dav::supriSangDialog();
    dav::supriSangDialog() = [this](QWidget *) { cashDialogCalls.push_back({dav::vTipoSupriSang, dav::vCodFunc}); };
}

MainWindowTest::~MainWindowTest()
{
    window.reset();
    dav::supriSangDialog() = previousCashDialog_;
    dav::resetState();
    dav::clearEndRequest();
}

void MainWindowTest::exec(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Database db = database.attach();
    fb::Transaction tx(db);
    fb::execute(tx, sql, params);
    tx.commit();
}

std::optional<fb::Row> MainWindowTest::row(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Database db = database.attach();
    fb::Transaction tx(db);
    auto result = fb::queryOne(tx, sql, params);
    tx.commit();
    return result;
}

void MainWindowTest::setSwitch(const QString &sigla, const QString &status)
{
    exec(QStringLiteral("UPDATE OR INSERT INTO CONFTELA (SIGLA, STATUS) VALUES (?, ?) MATCHING (SIGLA)"),
         {sigla, status});
}

void MainWindowTest::setCompany(const QString &column, const fb::Value &value)
{
    exec(QStringLiteral("UPDATE EMPRESA SET %1 = ?").arg(column), {value});
}

void MainWindowTest::addUser(int codigo, const QString &usuario, const QString &senha, const QString &cargo,
                             const QString &hbPcDav)
{
    exec(QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME, CARGO) VALUES (?, ?, ?)"),
         {int64_t{codigo}, usuario, cargo});
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, NOMEFUNC, HB_PC_DAV) VALUES (?, ?, ?, ?, ?)"),
         {int64_t{codigo}, usuario, senha, usuario, hbPcDav});
}

QString MainWindowTest::controle(const QString &section, const QString &key) const
{
    return ini::IniFile(dav::controleIni()).readString(section, key);
}

void MainWindowTest::setControle(const QString &section, const QString &key, const QString &value)
{
    ini::IniFile(dav::controleIni()).writeString(section, key, value);
}

dav::TFormPrincipal &MainWindowTest::start()
{
    window = std::make_unique<dav::TFormPrincipal>(dm);
    window->horaServidor = [this](const QString &url) {
        dateTimeRequests << url;
        return dateTimeAnswer;
    };
    window->show();
    return *window;
}

void MainWindowTest::typePassword(const QString &text)
{
    QTest::keyClicks(window->EditSenhaEntrada, text);
    QTest::keyClick(window->EditSenhaEntrada, Qt::Key_Return);
}

void MainWindowTest::reopenPasswordPanel(const QString &acao)
{
    dav::vAcaoSenha = acao;
    window->PageControl->setEnabled(false);
    window->PanelSenha->show();
    window->EditSenhaEntrada->clear();
}
