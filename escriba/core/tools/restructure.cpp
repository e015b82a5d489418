#include "escriba/core/tools/restructure.h"

#include "escriba/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"

namespace escriba {

bool patchSintegra(fb::Database &db) { return fb::runEachStatementAlone(db, sintegraPatches()) > 0; }

bool restructureSintegra(TDtm04 &dm)
{
    fb::Database *sintegra = nullptr;
    try {
        sintegra = &dm.sintegra();
    } catch (const std::exception &) {
        // Without the database every patch fails, and failures say nothing.
        return false;
    }
    return patchSintegra(*sintegra);
}

void restructureSuite(TDtm04 &dm)
{
    try {
        dm.inSuite([](fb::Transaction &tx) {
            fb::execute(tx, QStringLiteral("ALTER TABLE CONFIMP ADD MAX_DESC_PERC T_VL_TODOS"));
        });
    } catch (const std::exception &) {
        // The suite may have the column already, or no such table.
    }
}

}  // namespace escriba
