// The data module's generator services over the shared tables' generators
// (shared/db/generators.h): the position markers, vNumDAV and the logging
// are the DAV program's own.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"

#include <array>

namespace dav {

namespace {

struct Marker {
    const char *table;
    const char *posicao;
};

// The marker SETAR_GENERATOR sets before it reads a table; CONTREC has none.
constexpr std::array<Marker, 6> kMarkers{{
    {"MOV", "POS544"},
    {"MOVPROD", "POS577"},
    {"ES", "POS605"},
    {"AUDITO", "Pos632"},
    {"PARCELAS", "Pos705"},
    {"FORPGTO", "POS710"},
}};

void setMarkerFor(const QString &tabela)
{
    for (const Marker &marker : kMarkers) {
        if (tabela == QLatin1String(marker.table)) vPosicao = QString::fromLatin1(marker.posicao);
    }
}

}  // namespace

int TDM_NEW::raiseGenerator(const QString &tabela, bool plusOne)
{
    const shared::GeneratorTable &known = shared::generatorTable(tabela);
    const int64_t value = shared::highestKey(IBDatabaseGolm_, known.table, known.keyColumn) + (plusOne ? 1 : 0);
    shared::raiseGeneratorTo(IBDatabaseGolm_, known.generator, value);
    return static_cast<int>(value);
}

int TDM_NEW::SETAR_GENERATOR(const QString &tabela, const QString &INC)
{
    setMarkerFor(tabela);
    try {
        const std::optional<int64_t> value =
            shared::setarGenerator(IBDatabaseGolm_, tabela, INC == QLatin1String("S"));
        if (!value) return 0;
        if (tabela == QLatin1String("MOV")) vNumDAV = static_cast<int>(*value);
        return static_cast<int>(*value);
    } catch (const std::exception &e) {
        LogError(vSQL, errorMessage(e));
        return 0;
    }
}

void TDM_NEW::SETAR_GENERATOR_()
{
    auto raise = [this](const QString &generator, int64_t value) {
        try {
            shared::raiseGeneratorTo(IBDatabaseGolm_, generator, value);
        } catch (const std::exception &e) {
            TratarErro(e);
        }
    };
    auto raiseToTable = [&](const QString &tabela) {
        const shared::GeneratorTable &known = shared::generatorTable(tabela);
        raise(known.generator, shared::highestKey(IBDatabaseGolm_, known.table, known.keyColumn));
    };
    try {
        // An open DAV taken over kept its number: MOV's generator is already past it.
        if (vDAVAberto != QLatin1String("Aberto"))
            raise(shared::generatorTable(QStringLiteral("MOV")).generator, vNumDAV);
        raiseToTable(QStringLiteral("MOVPROD"));
        raiseToTable(QStringLiteral("ES"));
        raiseToTable(QStringLiteral("CHEQUE_PRE"));
        shared::resynchroniseContrec(IBDatabaseGolm_, false);
        raiseToTable(QStringLiteral("PARCELAS"));
        raiseToTable(QStringLiteral("FORPGTO"));
    } catch (const std::exception &) {
        // A failed read leaves the rest for the next resynchronisation.
    }
}

}  // namespace dav
