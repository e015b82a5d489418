// The datasets read the tables that grow with the days through their
// indexes: the plans the server chose for the statements the datasets ran,
// read back from the monitoring tables while they are still prepared.
#include "tests/push/datasets/datasets_fixture.h"

#include "platform/fb/statement.h"

#include <gtest/gtest.h>

namespace {

TEST_F(DatasetsTest, TheSelectsOnGrowingTablesReadThroughTheirIndexes)
{
    setGestaoDtSinc(QStringLiteral("02/03/2026"));
    for (int d = 0; d <= static_cast<int>(push::Dataset::MovContabil_AnoAnterior); ++d)
        run(static_cast<push::Dataset>(d));
    setSwitch(QStringLiteral("GESTAO_NFCE"), QStringLiteral("SIM"));
    run(push::Dataset::Fat_FormaPGTO);

    QStringList selects;
    for (const fb::Row &row :
         rows(QStringLiteral("select distinct cast(s.mon$sql_text as varchar(8000)) "
                             "from mon$statements s where s.mon$attachment_id <> current_connection")))
        if (const QString sql = row.value(0).asString().trimmed(); sql.startsWith(QLatin1String("select")))
            selects << sql;

    // Each statement holding the text reads the table through the index.
    const struct {
        const char *text;
        const char *index;
    } reads[] = {
        {"from mov c where c.datamov between", "IX_MOV_DATAMOV"},
        {"where f.data = ?", "IX_FORPGTO_DATA"},
        {"where cq.databaixa = ?", "IX_CONTREC_QUIT_DATABAIXA"},
        {"where i.datamov between", "IX_MOVPROD_DATAMOV"},
        {"where c.datamov between", "IX_MOV_DATAMOV"},
        {"where c.datamov >= ?", "IX_MOV_DATAMOV"},
        {"c.dataentrega between", "IX_LANCNF1_DATAENTREGA"},
        {"c.nfce_data_aut >= ?", "IX_LANCNFCE1_NFCE_DATA_AUT"},
        {"c.data_ven = ?", "IX_LANCNFCE1_DATA_VEN"},
        {"where a.data between", "IX_AUDITO_DATA"},
        {"where a.enviar_msn = 0", "IX_AUDITO_ENVIAR_MSN"},
        {"where n.lida = 0", "IX_NOTIFICACAO_LIDA"},
        {"from capagar where datavenc", "IX_CAPAGAR_DATAVENC"},
        {"databaixa is null and datavenc = ?", "IX_CONTREC_DATAVENC"},
        {"databaixa is null and datavenc < ?", "IX_CONTREC_DATAVENC"},
        {"databaixa is null and datavenc > ?", "IX_CONTREC_DATAVENC"},
    };
    for (const auto &r : reads) {
        const QStringList matching = selects.filter(QLatin1String(r.text));
        EXPECT_FALSE(matching.isEmpty()) << "no statement holds " << r.text;
        for (const QString &sql : matching) {
            const QString plan = fb::Statement(db(), sql).plan();
            EXPECT_TRUE(plan.contains(QLatin1String(r.index))) << sql.toStdString() << "\n" << plan.toStdString();
        }
    }
}

}  // namespace
