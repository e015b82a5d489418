#include "tests/dav/support/mainwindow_fixture.h"

#include "dav/core/program/operator.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

MainWindowTest::MainWindowTest() : DavTest(QDateTime(kHoje, QTime(9, 30)))
{
    setCompany({{QStringLiteral("NOMEFANTASIA"), kNomeFantasia},
                {QStringLiteral("CPF_CGC"), kCnpj},
                {QStringLiteral("DAV_MODELO_VISUAL"), QStringLiteral("PEDIDO")},
                {QStringLiteral("LAYOUT_DAV"), QStringLiteral("NAVEG. ITENS")},
                {QStringLiteral("DIGITARSENHAFUNCTVENDA"), QStringLiteral("SIM")}});
    exec(QStringLiteral("INSERT INTO PWSUPER (LIBERACLIENTEBLOQ, SEN_SO_BLOQCLI, SENHA_LUCRATIV_DAV) "
                        "VALUES ('GERENTE', 'GERENTE', 'CUSTO')"));
    previousDialogs_ = dav::dialogFactories();
    dav::dialogFactories().FrSupri_Sang = [this](QWidget *) {
        cashDialogCalls.push_back({dav::vTipoSupriSang, dav::vCodFunc});
    };
}

MainWindowTest::~MainWindowTest()
{
    window.reset();
    dav::dialogFactories() = previousDialogs_;
}

dav::TFormPrincipal &MainWindowTest::start(const std::function<void(dav::TFormPrincipal &)> &beforeShow)
{
    window = std::make_unique<dav::TFormPrincipal>(dm);
    window->horaServidor = [this](const QString &url) {
        dateTimeRequests << url;
        return dateTimeAnswer;
    };
    if (beforeShow) beforeShow(*window);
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
