#pragma once
// One settlement as the settlement form hands it over: everything the writes,
// the cash-desk posting and the receipts read, taken from the form, its tabs,
// the payment split, the cheque instalments and the main window at the moment
// of the confirmation. Amounts are money already read from their fields (dots
// removed, decimal comma); a field left empty is an empty optional where the
// writes must tell it from zero.
//
// `SettlementWrites` is what the confirmation calls to write one: the program
// installs its implementation at start, tests install a scripted one.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace acerto {

// The settlement mode chosen in EditOpcoes.
enum class ModoAcerto : char {
    Quitar = 'Q',       // the marked receivables paid in full
    DeuPorConta = 'D',  // part payment; the rest becomes one new receivable
    Financiar = 'F',    // refinanced into instalments; no money changes hands
};

// A receivable marked in the main window's grid, in grid order.
struct NotaMarcada {
    int contlanc = 0;         // CONTREC.CONTLANC (column 16)
    QString nnota;            // NNOTA (column 5), as shown
    QString codFunc;          // CODFUNC (column 9)
    QDate vencimento;         // DATAVENC (column 7); null when the cell holds no date
    text::Currency valor;     // VALOR (column 10), as shown
    text::Currency valorJuros;// VALOR_JUROS (column 13), as shown
};

// One payment row of the split (six entries of vFormasPagto), in split order.
struct PagamentoAcerto {
    QString idControle;       // CONTROLE.ID of the method
    QString formaPagto;       // method name
    QString valorTexto;       // value as the split holds it ("###0.00")
    text::Currency valor;     // that value
    QString idCondicao;       // FORM_CODICAO.ID, "0" when none
    QString condicao;         // FORM_CODICAO.DESCRICAO, empty when none
    QString conta;            // bank account code (CONTA.CODIGO), empty when none
};

// One row of the cheque-instalment grid, from row 1 on.
struct ChequeAcerto {
    QString numero;                        // as typed; blank: no number
    std::optional<QDate> vencimento;       // none: the date field was left empty
    std::optional<text::Currency> valor;   // none: the value cell is empty
};

// One instalment of a refinancing (rows 1..N of StringGridFinanciar). The
// form accepts only a grid of N readable rows summing to the readjusted value.
struct ParcelaAcerto {
    QDate vencimento;
    QString vencimentoTexto;  // column 0 as shown, "dd/MM/yyyy"
    text::Currency valor;
    QString valorTexto;       // column 1 as shown, "####0.00"
};

struct Settlement {
    ModoAcerto modo = ModoAcerto::Quitar;

    // --- Customer, date, employee --------------------------------------------
    QString codCli;           // EditCliCod
    QString nomeCli;          // EditCliNome, whole (the writes cut it)
    QDate dataBaixa;          // MaskEditDataBaixa
    QString codFunc;          // employee code of the mode's tab
    QString nomeFunc;         // employee name of the mode's tab (CONSPW.NOMEFUNC)
    bool senhaEmBranco = false;  // the tab's password field is shown and empty
    QString irComissao;       // EDIR_Comissao, "S"/"N"
    bool irCaixa = false;     // the tab's "Ir / Caixa" is "S": modes Q and D post to the cash desk
    QString codFuncNota;      // seller of the receivable last (un)marked: CODFUNC of D's rest
    QString versao;           // the program's version text (CONTREC_QUIT.VERSAO)

    std::vector<NotaMarcada> notas;  // the marked receivables

    // --- Amounts of the mode's tab ---------------------------------------------
    // Q: EditQTotalNotas/EditQJuros/EditQTotalCJuros; D: the same of tab D;
    // F: totalNotas is the debt to refinance (EditFValor), the others zero.
    text::Currency totalNotas;
    text::Currency juros;
    text::Currency totalComJuros;
    std::optional<text::Currency> vlrRecebido;  // Q, D: EditQVlrRecebido / EditDVlrRecebido
    QString obs;                                // Q, D: EditQObs / EditDObs, whole

