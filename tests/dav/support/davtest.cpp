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

text::Currency money(const char *plain)
{
    return text::Currency::parse(plain).value();
}

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

DavTest::DavTest(std::optional<QDateTime> now) : db_(database.attach())
{
    if (now) clock_.emplace(*now);
    dav::resetState();
    dm.attach(database.params());
}

DavTest::~DavTest()
{
    dav::resetState();
    dav::clearEndRequest();
}

void DavTest::exec(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db_);
    fb::execute(tx, sql, params);
    tx.commit();
}

std::optional<fb::Row> DavTest::row(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db_);
    auto result = fb::queryOne(tx, sql, params);
    tx.commit();
    return result;
}

std::vector<fb::Row> DavTest::rows(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db_);
    auto result = fb::queryAll(tx, sql, params);
    tx.commit();
    return result;
}

int64_t DavTest::count(const QString &table)
{
    return row(QStringLiteral("SELECT COUNT(*) FROM ") + table)->value(0).asInt64();
}

int64_t DavTest::generator(const QString &name)
{
    return row(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(name))->value(0).asInt64();
}

void DavTest::setGenerator(const QString &name, int64_t value)
{
    exec(QStringLiteral("SET GENERATOR %1 TO %2").arg(name).arg(value));
}

std::optional<fb::Row> DavTest::auxRow(const QString &titulo)
{
    return row(QStringLiteral("SELECT NREG, DESCRICAO, VAL_RETORNO, STATUS, SEQUENCIA FROM TAB_AUXILIAR "
                              "WHERE TITULO = ?"),
               {titulo});
}

void DavTest::setSwitch(const QString &sigla, const QString &status)
{
    exec(QStringLiteral("UPDATE OR INSERT INTO CONFTELA (SIGLA, STATUS) VALUES (?, ?) MATCHING (SIGLA)"),
         {sigla, status});
}

void DavTest::setCompany(std::initializer_list<CompanyColumn> columns)
{
    QStringList names{QStringLiteral("CODIGO")};
    QStringList marks{QStringLiteral("1")};
    std::vector<fb::Value> values;
    for (const CompanyColumn &c : columns) {
        names << c.column;
        marks << QStringLiteral("?");
        values.push_back(c.value);
    }
    exec(QStringLiteral("UPDATE OR INSERT INTO EMPRESA (%1) VALUES (%2) MATCHING (CODIGO)")
             .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
         values);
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

QString DavTest::conf(const QString &section, const QString &key) const
{
    return ini::IniFile(paths::confIni()).readString(section, key);
}

void DavTest::setConf(const QString &section, const QString &key, const QString &value)
{
    ini::IniFile(paths::confIni()).writeString(section, key, value);
}

QString DavTest::controle(const QString &section, const QString &key) const
{
    return ini::IniFile(dav::controleIni()).readString(section, key);
}

void DavTest::setControle(const QString &section, const QString &key, const QString &value)
{
    ini::IniFile(dav::controleIni()).writeString(section, key, value);
}
