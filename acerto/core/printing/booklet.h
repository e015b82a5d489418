#pragma once
// The payment booklet of a refinancing (GerarCarne): one 18-row leaf per
// instalment, three to a page, on a text-mode page of its own ("CARNÊS", 99
// columns at 12 cpi, previewed at 97 %, no printer set-up). EMPRESA.TipoCarne
// 2 prints layout B (stub and payment form), any other value layout A
// (stub, month grid and the shop's remarks).

#include "acerto/core/printing/receiptdata.h"
#include "acerto/core/settlement/settlement.h"

#include <QString>

#include <functional>
#include <vector>

namespace acerto {

struct Carne {
    int tipoCarne = 0;
    QString codCli;  // the main window's customer
    QString nomeCli;
    QString fatura;                       // layout B: column 0 of the receivables grid's current row
    QString nParcelas;                    // EditFNParcelas as typed: the number of leaves
    std::vector<ParcelaAcerto> parcelas;  // the instalment grid, rows 1..N
};

// Prints the booklet; `empresa` is asked for the company row before each
// leaf of layout A. Throws text::ConversionError when the number of
// instalments is no whole number, print::PrintError when the job fails.
void imprimirCarne(const Carne &carne, const std::function<EmpresaRecibo()> &empresa);

}  // namespace acerto
