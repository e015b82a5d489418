#pragma once
// What the settlement's prints show, gathered before a line is composed: the
// company, the customer, the settlement's row and its settled receivables as
// the writes left them, and the amounts of the settlement form's tab. The
// layouts take these values only, so that each can be printed from values a
// test writes by hand; the readers below fill them from the database and the
// Settlement the form handed to the writes.

#include "acerto/core/settlement/settlement.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <vector>

namespace acerto {

class TDM;

// The company row, as much of it as the prints show.
struct EmpresaRecibo {
    QString nome;
    QString nomeFantasia;
    QString cpfCgc;
    QString endereco;
    QString endNumero;
    QString bairro;
    QString cidade;
    QString estado;
    QString telefone1;
    QString davObsRodape;  // the footer text
};

// The CLIENTES row of the main window's customer; empty fields when it has none.
struct ClienteRecibo {
    QString codigo;
    QString nome;
    QString cpf;
    QString endereco;
};

// One settled receivable (NOTAS_PG), in the order they were settled (CONTLANC).
struct NotaRecibo {
    QString nnota;
    QString datavenc;  // dd/mm/yyyy; empty when the row holds no date
    text::Currency valor;
};

// The amounts paid by kind (CONTREC_QUIT.DINHEIRO, CARTAO, CHEQUE, BOLETO).
struct PagamentosRecibo {
    text::Currency dinheiro;
    text::Currency cartao;
    text::Currency cheque;
    text::Currency boleto;
};

// A full settlement (Q) or a part payment (D), as its receipt shows it.
struct ReciboAcerto {
    EmpresaRecibo empresa;
    ClienteRecibo cliente;
    QDate hoje;
    QString codFunc;  // the tab's employee code and name
    QString nomeFunc;
    PagamentosRecibo pagamentos;
    QString obs;  // CONTREC_QUIT.OBS
    std::vector<NotaRecibo> notas;

    // The tab's amounts. Q: total, discount, surcharge, received. D: the
    // total the rest was taken from (with interest when "Restante c/ Juros"
    // is "SIM"), received, the rest and its due date.
    text::Currency totalNotas;
    text::Currency desconto;
    text::Currency acrescimo;
    text::Currency recebido;
    text::Currency restante;
    QDate dataRestante;
};

// A refinancing (F), as its negotiation receipt shows it.
struct ReciboNegociacao {
    EmpresaRecibo empresa;
    ClienteRecibo cliente;
    QDate hoje;
    QString codFunc;  // CONSPW.CODFUNC and NOMEFUNC of tab F's employee
    QString nomeFunc;
    QString nParcelas;          // as typed
    text::Currency divida;      // the debt refinanced
    text::Currency reajustado;  // the readjusted value
    std::vector<ParcelaAcerto> parcelas;
};

EmpresaRecibo lerEmpresaRecibo(TDM &dm);
// The row of `codigo` (an integer code); text::ConversionError when it is none.
ClienteRecibo lerClienteRecibo(TDM &dm, const QString &codigo);

// The receipt of settlement `numero`, just written from `acerto` (Q or D).
ReciboAcerto lerReciboAcerto(TDM &dm, const Settlement &acerto, int numero);
// The negotiation receipt of the refinancing `acerto`.
ReciboNegociacao lerReciboNegociacao(TDM &dm, const Settlement &acerto);

}  // namespace acerto
