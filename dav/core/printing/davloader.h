#pragma once
// One saved DAV as the print layouts read it, loaded once by the print
// dialog in one read: its MOV row, its items (MOVPROD by CODLANC), payments
// (FORPGTO by NREG) and instalments (PARCELAS by NREG), the company's row
// and the customer's. A layout that needs a column not held here adds it to
// its struct and to the select list of davloader.cpp; a NULL column reads as
// an empty text, 0 or an invalid date.

#include "dav/core/devices/devicesettings.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// MOV: the DAV's header.
struct DavMov {
    int numero = 0;
    int codC = 0;  // the customer's CLIENTES.CODIGO
    QString nomeCli;
    int codFunc = 0;
    QDate dataMov;
    QTime hora;
    QString status;        // "ABERTO" / "FECHADO"
    QString condPgtp;      // the operation word: "VENDA", "A VISTA", "ORCAMENTO", "DEVOLUÇÃO" ...
    QString acrecDescont;  // "A" surcharge, "D" discount, empty for none
    text::Currency porcDesc;
    text::Currency desconto;
    text::Currency valorVenda;
    text::Currency vrDavLiq;
    text::Currency deuPoConta;  // down payment
    text::Currency vrPago;
    text::Currency vrTroco;
    int qtdePgto = 0;  // number of instalments
    QString entregar;
    QString obs;
    QString obs1;
    // Page layouts (DAV1, CupomIMP): the release login and the days to the
    // first due date (0 when NULL).
    int codFLib = 0;
    int dias = 0;
};

// MOVPROD: one item.
struct DavItem {
    int codLanc = 0;
    int codP = 0;
    QString descricao;
    text::Currency qtdeMov;
    text::Currency valorUnit;
    text::Currency valorTotal;
    text::Currency valDesc;
    text::Currency perDesc;
    // Page layouts (DAV1): the largest discount allowed, in percent.
    text::Currency descMax;
    // Thermal receipts and order ticket.
    QString nserieProd;  // serial number sold
    QString condPgto;    // the item's operation word; "DEVOLUÇÃO" on a return
    QString nomeCli;     // the customer name the order pad wrote
};

// Page layouts: the PRODUTO row of an item (all empty for a product that no
// longer exists).
struct DavProduct {
    text::Currency estMedio;  // stock on hand
    QString ref;
    QString referencia;
    QString tamanho;
    text::Currency pcusto;
    text::Currency custoContab;
    text::Currency pvenda;  // thermal receipt: the list price an offer is told against
};

// FORPGTO: one payment method of the DAV.
struct DavPayment {
    int nreg = 0;
    int idControle = 0;
    QString descricaoControle;  // "Dinheiro", "Prazo", "PIX" ...
    int idCondPgto = 0;
    text::Currency valor;
    QDate data;
    // Thermal receipt: FORM_CODICAO.DESCRICAO of ID_CONDPGTO, empty for a
    // payment without a condition.
    QString descricaoCondicao;
};

// PARCELAS: one instalment.
struct DavInstalment {
    int nreg = 0;
    QDate data;  // due date
    text::Currency valor;
    QString tipoPar;
};

// EMPRESA: the company's settings row.
struct DavCompany {
    QString tipoCupom;              // the coupon type that chooses the layouts
    QString imprimirCupomParcelas;  // "SIM": the instalment coupon follows the narrow coupon
    QString tipoDeImpressora;       // printer kind of the page layouts
    int qtdeLinhaCupomPrincipal = 0;
    int qtdeLinhaCupomParcela = 0;
    CompanyPrinter printer;  // IMP_CONFIG, IMP_MODELO, IMP_PORTA, IMP_MEMO
    QString nome;
    QString nomeFantasia;
    QString cpfCgc;
    QString endereco;
    QString endNumero;
    QString bairro;
    QString cidade;
    QString estado;
    QString cep;
    QString telefone1;
    // Page layouts (DAV1): the estimate's blank form, the discount column and
    // transfers at cost.
    QString tipoCaixa;
    QString impDescDav;
    QString davTransPcusto;
    QString davTransPcustoTipo;
    // Page layouts (RelCupom): the financial index on the amount due.
    QString usarIndiceFinanceiro;
    // Page layouts (simplified and authenticated coupons): the company's
    // header and footer lines.
    std::array<QString, 6> cabecalhoCupom;  // CABECALHOCUPOM1 .. 6
    QString rodapeCupom;
    QString davObsRodape;
};

// CLIENTES: the DAV's customer.
struct DavCustomer {
    int codigo = 0;
    QString nome;
    QString cpf;
    QString telefone;
    QString endereco;
    QString numEnd;
    QString bairro;
    QString cidade;
    QString estado;
    // Page layouts (DAV1, RelCupom).
    QString apelido;
    QString razSocial;
    QString cep;
    std::optional<int> codLocal;  // nullopt when NULL
    QString matricula;
    QString linha;
    QString conjuge;
    QString refResid;
};

// Page layouts: LOCAL, the customer's locality.
struct DavLocality {
    QString localidade;
    QString cidade;
    QString estado;
};

// Page layouts and thermal receipt: the seller (FUNCION and CONSPW of
// MOV.CODFUNC) and the login of the supervisor who released the sale (CONSPW
// of MOV.COD_F_LIB); empty texts for rows that do not exist.
struct DavStaff {
    QString nome;
    QString cargo;
    QString venApelido;
    QString usuario;
    QString usuarioLiberacao;
};

struct LoadedDav {
    DavMov mov;
    std::vector<DavItem> itens;
    std::vector<DavPayment> formasPagto;
    std::vector<DavInstalment> parcelas;
    DavCompany empresa;                  // empty when EMPRESA has no row
    std::optional<DavCustomer> cliente;  // nullopt when MOV.CODC names no customer
    // Page layouts: the look-ups of DAV1 and the coupons.
    std::map<int, DavProduct> produtos;  // by PRODUTO.CODIGO, the items' products
    DavLocality local;                   // empty when the customer's CODLOCAL names none
    DavStaff funcionario;
    // INDICE.INDICE (a percentage) of the DAV's instalment count; nullopt
    // when INDICE has no such row.
    std::optional<text::Currency> indice;

    // The item's product; an empty one when it does not exist.
    const DavProduct &produto(const DavItem &item) const;
    // The customer; an empty one when MOV.CODC names none.
    const DavCustomer &customerOrEmpty() const;
};

// The DAV whose MOV.NUMERO is `numero`; nullopt when there is none. Throws
// on a database failure.
std::optional<LoadedDav> loadDav(TDM_NEW &dm, int numero);

}  // namespace dav
