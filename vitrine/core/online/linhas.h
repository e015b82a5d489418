#pragma once
// The rows the catalogue exchange writes: a suite product as the online
// system's `produtos` row, and an online product with one of its stock rows
// as the suite's PRODUTO row. Plain values in, columns and values out, in
// the order the statements name them.

#include "platform/fb/value.h"
#include "platform/text/currency.h"
#include "shared/core/db/rows.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vitrine {

// What the export reads of a suite PRODUTO row (NULL read as "" or 0).
struct ProdutoSuite {
    int64_t CODIGO = 0;
    QString CODIGOBARRA;
    QString DESCRICAO;
    int64_t GRUPO = 0;
    QString SITTRIBUTARIA;
    text::Currency PVENDA;
    QString NBM;
    QString CEST;
    QString CFOP_DENTROUF;
    QString CFOP_FORAUF;
};

using ColunasOnline = std::vector<std::pair<QString, QVariant>>;

// The name as the online system takes it: every "/" a "-", every "(" and ")" a blank.
QString nomeOnline(const QString &descricao);

// The `produtos` row of `produto`, `id` first, with `hoje` as both dates.
ColunasOnline linhaProdutoOnline(const ProdutoSuite &produto, const QDate &hoje);

// What the product import reads of an online product joined with one of
// its stock rows; a NULL column stays absent.
struct ProdutoOnline {
    int64_t id = 0;
    QString NOME;
    std::optional<QString> CST_CSOSN;
    std::optional<QString> CEST;
    std::optional<QString> NCM;
    std::optional<QString> CFOP_SAIDA_ESTADUAL;
    std::optional<QString> CFOP_SAIDA_INTER_ESTADUAL;
    text::Currency quantidade;
};

using ColunasSuite = std::vector<shared::Column>;

// The suite PRODUTO row of `produto`; what the online system does not give is NULL.
ColunasSuite linhaProdutoSuite(const ProdutoOnline &produto);

}  // namespace vitrine
