// The named counters of TAB_AUXILIAR and the key look-up.
#include "acerto/core/datamodule/datamodule.h"

#include "acerto/core/program/state.h"
#include "shared/core/db/counters.h"
#include "shared/core/db/errorrow.h"
#include "shared/core/db/keys.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace acerto {

namespace {

const QString kNumForpgto = QStringLiteral("NUM_FORPGTO");
const QString kNumNotasPg = QStringLiteral("NUM_NOTAS_PG");
const QString kNumContrec = QStringLiteral("NUM_CONTREC");

// The key each counter numbers: its step never answers at or below that
// key's highest value, so that a number is never one a row already has
// (whichever program wrote it, and however the counter was left).
std::optional<shared::KeyFloor> floorOf(const QString &titulo)
{
    if (titulo == kNumForpgto) return shared::KeyFloor{QStringLiteral("FORPGTO"), QStringLiteral("NREG")};
    if (titulo == kNumNotasPg) return shared::KeyFloor{QStringLiteral("NOTAS_PG"), QStringLiteral("CONTLANC")};
    if (titulo == kNumContrec) return shared::KeyFloor{QStringLiteral("CONTREC"), QStringLiteral("CONTLANC")};
    if (titulo == shared::kNumErros) return shared::errorIdFloor();
    return std::nullopt;
}

const std::array<shared::KeyColumn, 4> &keyColumns()
{
    static const std::array<shared::KeyColumn, 4> list{{
        {QStringLiteral("NREG"), QStringLiteral("TAB_AUXILIAR")},
        {QStringLiteral("NREG"), QStringLiteral("FORPGTO")},
        {QStringLiteral("CONTLANC"), QStringLiteral("NOTAS_PG")},
        {QStringLiteral("CODIGO"), QStringLiteral("CHEQUE_PRE")},
    }};
    return list;
}

}  // namespace

int TDM::Verificar_Reg(const QString &Campo, const QString &Tabela)
{
    const shared::KeyColumn &key = shared::allowedKeyColumn(keyColumns(), Campo, Tabela);
    return static_cast<int>(shared::highestKey(IBDatabaseAcerto_, key.table, key.column)) + 1;
}

int TDM::GERAR_SEQUENCIA(const QString &titulo)
{
    const std::optional<shared::KeyFloor> floor = floorOf(titulo);
    if (const auto stepped = shared::stepCounter(IBDatabaseAcerto_, titulo, floor)) return *stepped;
    vPosicao = QStringLiteral("pos122");
    // The resynchronisation comes before the first step, so that it can
    // never set NUM_CONTREC back under a number handed out.
    if (shared::createCounter(IBDatabaseAcerto_, titulo)) resynchroniseNumContrec();
    if (const auto stepped = shared::stepCounter(IBDatabaseAcerto_, titulo, floor)) return *stepped;
    throw std::runtime_error("counter " + titulo.toStdString() + " vanished while it was created");
}

shared::NumberSource TDM::counterSource(const QString &titulo, int count) const
{
    return shared::NumberSource::counter(titulo, floorOf(titulo), count);
}

void TDM::resynchroniseNumContrec()
{
    ATUALIZAR_SEQUENCIA(kNumContrec, QString::number(SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("N"))));
}

void TDM::ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &SEQ)
{
    shared::setCounter(IBDatabaseAcerto_, titulo, SEQ);
}

void TDM::Setar_forpgto()
{
    shared::raiseCounter(IBDatabaseAcerto_, kNumForpgto, *floorOf(kNumForpgto));
}

void TDM::Setar_notas_pg()
{
    shared::raiseCounter(IBDatabaseAcerto_, kNumNotasPg, *floorOf(kNumNotasPg));
}

}  // namespace acerto
