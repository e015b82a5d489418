#include "tests/dav/support/davtest.h"

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

namespace {

fb::Value nullable(const std::optional<QDate> &date)
{
    return date ? fb::Value(*date) : fb::Value();
}

}  // namespace

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

DavTest::DavTest(std::optional<QDateTime> now) : SuiteDbTest(now)
{
    dav::resetState();
    dm.attach(database.params());
}

DavTest::~DavTest()
{
    dav::resetState();
    dav::clearEndRequest();
}

void DavTest::addUser(int codigo, const QString &usuario, const QString &senha, const QString &cargo,
                      const QString &hbPcDav)
{
    exec(QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME, CARGO) VALUES (?, ?, ?)"),
         {int64_t{codigo}, usuario, cargo});
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, NOMEFUNC, HB_PC_DAV) VALUES (?, ?, ?, ?, ?)"),
         {int64_t{codigo}, usuario, senha, usuario, hbPcDav});
}

void DavTest::insertProduct(const ProductRow &p)
{
    exec(QStringLiteral(
             "INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODIGOBARRA, GRUPO, PVENDA, DESCMAXPERMITIDO, "
             "PRECOPROMOCAO_DAV, DATAPROMO_INI_DAV, DATAPROMOCAO_DAV, QTDE_PROMO, P_NF, PCUSTO, CUSTOMEDIO, "
             "CUSTOCONTAB, EST1, PRODUTO_PESADO_BAL, DESCONTO, IPI, SUBSTITUICAO, FRETE, DIF_ICMS, CUSTOFIXO, "
             "IMPOSTOOUTROS, FINANCEIRO, MARGEM) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {int64_t{p.codigo},
          p.descricao,
          p.codigoBarra.isEmpty() ? fb::Value() : fb::Value(p.codigoBarra),
          int64_t{p.grupo},
          p.pvenda,
          p.descMax,
          p.promocao,
          nullable(p.promoIni),
          nullable(p.promoFim),
          p.qtdePromo ? fb::Value(*p.qtdePromo) : fb::Value(),
          p.pnf,
          p.pcusto,
          p.custoMedio,
          p.custoContab,
          p.est1,
          p.pesado,
          p.desconto,
          p.ipi,
          p.substituicao,
          p.frete,
          p.difIcms,
          p.custoFixo,
          p.impostoOutros,
          p.financeiro,
          p.margem});
}

QString DavTest::controle(const QString &section, const QString &key) const
{
    return ini::IniFile(dav::controleIni()).readString(section, key);
}

void DavTest::setControle(const QString &section, const QString &key, const QString &value)
{
    ini::IniFile(dav::controleIni()).writeString(section, key, value);
}
