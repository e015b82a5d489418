#pragma once
// The objects of the export's bodies: a customer (to the salesman's list on
// the REST server), a product and a product's price (to the company's
// catalogue), each with its members in the server's order, and the rows of
// the suite database they come from.

#include "platform/fb/row.h"
#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace caravela {

// The CLIENTES columns the export sends, as a select list of the table
// aliased "c".
inline const QString kColunasCliente = QStringLiteral(
    "c.CODIGO, c.NOME, c.APELIDO, c.CPF, c.RG, c.EMAIL, c.ENDERECO, c.BAIRRO, c.CIDADE, c.CEP, c.ESTADO, "
    "c.NUM_END, c.TELEFONE, c.CELULAR, c.DESATIVAR, c.NOMECONTATO, c.OBS");
struct ClienteExportado {
    QString codigo, nome, apelido, cpf, rg, email, endereco, bairro, cidade, cep, estado, numEnd, telefone,
        celular, desativar, nomeContato, obs;
};
ClienteExportado clienteDe(const fb::Row &row);

// The PRODUTO columns of the product object, as a select list.
inline const QString kColunasProduto =
    QStringLiteral("CODIGO, DESCRICAO, REF, EST1, CODIGOBARRA, FABRICANTE, LOCAL, DESATIVA");
struct ProdutoExportado {
    QString codigo, descricao, ref;
    std::optional<text::Currency> est1;  // null: no stock recorded
    QString codigoBarra, fabricante, local, desativa;
};
ProdutoExportado produtoDe(const fb::Row &row);

// The PRODUTO columns of the price object; a null amount is 0.
struct PrecoExportado {
    QString codigo;
    text::Currency pvenda, descForcaVenda;
};
PrecoExportado precoDe(const fb::Row &row);

// The domains of the e-mail addresses made up for customers the server
// requires one of: Conf.ini [Caravela] DominioEmailEmpresarial (for
// email_empresarial) and DominioEmailCliente (for email); by default
// domains that can never be delivered to.
struct DominiosEmail {
    QString empresarial;
    QString cliente;
};
DominiosEmail lerDominiosEmail();

// `valor`, or `padrao` when it is empty after trimming.
QString ouPadrao(const QString &valor, const QString &padrao);
// The stock as the server reads it: the shortest decimal text with a
// point (12.5), "0.00" for a product without one.
QString estoqueTexto(const std::optional<text::Currency> &est1);
// An amount as the server reads it: "###0.00" with a point (12.50).
QString valorTexto(text::Currency valor);

// The members in which the customer objects of the export and of the
// "Dev" tab differ.
struct MembrosProprios {
    QString nomeFantasia;
    QString razaoSocial;
    std::optional<QString> emailEmpresarial;  // none: no such member
    QString endereco;
    QString contador;
    bool ativo = true;
};
// The customer object with `proprios`: every value a string but `ativo`,
// a JSON literal.
QString objetoCliente(const ClienteExportado &c, const DominiosEmail &dominios, const MembrosProprios &proprios);
// The export's customer object.
QString objetoCliente(const ClienteExportado &c, const DominiosEmail &dominios);
// The product object, every value a string.
QString objetoProduto(const ProdutoExportado &p);
// The price object: the code a string, the price type and the amounts
// numbers. `idTipoPv` must be a whole number.
QString objetoPreco(const PrecoExportado &p, const QString &idTipoPv);

}  // namespace caravela
