#pragma once
// The structure commands of the main window's menu: the patches of the
// SINTEGRA database ("Restruturar ") and the one change of the suite
// database behind the hidden "Módulo".

#include <QString>

namespace fb {
class Database;
}

namespace escriba {

class TDtm04;

// The patches, as suitedb/sintegra/patches/restructure.sql holds them.
const QString &sintegraPatches();

// Runs every statement of the patches on `db`, each on its own and
// committed; one that fails (already applied) is skipped. True when at
// least one changed the database.
bool patchSintegra(fb::Database &db);
// The patches on the data module's SINTEGRA database; false, as when every
// patch fails, when that database cannot be attached.
bool restructureSintegra(TDtm04 &dm);

// "ALTER TABLE CONFIMP ADD MAX_DESC_PERC T_VL_TODOS" on the suite database,
// committed; any failure is ignored.
void restructureSuite(TDtm04 &dm);

}  // namespace escriba
