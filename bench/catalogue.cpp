#include "bench/catalogue.h"

#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDate>

namespace bench {

namespace {

// Every tenth product is on promotion (some with a quantity limit, some
// with a window that has ended), every seventh has a wholesale price.
void fillCatalogue(fb::Database &db)
{
    const QDate today = QDate::currentDate();
    fb::Transaction tx(db);
    fb::Statement insert(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODIGOBARRA, GRUPO, PVENDA, "
                                            "DESCMAXPERMITIDO, PRECOPROMOCAO_DAV, DATAPROMO_INI_DAV, DATAPROMOCAO_DAV, "
                                            "QTDE_PROMO, P_NF, PCUSTO, CUSTOCONTAB, EST1, PRODUTO_PESADO_BAL) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int code = 1; code <= kCatalogueProducts; ++code) {
        const text::Currency pvenda = text::Currency::fromScaled(100 + code % 9000, 2);
        const bool promotion = code % 10 == 0;
        const bool ended = code % 30 == 0;
        insert.execute(
            tx,
            {int64_t{code}, QStringLiteral("PRODUTO %1").arg(code), QStringLiteral("%1").arg(7890000000000LL + code),
             int64_t{code % 40}, pvenda, text::Currency::fromUnits(code % 15),
             promotion ? fb::Value(text::Currency::fromScaled(90 + code % 8000, 2)) : fb::Value(),
             promotion ? fb::Value(today.addDays(ended ? -20 : -2)) : fb::Value(),
             promotion ? fb::Value(today.addDays(ended ? -5 : 10)) : fb::Value(),
             code % 20 == 0 ? fb::Value(text::Currency::fromUnits(5)) : fb::Value(),
             code % 7 == 0 ? fb::Value(text::Currency::fromScaled(95 + code % 8500, 2)) : fb::Value(),
             text::Currency::fromScaled(60 + code % 6000, 2), text::Currency::fromScaled(65 + code % 6000, 2),
             text::Currency::fromUnits(code % 300), code % 25 == 0 ? "SIM" : "NAO"});
    }
    fb::Statement aux(
        tx, QStringLiteral("INSERT INTO TABELA_PVAUX (CODIGO_AUXILIAR, COD_PROD, PREC_VENDA) VALUES (?, ?, ?)"));
    for (int i = 1; i <= kCatalogueAuxiliaryCodes; ++i)
        aux.execute(tx, {QStringLiteral("AUX%1").arg(i), int64_t{i * 9}, text::Currency::fromScaled(500 + i, 2)});
    fb::execute(
        tx, QStringLiteral(
                "INSERT INTO EMPRESA (CODIGO, DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO) VALUES (1, 'SIM', 'PCUSTO')"));
    for (const auto &[sigla, status] :
         {std::pair{"HABIL_TABELA_PRECO", "SIM"}, std::pair{"CALC_PVISTA_DEC", "SIM"}, std::pair{"PV_PROMO_QTDE", ""}})
        fb::execute(tx, QStringLiteral("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES (?, ?)"), {sigla, status});
    tx.commit();
}

}  // namespace

const BenchDatabase &catalogue(Target target)
{
    return suiteDatabase<fillCatalogue>(target);
}

}  // namespace bench
