#pragma once
// The register steps of the SINTEGRA file, each writing its records
// through the generation (generator.cpp runs them in their order).

namespace escriba {

class Generation;

// From the company row: the master record (10), the complementary data
// (11) and the totals of the file (90).
void writeRegister10(Generation &g);
void writeRegister11(Generation &g);
void writeRegister90(Generation &g);
// The period's invoices: the totals of each note per CFOP and rate (50),
// after the empty VFCPST of the invoice items is set to zero once more,
// which happens whether or not 50 is ticked; and the items of its goods
// notes (54).
void zeroVfcpst(Generation &g);
void writeRegister50(Generation &g);
void writeRegister54(Generation &g);
// Per terminal of the SINTEGRA database and day of its fiscal printer:
// 60M, then 60D and 60I when ticked, then 60A; only while the SINTEGRA
// database is connected. A day with a value its records cannot carry is
// left out whole, and named; the other days and terminals are written.
void writeRegister60(Generation &g);
// The consumer notes of series D, and per active terminal its days of
// authorised NFC-e and, for the suite's own PDV, its products per month (61R).
void writeRegister61(Generation &g);
// The period's transport documents.
void writeRegister70(Generation &g);
// The inventory of the day the form names; stops the generation when that
// inventory was never printed.
void writeRegister74(Generation &g);
// One record per product code of the scratch table.
void writeRegister75(Generation &g);

}  // namespace escriba
