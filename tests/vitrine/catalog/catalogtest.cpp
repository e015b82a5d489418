#include "tests/vitrine/catalog/catalogtest.h"

#include <QSqlRecord>

QStringList linhas(const MariaDbDatabase &shop, const QString &sql)
{
    QStringList out;
    for (const QSqlRecord &r : shop.rows(sql)) {
        QStringList campos;
        for (int i = 0; i < r.count(); ++i) campos << r.value(i).toString();
        out << campos.join(u'|');
    }
    return out;
}

void CatalogTest::grupo(int codigo, const QString &descricao, const QString &envia)
{
    exec("INSERT INTO GRUPO (CODIGO, DESCRICAO, ENVIA_ECOMMERCE) VALUES (?, ?, ?)", {int64_t{codigo}, descricao, envia});
}

void CatalogTest::subgrupo(int codigo, const QString &descricao, std::optional<int> grupo, const QString &envia)
{
    exec("INSERT INTO SUBGRUPO (CODIGO, DESCRICAO, CODIGO_GRUPO, ENVIA_ECOMMERCE) VALUES (?, ?, ?, ?)",
         {int64_t{codigo}, descricao, grupo ? fb::Value(int64_t{*grupo}) : fb::Value(), envia});
}

void CatalogTest::produto(const ProdutoTeste &p)
{
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, GRUPO, PVENDA, PVENDA_ECOMMECE, EST1, IMG_ECOMMERCE, DESC_COMPLEM, "
         "DESCR_ECOMMERCE, DESATIVA, ENVIA_ECOMMERCE, SUBGRUPO, PRECOPROMOCAO_DAV, DATAATUALIZACAO, PESOBRUTO, "
         "COMPRIMENTO, LARGURA, ALTURA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1.25, 30, 20, 10)",
         {int64_t{p.codigo}, p.descricao, int64_t{p.grupo}, money(p.pvenda), money(p.pvendaEcommerce), money(p.est1),
          p.imgEcommerce, p.descComplem, QStringLiteral("Descrição de ") + p.descricao, p.desativa, p.enviaEcommerce,
          p.subgrupo ? fb::Value(int64_t{*p.subgrupo}) : fb::Value(),
          p.precoPromocao ? fb::Value(money(*p.precoPromocao)) : fb::Value(), p.dataAtualizacao});
}

void CatalogTest::estoque(int loja, int produto, const char *quantidade)
{
    exec("INSERT INTO LOJA_ESTOQUE (CODLOJA, CODPROD, ESTOQUE, NLIGACAO_NF) VALUES (?, ?, ?, 1)",
         {int64_t{loja}, int64_t{produto}, money(quantidade)});
}
