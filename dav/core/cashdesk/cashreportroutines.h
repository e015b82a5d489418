#pragma once
// The cash reports the cashier menu runs: the operator's summary of one day
// on a text page (Impressao_Caixa), as a thermal receipt by payment method
// (Impressao_Caixa_MEMO) or by payment condition
// (Impressao_Caixa_MEMO_CondPGTO), each as a summary "X", a detailed summary
// "XD" or the closing "Z", and the general balance of all operators
// (BTSaldoGeralClick). They take what the menu gives them (its date, "Só
// Visualizar" and Tipo), read the operator from vCodFunc/vNomeFunc, print,
// and tell the menu whether it closes. They write nothing to the database.
//
// A database failure while gathering the figures propagates: the report
// stops and, for a closing, so does the closing. A receipt printer failure
// is only recorded as an error row.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace print {
class TextPage;
}

namespace dav {

class TDM_NEW;

// What the menu hands a report.
struct CashReportRequest {
    QDate dia;                  // the menu's date field
    bool soVisualizar = false;  // "Só Visualizar" ticked: view, do not print
    QString Tipo;               // "X", "XD" or "Z"; the general balance takes none
};

// The printing services a report uses; all are required.
struct CashReportPrinting {
    // The menu's text page, RDprint1. A preview switched on by a report
    // stays on for the page's life.
    print::TextPage *RDprint1 = nullptr;
    std::function<int()> selectedModel;  // receipt printer model selected on the "Config" tab
    std::function<void()> Cortar_Papel;  // the main form's paper cut, failures swallowed
};

struct CashReportResult {
    QStringList memo;         // a thermal report's lines, for the menu's memo ImpMemo
    bool fecharMenu = true;   // false: "Só Visualizar" keeps the menu open
    bool mostrarMemo = false; // the menu brings its memo tab to the front
};

CashReportResult Impressao_Caixa(TDM_NEW &dm, const CashReportPrinting &printing, const CashReportRequest &request);
CashReportResult Impressao_Caixa_MEMO(TDM_NEW &dm, const CashReportPrinting &printing,
                                      const CashReportRequest &request);
CashReportResult Impressao_Caixa_MEMO_CondPGTO(TDM_NEW &dm, const CashReportPrinting &printing,
                                               const CashReportRequest &request);
// Uses the vVisualizarImp the menu read when it opened; "Só Visualizar" is not consulted.
CashReportResult BTSaldoGeralClick(TDM_NEW &dm, const CashReportPrinting &printing, const CashReportRequest &request);

}  // namespace dav
