#include "vitrine/core/catalog/produtoenvia.h"

#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "vitrine/core/datamodule/local.h"

namespace vitrine {

namespace {

// A column as the panel shows it: amounts with a decimal comma and no
// trailing zeros, nothing for a null.
QString textoDe(const fb::Value &value)
{
    if (const auto *amount = std::get_if<text::Currency>(&value)) return text::CurrToStr(*amount);
    return value.asString();
}

}  // namespace

ProdutoEnvia lerProdutoEnvia(TDMLocal &dm, const QString &codigo)
{
    const int64_t cod = text::StrToInt(codigo);
    ProdutoEnvia panel;
    panel.codigo = codigo;
    dm.inSuite(TransBusca(), [&](fb::Transaction &tx) {
        const auto produto = fb::queryOne(
            tx,
            QStringLiteral("select CODIGO, DESCRICAO, GRUPO, PVENDA,PVENDA_ECOMMECE, DESCR_ECOMMERCE, IMG_ECOMMERCE, "
                           "COMPRIMENTO, LARGURA, ALTURA,PESOBRUTO from PRODUTO where CODIGO = ?"),
            {cod});
        if (produto) {
            panel.nome = produto->value("DESCRICAO").asString();
            panel.grupo = textoDe(produto->value("GRUPO"));
            panel.descricaoEcommerce = produto->value("DESCR_ECOMMERCE").asString();
            panel.caminhoImagem = produto->value("IMG_ECOMMERCE").asString();
            panel.pVenda = textoDe(produto->value("PVENDA"));
            panel.pVendaZerado = produto->value("PVENDA").asCurrency().isZero();
            panel.pVendaEcommerce =
                text::FormatFloat(text::kPlainDecimalPattern, produto->value("PVENDA_ECOMMECE").asCurrency());
            panel.pesoBruto = textoDe(produto->value("PESOBRUTO"));
            panel.comprimento = textoDe(produto->value("COMPRIMENTO"));
            panel.largura = textoDe(produto->value("LARGURA"));
            panel.altura = textoDe(produto->value("ALTURA"));
        }
        const auto estoques = fb::queryAll(
            tx, QStringLiteral("select codloja, codprod, estoque from LOJA_ESTOQUE where codprod  = ? order by codloja "),
            {cod});
        for (const fb::Row &row : estoques) {
            const QString estoque = textoDe(row.value("ESTOQUE"));
            switch (row.value("CODLOJA").asInt64()) {
            case 1: panel.estoqueLoja1 = estoque; break;
            case 2: panel.estoqueLoja2 = estoque; break;
            case 3: panel.estoqueLoja3 = estoque; break;
            default: break;
            }
        }
    });
    return panel;
}

void salvarImagemProduto(TDMLocal &dm, const QString &codigo, const QString &caminho)
{
    const int64_t cod = text::StrToInt(codigo);
    dm.inSuite(autoCommit(), [&](fb::Transaction &tx) {
        fb::execute(tx, QStringLiteral("UPDATE PRODUTO SET IMG_ECOMMERCE = ? WHERE CODIGO = ?"), {caminho, cod});
    });
}

QString salvarEstoqueLoja1(TDMLocal &dm, const QString &codigo, const QString &estoque)
{
    const int64_t cod = text::StrToInt(codigo);
    const text::Currency valor = text::parseNumber(estoque);
    dm.inSuite(autoCommit(), [&](fb::Transaction &tx) {
        const uint64_t alteradas = fb::executeCount(
            tx, QStringLiteral("UPDATE LOJA_ESTOQUE SET ESTOQUE = ? WHERE CODLOJA = 1 AND CODPROD = ?"), {valor, cod});
        if (alteradas == 0)
            fb::execute(tx,
                        QStringLiteral("INSERT INTO LOJA_ESTOQUE (ESTOQUE, CODPROD, CODLOJA, NLIGACAO_NF) "
                                       "VALUES (?, ?, 1, 1)"),
                        {valor, cod});
    });
    return text::CurrToStr(valor);
}

}  // namespace vitrine
