#include "escriba/core/startup/mainform.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/program/state.h"
#include "platform/fb/query.h"

namespace escriba {

MainFormData prepareMainForm(TDtm04 &dm)
{
    const std::optional<fb::Row> empresa = dm.TQEmpresa();
    companyName = empresa ? empresa->value("NOME").asString() : QString();
    if (!empresa || empresa->value("CAMINHO_SINTEGRA").asString().isEmpty()) {
        dm.inSuite([&dm](fb::Transaction &tx) {
            fb::execute(tx, QStringLiteral("UPDATE EMPRESA SET CAMINHO_SINTEGRA = ?"), {dm.sintegraName()});
        });
        dm.inSuite([](fb::Transaction &tx) {
            fb::execute(tx, QStringLiteral("UPDATE LANCNF2 SET VFCPST = 0 WHERE VFCPST IS NULL"));
        });
    }
    sintegraPath = dm.sintegraName();
    return {companyName, dm.suiteName(), sintegraPath};
}

}  // namespace escriba
