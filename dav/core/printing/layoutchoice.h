#pragma once
// Which layouts print a DAV: the company's coupon type (EMPRESA.TipoCupom)
// and the DAV's operation word (MOV.CondPgtp), both compared as exact texts,
// case and accents included.

#include "dav/core/printing/layout.h"

#include <QString>

#include <vector>

namespace dav {

struct CompanyPrinter;

enum class OperationGroup {
    Cash,     // exactly "A VISTA"
    Printed,  // "A PRAZO", "", "CONDIC.", "ORCAMENTO", "DEVOLUCAO", "DEVOL. ENTRADA", "DEVOL. SAIDA", "TRANSF", "VENDA", "DEVOLUÇÃO"
    Other,    // every other word: only the full-page DAV prints for it
};
OperationGroup operationGroup(const QString &condPgtp);

// Coupon type "8 - Autenticadora" with an operation of the printed group:
// the receipt printer's thermal mode decides between the thermal receipt
// and the page coupon.
bool isAuthenticatingBranch(const QString &tipoCupom, const QString &condPgtp);
// What vImpMemo becomes in that branch: with the company keeping the
// printer settings "S" for IMP_MEMO "True", else "N"; otherwise Conf.ini
// [PosPrinter] ImpMemo as stored.
QString thermalModeOf(const CompanyPrinter &company);

struct LayoutChoiceInput {
    QString tipoCupom;              // EMPRESA.TipoCupom
    QString condPgtp;               // MOV.CondPgtp
    QString imprimirCupomParcelas;  // EMPRESA.ImprimirCupomParcelas
    int qtdePgto = 0;               // MOV.QtdePgto
    QString impMemo;                // vImpMemo as the authenticating branch leaves it
    int copies = 1;                 // EditNCopias
};

struct LayoutChoice {
    std::vector<PrintLayout> layouts;  // in the order they run; empty: nothing prints
    // Whether the print closes the dialog: one of its layouts is one that
    // closes it (DAV1, CupomIMP, CUPOM_Simplificado, Cupom_Autenticado,
    // Cupom_autentic, Cupom_autentic_MEMO); the others leave it open.
    bool closesDialog = false;

    bool operator==(const LayoutChoice &) const = default;
};
LayoutChoice chooseLayouts(const LayoutChoiceInput &input);

}  // namespace dav
