#include "tests/dav/support/pricing_fixture.h"

#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"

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

DavPricingTest::DavPricingTest() : clock_(QDateTime(QDate(2026, 3, 5), QTime(10, 0)))
{
    dav::resetState();
    dm_.attach(file().params());
}

DavPricingTest::~DavPricingTest()
{
    dav::resetState();
}

void DavPricingTest::run(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db());
    fb::execute(tx, sql, params);
    tx.commit();
}

void DavPricingTest::setSwitch(const QString &sigla, const QString &status)
{
    run(QStringLiteral("UPDATE OR INSERT INTO CONFTELA (SIGLA, STATUS) VALUES (?, ?) MATCHING (SIGLA)"),
        {sigla, status});
}

void DavPricingTest::insertProduct(const ProductRow &p)
{
    run(QStringLiteral(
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
