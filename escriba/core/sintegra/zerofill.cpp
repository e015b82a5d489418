#include "escriba/core/sintegra/zerofill.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generator.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"

namespace escriba {

namespace {

// In this order; two columns come twice, as the suite's own list has them.
const char *const kColumns[] = {
    "VICMSDESON",     "VFCPST",         "FRETE_IT",    "FRETE",     "IPI",          "DESCONTO",
    "RATEIO_OUTDESP", "RATEIO_SEGURO",  "VIPIDEVOL",   "VALOR_ICMSUB", "DESCONTO_VALOR", "IPI_IT",
    "BCI_IT",         "VRICMS_IT",      "BASE_ICMSUB", "VALOR_ICMSUB", "ICMS",         "DESCONTO_VALOR",
    "RATEIO_ISENTO",
};

bool isUnknownColumn(const fb::Error &e) { return e.sqlState() == QLatin1String("42S22"); }

}  // namespace

void zeroWhereNull(TDtm04 &dm, const char *column)
{
    const QString sql = QStringLiteral("UPDATE LANCNF2 SET %1 = 0 WHERE %1 IS NULL").arg(QLatin1String(column));
    try {
        fb::retryOnConflict(dm.suite(), transGOLM(), [&sql](fb::Transaction &tx) { fb::execute(tx, sql); });
    } catch (const fb::Error &e) {
        if (!isUnknownColumn(e)) throw;
    }
}

void SetarCampoZero(TDtm04 &dm, GenerationView &view)
{
    view.Status(QStringLiteral("Aguarde Processando..."));
    for (const char *column : kColumns) zeroWhereNull(dm, column);
    view.Status({});
}

}  // namespace escriba
