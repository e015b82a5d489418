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
// The period's transport documents.
void writeRegister70(Generation &g);
// The inventory of the day the form names; stops the generation when that
// inventory was never printed.
void writeRegister74(Generation &g);
// One record per product code of the scratch table.
void writeRegister75(Generation &g);

}  // namespace escriba