    // Q only: the adjustment as the form left it (Q's recompute of an
    // unreleased adjustment has already run when the writes are called).
    QString acresDesc;                          // "A", "D" or empty
    text::Currency porcent;                     // EditQPorcent
    std::optional<text::Currency> desconto;     // EditQVlrDesc; none when empty
    std::optional<text::Currency> acrescimo;    // EditQVlrAcres; none when empty
    bool liberou = false;                       // LIBEROU at the confirmation

    // D only.
    QString restComJuros;                       // ComboBoxDRestCJuros: "SIM", "NAO" or empty
    std::optional<text::Currency> vlrRestante;  // EditDVlrRest; none when empty
    std::optional<QDate> dataRestante;          // MaskEditDDataRest; none when it does not read

    // F only.
    QString nParcelas;                          // EditFNParcelas, as typed
    text::Currency reajustePorc;                // EditFReajustePorc
    std::optional<text::Currency> vlrReajuste;  // EditFVlrReajuste; none when empty
    QString primeiroVenc;                       // EditF1Venc, days to the first due date, as typed
    std::vector<ParcelaAcerto> parcelas;

    // --- Payment split (Q, D) --------------------------------------------------
    std::vector<PagamentoAcerto> pagamentos;    // the split's rows, at most two
    text::Currency totalPagto;                  // vTotalPagto
    text::Currency recebidoPagto;               // vRecebidoPagto
    text::Currency trocoPagto;                  // vTrocoPagto
    text::Currency valorCheque;                 // vValorCheque: the cheque part
    std::vector<ChequeAcerto> cheques;          // the cheque grid's rows (when valorCheque > 0)
};

// Sum of the values of the split's rows whose condition name or method name
// equals `FormaPagto`, case ignored (CONTREC_QUIT.DINHEIRO/CARTAO/CHEQUE/BOLETO).
text::Currency BuscaVlrPagto(const std::vector<PagamentoAcerto> &pagamentos, const QString &FormaPagto);

// The form field a write refused on, for the form to focus.
enum class CampoAcerto {
    Nenhum,
    CodFunc,       // the mode's employee code
    SenhaFunc,     // the mode's password
    VlrRecebido,   // the mode's amount received
    DataRestante,  // MaskEditDDataRest
    NParcelas,     // EditFNParcelas
    VlrReajuste,   // EditFVlrReajuste
    PrimeiroVenc,  // EditF1Venc
};

// What a write answers.
struct RespostaAcerto {
    bool ok = false;
    int numero = 0;                  // the settlement number drawn (vNumContrecQuit); 0 when none
    CampoAcerto foco = CampoAcerto::Nenhum;
    // D with an empty rest: the choice (empty became "NAO") and the rest computed
    // for the form to show; nothing was written.
    QString restComJuros;
    std::optional<text::Currency> vlrRestante;
};

// The settlement's database side. Each write shows its own error boxes and
// leaves nothing of a failed settlement; the caller adds its "::: ERRO 00n :::".
class SettlementWrites {
public:
    virtual ~SettlementWrites() = default;

    // Confirmation step 1: the CONTREC generator brought up to the table.
    virtual void SetarGeradorContrec() = 0;
    // Confirmation step 11: the NOTAS_PG generator brought up to the table.
    virtual void SetarGeradorNotasPg() = 0;
    // The schema probe; the form calls it once a run (VERIFICOU).
    virtual void Verificador_de_Campos() = 0;

    // Q and D post to the cash desk in the same unit when `irCaixa` says so.
    virtual RespostaAcerto ConfirmaQuitar(const Settlement &acerto) = 0;
    virtual RespostaAcerto ConfirmaDeuPorConta(const Settlement &acerto) = 0;
    virtual RespostaAcerto ConfirmaFinanciamento(const Settlement &acerto) = 0;
};

// The writes of the run; null until one is installed.
SettlementWrites *escritasAcerto();
void instalarEscritasAcerto(std::unique_ptr<SettlementWrites> escritas);

}  // namespace acerto
