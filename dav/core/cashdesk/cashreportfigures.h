#pragma once
// The figures of the cash reports: what one day of the cash desk took in and
// paid out, for one operator or for all, read from the supplies and
// withdrawals (SUPRI_SANG), the DAVs' payment rows (MOV, FORPGTO) and the
// settlements (CONTREC_QUIT, FORPGTO "ACERTO"). Every value, the day too,
// goes into the statements as a parameter; a sum over no rows is 0. A
// database failure propagates: the report stops with it.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// The MOV column that names a report's operator.
enum class OperatorColumn {
    CodFunc,   // MOV.CODFUNC, the seller
    CodCaixa,  // MOV.COD_CAIXA, the cash desk
    Todos,     // no filter: every operator (the general balance)
};

// Which sales of the day a method sum takes.
enum class SaleScope {
    Todas,    // every sale and return
    Balcao,   // sales handed over at the counter: MOV.ENTREGAR "N" or empty
    Entrega,  // sales to be delivered: MOV.ENTREGAR "S"
};

// Sales and returns by payment method. Only the methods named exactly
// "Dinheiro", "Cheque", "Prazo" and "Cartao" count; any other ("PIX",
// "dinheiro") falls into no figure. Returns are added as stored.
struct MethodFigures {
    text::Currency C, Q, P, K;  // sales: cash, cheque, on account, card
    text::Currency DC, DQ, DP;  // returns: cash, cheque, on account

    text::Currency totalVendas() const { return C + Q + P + K; }
};

// Settlements paid into the cash desk (IR_CAIXA "S" or empty, modes "Q" and
// "D"), by the columns of CONTREC_QUIT.
struct ReceiptFigures {
    text::Currency RC, RK, RQ, RB;  // cash, card, cheque, bank slip (summed, never printed)
};

struct CashFigures {
    text::Currency S;  // supplies, the opening float included
    text::Currency W;  // withdrawals, as stored (positive)
    MethodFigures metodos;
    ReceiptFigures recebimentos;

    text::Currency totalLiquido() const;   // S - W + the net sales of every method
    text::Currency saldoDinheiro() const;  // S - W + the net cash sales + the cash received
};

// One SUPRI_SANG row as the detailed reports list it.
struct CashMovementLine {
    text::Currency valor;
    QString historico;
};

// A payment condition (FORM_CODICAO).
struct PaymentCondition {
    int id = 0;
    QString descricao;
};

// Sum of one condition's payments.
struct ConditionSum {
    QString descricao;
    text::Currency valor;
};

// The operator of a report: the code the operator columns are compared
// with, or every operator.
struct ReportOperator {
    std::optional<QString> codFunc;  // vCodFunc; nullopt: all operators

    static ReportOperator todos() { return {}; }
};

// S and W of the day (SUPRI_SANG.CODFUNC = the operator).
struct SupplyTotals {
    text::Currency S;
    text::Currency W;
};
SupplyTotals supplyTotals(TDM_NEW &dm, const QDate &dia, const ReportOperator &who);

// The day's SUPRI_SANG rows of one kind ("SUPRIMENTO" or "SANGRIA") in the
// order they were recorded.
std::vector<CashMovementLine> cashMovementLines(TDM_NEW &dm, const QDate &dia, const ReportOperator &who,
                                                const QString &tipo);

// The day's payment rows of closed (or statusless), not cancelled DAVs whose
// seller exists, by method; `column` names the operator (ignored when `who`
// is everyone).
MethodFigures methodFigures(TDM_NEW &dm, const QDate &dia, OperatorColumn column, const ReportOperator &who,
                            SaleScope scope = SaleScope::Todas);

// The day's settlements into the cash desk by CONTREC_QUIT.CODFUNC.
ReceiptFigures receiptFigures(TDM_NEW &dm, const QDate &dia, const ReportOperator &who);

// All four: supplies by SUPRI_SANG.CODFUNC, payment rows by `column`.
CashFigures cashFigures(TDM_NEW &dm, const QDate &dia, OperatorColumn column, const ReportOperator &who);

// The operator column of the thermal summary by method: the cash desk when
// CONFTELA DAV_SUPERMEC is not "SIM", the layout vModeloDAV is not "PDV"
// and T_FECH_DAV_CAIXA is "SIM"; otherwise the seller.
OperatorColumn thermalOperatorColumn(TDM_NEW &dm);

// Every payment condition in ID order.
std::vector<PaymentCondition> paymentConditions(TDM_NEW &dm);

// The day's DAV payments of the operator (MOV.CODFUNC) per condition,
// ordered by the condition's description; conditions without payments are
// left out.
std::vector<ConditionSum> conditionSums(TDM_NEW &dm, const QDate &dia, const QString &codFunc);

// The per-condition sums of the thermal summary by condition, as the menu's
// routines: the day is FORPGTO.DATA. `func` is vCodFunc.
// Sales (MOV.CONDPGTP "VENDA") of FORPGTO.ORIGEM `Origem` or empty; with
// Origem "ENTREGA", the sales of any kind to be delivered, of origin "DAV"
// or empty.
text::Currency BuscarVenda_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func,
                                    const QString &Origem);
// The same for returns (MOV.CONDPGTP "DEVOLUÇÃO").
text::Currency BuscarDevolucao_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func,
                                        const QString &Origem);
// Settlement payments of origin `ORIGEM` or empty, by CONTREC_QUIT.CODFUNC.
text::Currency BuscarRECEBIMENTO_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func,
                                          const QString &ORIGEM);
// Every payment of the condition: the not cancelled DAVs' ones (origin "DAV"
// or empty) plus the settlements' ones (origin "ACERTO").
text::Currency BuscarAcerto_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func);

}  // namespace dav
