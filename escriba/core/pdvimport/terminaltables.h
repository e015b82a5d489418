#pragma once
// The tables of a PDV terminal's folder that the terminal import reads, in
// the stand-in format of platform/pdvtables, and the SINTEGRA columns that
// their fields are copied into by name. A terminal's field that its table's
// column list lacks has nowhere to go: copying that record fails.

#include "platform/pdvtables/table.h"
#include "platform/pdvtables/tabledef.h"

#include <QString>
#include <QStringList>

namespace escriba::terminal {

// The files of a terminal's folder.
inline const QString kCupomFile = QStringLiteral("cupom.DAT");
inline const QString kCupom2File = QStringLiteral("cupom2.DAT");
inline const QString kConfImpFile = QStringLiteral("ConfImp.DAT");
inline const QString kAliqFile = QStringLiteral("Aliq.DAT");
inline const QString kResumoDFile = QStringLiteral("ResumoD.DAT");

// The indexes the import walks.
inline const QString kCupomByData = QStringLiteral("data");          // cupom.DAT: data
inline const QString kCupom2ByCupom = QStringLiteral("Cupom");       // cupom2.DAT: Cupom, ordem
inline const QString kAliqByAliq = QStringLiteral("Aliq");           // Aliq.DAT: Aliq, Sequencia
inline const QString kResumoDByData = QStringLiteral("Data_Mov");    // ResumoD.DAT: Data_Mov

// The coupons: registro (auto-increment), cupom, data, the payment, the
// coupon's discount or surcharge, status_cp and the times.
const pdv::TableDef &cupom();
// The coupon items: registro (auto-increment), nItem, Cupom, ordem (the
// coupon's registro), the product, the rate slot and the amounts.
const pdv::TableDef &cupom2();
// The printer's configuration, one record: COD_TERMINAL, REGISTRO, PORTA,
// CaminhoMapear, NSerieMaq, MODELODOCF, CRO and a few more.
const pdv::TableDef &confImp();
// The printer's rates: Aliq (percent) and Sequencia (the slot, "01").
const pdv::TableDef &aliq();
// The printer's Z reductions, one per day, with their fifteen slots.
const pdv::TableDef &resumoD();

// The SINTEGRA table's columns that each terminal table's fields go to.
const QStringList &cupomColumns();     // CUPOM
const QStringList &cupom2Columns();    // CUPOM2
const QStringList &confImpColumns();   // CONFIMP
const QStringList &resumoDColumns();   // RESUMOD

}  // namespace escriba::terminal
