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
};

// The item columns only the thermal receipts and the order ticket print:
// MOVPROD's own and those of the item's PRODUTO row (empty for a product
// deleted since the sale).
struct DavItemReceipt {
    QString nserieProd;  // serial number sold
    QString condPgto;    // the item's operation word; "DEVOLUÇÃO" on a return
    QString nomeCli;     // the customer name the order pad wrote
    QString referencia;
    QString tamanho;
    text::Currency pvenda;  // the list price, against which an offer is told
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
    DavItemReceipt receipt{};  // thermal receipts and order ticket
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
    QString descricaoCondicao{};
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
    QString davObsRodape{};  // thermal receipt: the footer text
};

// FUNCION: the seller of the DAV (MOV.CODFUNC), as the thermal receipt names him.
struct DavEmployee {
    QString nome;
    QString venApelido;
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
};

struct LoadedDav {
    DavMov mov;
    std::vector<DavItem> itens;
    std::vector<DavPayment> formasPagto;
    std::vector<DavInstalment> parcelas;
    DavCompany empresa;                  // empty when EMPRESA has no row
    std::optional<DavCustomer> cliente;  // nullopt when MOV.CODC names no customer
    DavEmployee funcionario;             // thermal receipt; empty when MOV.CODFUNC names nobody
};

// The DAV whose MOV.NUMERO is `numero`; nullopt when there is none. Throws
// on a database failure.
std::optional<LoadedDav> loadDav(TDM_NEW &dm, int numero);

}  // namespace dav
