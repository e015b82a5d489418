#pragma once
// The cash-register state of each operator, kept in CONTROLE.INI beside the
// program: the day the register was opened and the day it was closed, per
// company and operator, and the number of the cash desk per company.

#include <QDate>
#include <QString>

namespace dav {

// CONTROLE.INI in the install folder.
QString controleIni();
// "CAIXA_" + cnpj: the company's cash desk.
QString cashDeskSection(const QString &cnpj);
// "CAIXA_" + cnpj + "_" + codFunc: one operator's register.
QString registerSection(const QString &cnpj, const QString &codFunc);

// What an operator with no record reads: a day long past, so the register
// counts as neither opened nor closed today.
extern const QString kDataSemRegistro;  // "11/11/1111"

// DATA_FECHAMENTO and DATA_ABERTURA of the operator's register, written as
// kDataSemRegistro first when empty.
QString dataFechamento(const QString &cnpj, const QString &codFunc);
QString dataAbertura(const QString &cnpj, const QString &codFunc);
// NCAIXA of the company's cash desk.
QString numeroCaixa(const QString &cnpj);
// VISUALIZAR_IMP of the company's cash desk ("S": cash prints are
// previewed), written "N" first when empty. Throws ini::IniError.
QString visualizarImp(const QString &cnpj);

// Marks the logged-in operator's register (vCNPJEmpresa, vCodFunc) closed
// on `day`: DATA_FECHAMENTO as the login compares it ("dd/mm/yyyy").
// Throws ini::IniError.
void recordClosing(const QDate &day);

// Whether a stored day is today. Throws text::ConversionError for a text
// that is no date.
bool isToday(const QString &storedDate);

// The closed-register test of the logged-in operator (vCNPJEmpresa,
// vCodFunc): reads DATA_FECHAMENTO into vDataFechamento; true when it is today.
bool registerClosedToday();
// The opening test: reads DATA_ABERTURA into vDataAbertura; true when the
// register must be opened first (not opened today, and the company does not
// keep one register per employee, `caixaPorFunc`).
bool registerNeedsOpening(bool caixaPorFunc);

}  // namespace dav
