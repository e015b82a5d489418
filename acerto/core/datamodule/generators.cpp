// The generators of the shared tables (shared/db/generators.h).
#include "acerto/core/datamodule/datamodule.h"

#include "shared/core/db/generators.h"

namespace acerto {

int TDM::SETAR_GENERATOR(const QString &tabela, const QString &Inc)
{
    try {
        return static_cast<int>(
            shared::setarGenerator(IBDatabaseAcerto_, tabela, Inc == QLatin1String("S")).value_or(0));
    } catch (const std::exception &) {
        // A generator left behind is caught up by the next resynchronisation.
        return 0;
    }
}

}  // namespace acerto
