#include "tests/acerto/support/acertowindow.h"

#include "acerto/core/datamodule/datamodule.h"

#include <QLineEdit>
#include <QTest>

AcertoWindowTest::AcertoWindowTest() : AcertoTest(QDateTime(kHoje, QTime(10, 0)))
{
    setCompany({{QStringLiteral("NOMEFANTASIA"), kNomeFantasia},
                {QStringLiteral("TXDIARIA"), money("0.2")},
                {QStringLiteral("TXREAJUSTARNOTAVENC"), money("6")},
                {QStringLiteral("QTDEDIASBLOQUEIO"), int64_t{30}}});
    previousFactories_ = acerto::dialogFactories();
    acerto::dialogFactories().FormAcerto = [this](acerto::TFormPrincipal &, const std::optional<QString> &atalho) {
        acertos.push_back(atalho);
    };
    acerto::dialogFactories().showModal = [this](QDialog &) { ++visualizacoes; };
}

AcertoWindowTest::~AcertoWindowTest()
{
    window.reset();
    acerto::dialogFactories() = previousFactories_;
}

void AcertoWindowTest::addCliente(int codigo, const QString &nome, const char *limite, std::optional<int> convenio)
{
    exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, LIMITECOMPRA, CODCONVENIO) VALUES (?, ?, ?, ?)"),
         {int64_t{codigo}, nome, money(limite), convenio ? fb::Value(int64_t{*convenio}) : fb::Value()});
}

int AcertoWindowTest::addConta(const Conta &c)
{
    const auto inserted = row(
        QStringLiteral("INSERT INTO CONTREC (CODCLI, NOME, CODFUNC, NNOTA, NTITULO, HISTORICO, DATALANC, DATAVENC, "
                       "PREVBAIXA, VALOR, VALORINICIAL, VALOR_JUROS, JUROS, DESCONTO) "
                       "VALUES (?, 'CLIENTE', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0) RETURNING CONTLANC"),
        {int64_t{c.codcli}, c.nnota, c.titulo, c.historico, c.vencimento.addDays(-30), c.vencimento,
         c.prevbaixa.isEmpty() ? fb::Value() : fb::Value(c.prevbaixa), money(c.valor), money(c.valor),
         money(c.valor)});
    return static_cast<int>(inserted->value(0).asInt64());
}

acerto::TFormPrincipal &AcertoWindowTest::start(std::optional<QString> conexao)
{
    window = std::make_unique<acerto::TFormPrincipal>(dm, conexao.value_or(database.path()));
    window->show();
    window->TimerConexaoTimer();
    return *window;
}

void AcertoWindowTest::buscar(const QString &text)
{
    window->EditCliCod->setText(text);
    key(window->EditCliCod, Qt::Key_Return);
}

void AcertoWindowTest::key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target, key, modifiers);
}

QString AcertoWindowTest::cell(int column, int row) const
{
    return window->StringGridContasCli->cells().cell(column, row);
}
