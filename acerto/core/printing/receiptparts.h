#pragma once
// The pieces the settlement's receipts share: their text forms, the payment
// lines, the note number of the thermal forms and the part payment's
// promissory clause.

#include "acerto/core/printing/receiptdata.h"
#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace acerto {

// `texto` centred in `largura` blanks (CentralizaTexto).
QString centrado(const QString &texto, int largura);
// `texto` right-aligned in `largura` blanks, keeping its last characters
// when longer (PreencheCopiaEsquerda).
QString aDireita(const QString &texto, int largura);
// `valor` with the Delphi-style `mascara`, right-aligned in 10.
QString valorEm10(const QString &mascara, text::Currency valor);
// "#,##0.00" right-aligned in 10: the amount of a label line.
QString valorEm10(text::Currency valor);

// Bairro + ", " + Cidade + ", " + Estado of the company.
QString lugarDaEmpresa(const EmpresaRecibo &empresa);

// A payment line: its page label (19 characters; the thermal one adds ":")
// and its amount.
struct LinhaPagamento {
    QString rotulo;
    text::Currency valor;
};
// DINHEIRO, CARTAO, CHEQUE, BOLETO in this order, each only when above 0.
std::vector<LinhaPagamento> linhasPagamento(const PagamentosRecibo &pagamentos);

// The note number in six digits with leading zeros; "000000" for a number
// that is not a whole one (the rest of several notes, "FINANCIADO").
QString notaEmSeisDigitos(const QString &nnota);

// The promissory clause of a part payment: the rest's due date in words,
// the company, its CNPJ, the rest in figures and in words. Empty when the
// rest is 0 or less: there is nothing left to promise.
QStringList clausulaPromissoria(const ReciboAcerto &recibo);

}  // namespace acerto
