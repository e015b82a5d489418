#pragma once
// The product panel of the upload page: one product of the suite and its
// stock in stores 1 to 3, as the panel's edits show them.

#include <QString>

namespace vitrine {

class TDMLocal;

struct ProdutoEnvia {
    QString codigo;  // as given
    QString nome;
    QString grupo;
    QString descricaoEcommerce;
    QString caminhoImagem;
    QString pVenda;           // PVENDA as text
    bool pVendaZerado = true; // no sale price (0 or none): the price shows on red
    QString pVendaEcommerce;  // PVENDA_ECOMMECE as "###0.00"
    QString pesoBruto;
    QString comprimento;
    QString largura;
    QString altura;
    QString estoqueLoja1;
    QString estoqueLoja2;
    QString estoqueLoja3;
};

// The product `codigo` (a whole number, else text::ConversionError) and its
// LOJA_ESTOQUE rows; a code without product gives the code alone. Needs the
// suite connection; failures throw.
ProdutoEnvia lerProdutoEnvia(TDMLocal &dm, const QString &codigo);

// The picture's path in PRODUTO.IMG_ECOMMERCE of product `codigo`.
void salvarImagemProduto(TDMLocal &dm, const QString &codigo, const QString &caminho);

// The stock of product `codigo` in store 1 set to `estoque` (an amount as
// typed, else text::ConversionError): its LOJA_ESTOQUE row updated, or
// inserted with NLIGACAO_NF 1; the other stores' rows stay. The stock as
// the panel shows it.
QString salvarEstoqueLoja1(TDMLocal &dm, const QString &codigo, const QString &estoque);

}  // namespace vitrine
