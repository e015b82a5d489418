#pragma once
// The layouts of the cash reports, from figures already gathered: the
// summary and the general balance on a text page, and the two thermal
// summaries (by payment method, by payment condition) as receipt lines
// ending with the drawer and full-cut commands. Nothing here reads the
// database.

#include "dav/core/cashdesk/cashreportfigures.h"
#include "platform/print/poscommands.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace print {
class TextPage;
}

namespace dav {

class TDM_NEW;

// The company lines of the reports (EMPRESA).
struct ReportCompany {
    QString nomeFantasia;
    QString endereco;
    QString endNumero;
    QString bairro;
    QString cidade;
    QString estado;
    QString cep;
    QString telefone1;
};
// Empty when EMPRESA has no row. Throws on a database failure.
ReportCompany readReportCompany(TDM_NEW &dm);

// What heads an operator's summary.
struct ReportHeading {
    QString tipo;           // "X" summary, "XD" detailed summary, "Z" closing
    QDateTime impressao;    // when it is printed
    QDate movimento;        // the day summed
    QString caixa;          // NCAIXA
    QString codFunc;
    QString nomeFunc;
    ReportCompany empresa;
};

// A payment condition's label: its first 15 characters filled up to 15
// with dots.
QString conditionLabel(const QString &descricao);

// The operator's summary on `page`, a job already open: L is 14, or for
// "XD" 15 plus the withdrawal lines listed. Answers the page length L + 47,
// which the caller sets before closing the job.
int printSummaryPage(print::TextPage &page, const ReportHeading &heading, const CashFigures &figures,
                     const std::vector<CashMovementLine> &withdrawals);

// The general balance of all operators on `page`, a job already open:
// L is 11 plus the withdrawal lines. Answers the page length L + 47.
int printGeneralBalancePage(print::TextPage &page, const QDateTime &impressao, const ReportCompany &empresa,
                            const CashFigures &figures, const std::vector<CashMovementLine> &withdrawals);

// The thermal summary by payment method.
struct MethodReceipt {
    CashFigures figures;
    std::vector<CashMovementLine> supplies;     // listed for "XD"
    std::vector<CashMovementLine> withdrawals;  // listed for "XD"
    bool porCondicao = false;                   // CONFTELA COND_PGTO_DAV "SIM": the condition block
    std::vector<ConditionSum> condicoes;
    MethodFigures balcao;   // counter sales
    MethodFigures entrega;  // sales to deliver
};
print::PosLines methodReceiptLines(const ReportHeading &heading, const MethodReceipt &receipt);

// The thermal summary by payment condition: one row per FORM_CODICAO row
// with the routines' sums.
struct ConditionRow {
    PaymentCondition condicao;
    text::Currency venda;        // BuscarVenda_Condicao(..., "DAV")
    text::Currency devolucao;    // BuscarDevolucao_Condicao(..., "DAV")
    text::Currency recebimento;  // BuscarRECEBIMENTO_Condicao(..., "ACERTO")
    text::Currency acerto;       // BuscarAcerto_Condicao
    text::Currency entrega;      // BuscarVenda_Condicao(..., "ENTREGA")
};
struct ConditionReceipt {
    SupplyTotals totais;
    std::vector<CashMovementLine> supplies;     // listed for "XD"
    std::vector<CashMovementLine> withdrawals;  // listed for "XD"
    std::vector<ConditionRow> rows;
};
print::PosLines conditionReceiptLines(const ReportHeading &heading, const ConditionReceipt &receipt);

}  // namespace dav
