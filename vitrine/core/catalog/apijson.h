#pragma once
// The bodies of the shop web API: JSON arrays of category and product
// objects, compact, UTF-8, members in the order the shop reads them and
// every value a JSON string. Texts are cleaned of the characters the shop
// never took; what is left is escaped as JSON requires.

#include "platform/text/currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vitrine {

// A name as the shop takes it: double quotes and "*" removed, backslashes
// as "-", trimmed.
QString limparNome(const QString &texto);
// A description (DESC_COMPLEM): quotes and "*" removed, backslashes as "-",
// each line break (CR LF, CR or LF) as "&lt;/p&gt;", trimmed.
QString limparDescricao(const QString &texto);

// A group or subgroup as the categories call sends it.
struct CategoriaApi {
    QString codigo;
    QString descricao;
    QString enviaEcommerce;
};
// {"category_id", "name", "sort_order", "date_modified", "date_added", "status"}
QByteArray categoriaJson(const CategoriaApi &categoria, const QDateTime &agora);

// A product as the products call sends it: PRODUTO's columns, a null
// number as none.
struct ProdutoApi {
    QString codigo;
    QString descricao;
    QString descComplem;
    QString imgEcommerce;
    std::optional<text::Currency> est1;
    QString grupo;
    QString subgrupo;
    std::optional<text::Currency> pvenda;
    std::optional<text::Currency> precoPromocao;  // PRECOPROMOCAO_DAV
    QString desativa;
    QString enviaEcommerce;

    // Goes to the shop as active (status "1"): switched on and not deactivated.
    bool ativo() const;
};
struct OpcoesProdutoJson {
    bool enviarImagem = true;  // CheckBox4 "Enviar imagem(ns)"
    bool subgrupos = true;     // CheckBox5: the subgroup as manufacturer_id, else the group
};
QByteArray produtoJson(const ProdutoApi &produto, const OpcoesProdutoJson &opcoes, const QDateTime &agora);

// "[" + the objects joined by "," + "]".
QByteArray arrayJson(const QList<QByteArray> &objetos);

}  // namespace vitrine
