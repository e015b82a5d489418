#include "dav/core/startup/dailysync.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/sale.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/db/keys.h"

#include <array>

namespace dav {

namespace {

const QString kDiaTitulo = QStringLiteral("DAV_ATUAL_DIA");
const QString kDiaDescricao = QStringLiteral("ATUALIZAÇÃO DO DIA");

struct DailyCounter {
    const char *table;
    const char *counter;
};

constexpr std::array<DailyCounter, 7> kDailyCounters{{
    {"MOV", "NUM_DAV"},
    {"FORPGTO", "NUM_FORPGTO"},
    {"MOVPROD", "NUM_MOVPROD"},
    {"CONTREC", "NUM_CONTREC"},
    {"PARCELAS", "NUM_PARCELAS"},
    {"ERROS", "NUM_ERROS"},
    {"ES", "NUM_ES"},
}};

// The table's highest key, its generator raised to it first. ERROS has no
// generator: its rows take their keys from the counter alone.
int highestKeyRaisingGenerator(TDM_NEW &dm, const QString &table)
{
    if (table == QLatin1String("ERROS"))
        return static_cast<int>(shared::highestKey(dm.IBDatabaseGolm(), table, QStringLiteral("ID")));
    return dm.raiseGenerator(table, false);
}

void zeroNullStock(TDM_NEW &dm)
{
    inTransaction(dm.SQLConnectionGolm(), TxKind::General, [](fb::Transaction &tx) {
        fb::execute(tx, traced(QStringLiteral("UPDATE PRODUTO SET EST1 = 0 WHERE EST1 IS NULL")));
        fb::execute(tx, traced(QStringLiteral("UPDATE PRODUTO SET ESTMEDIO = 0 WHERE ESTMEDIO IS NULL")));
    });
}

struct PaymentCondition {
    int id;
    const char16_t *descricao;
    int idControle;
};

constexpr std::array<PaymentCondition, 9> kPaymentConditions{{
    {1, u"DINHEIRO", 1},
    {2, u"CHEQUE PRE", 2},
    {3, u"FINANCIAMENTO", 3},
    {4, u"BOLETO", 3},
    {5, u"PROMISSORIA", 3},
    {6, u"NOTA", 3},
    {7, u"CARNÊ", 3},
    {8, u"CARTAO DEBITO", 4},
    {9, u"CARTAO CREDIT", 4},
}};

void seedPaymentConditions(TDM_NEW &dm)
{
    inTransaction(dm.IBDatabaseGolm(), TxKind::General, [](fb::Transaction &tx) {
        if (fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 ID FROM FORM_CODICAO")))) return;
        const QString insert =
            traced(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (?, ?, ?)"));
        for (const PaymentCondition &condition : kPaymentConditions) {
            fb::execute(tx, insert,
                        {int64_t{condition.id}, QString::fromUtf16(condition.descricao), int64_t{condition.idControle}});
        }
    });
}

}  // namespace

bool resynchronizeDay(TDM_NEW &dm)
{
    const QString hoje = text::DateToStr(wallclock::today());
    // A missing row is created empty, so a day is only ever recorded below.
    if (dm.Verif_TabAuxiliar(kDiaTitulo, kDiaDescricao, QString(), QStringLiteral("BUSCAR")) == hoje) return false;
    for (const DailyCounter &pair : kDailyCounters) {
        const QString table = QString::fromLatin1(pair.table);
        const int highest = highestKeyRaisingGenerator(dm, table);
        if (table == QLatin1String("MOV")) vNumDAV = highest;
        dm.ATUALIZAR_SEQUENCIA(QString::fromLatin1(pair.counter), QString::number(highest));
    }
    dm.Verif_TabAuxiliar(kDiaTitulo, kDiaDescricao, hoje, QStringLiteral("ADICIONAR"));
    return true;
}

void InconsistenciaBanco(TDM_NEW &dm)
{
    zeroNullStock(dm);
    try {
        seedPaymentConditions(dm);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

}  // namespace dav
