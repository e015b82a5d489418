#include "escriba/core/sintegra/generator.h"
#include "escriba/core/sintegra/inventory.h"

#include "tests/escriba/support/filetest.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class SintegraMonth : public EscribaFileTest {
protected:
    SintegraMonth() { loadMonth(); }
};

TEST_F(SintegraMonth, TheMonthsWholeFile)
{
    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written) << result.stopText.toStdString();
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    EXPECT_TRUE(matchesGolden(monthFolder() + "/golden", "march2024.txt", fileLines(result.path)));
}

TEST_F(SintegraMonth, RegisterNinetyCountsTheLinesOfEachTypeAndTheWholeFile)
{
    const QStringList lines = fileLines(generate(march2024()).path);
    ASSERT_FALSE(lines.isEmpty());

    std::map<QString, int64_t> counted;
    for (const QString &line : lines) {
        const QString type = line.left(2);
        if (type != "10" && type != "11" && type != "90") ++counted[type];
    }
    const QString totals = lines.last().mid(30);
    std::map<QString, int64_t> listed;
    qsizetype at = 0;
    while (totals.mid(at, 2) != "99") {
        listed[totals.mid(at, 2)] = totals.mid(at + 2, 8).toLongLong();
        at += 10;
    }
    EXPECT_EQ(listed, counted);
    EXPECT_EQ(totals.mid(at + 2, 8).toLongLong(), lines.size());
}

TEST_F(SintegraMonth, EveryStepShowsItsStatusTickedOrNotAndItsRowsAsTheyGo)
{
    generate(march2024());

    const QStringList steps{"SINTEGRA TIPO 10", "SINTEGRA TIPO 11", "SINTEGRA TIPO 50", "SINTEGRA TIPO 54",
                            "SINTEGRA TIPO 60", "SINTEGRA TIPO 61", "SINTEGRA TIPO 70", "SINTEGRA TIPO 74",
                            "SINTEGRA TIPO 75", "SINTEGRA TIPO 90"};
    const QStringList start{"Aguarde Processando...", "", "Preparando para gerar SINTEGRA..."};
    EXPECT_EQ(view.statuses, start + steps + QStringList{""});
    EXPECT_EQ(view.stepLabels,
              (QStringList{"Tipo 10", "Tipo 11", "Tipo 50", "Tipo 50", "Tipo 54", "Tipo 54", "PDV1 Tipo 60 Analítico",
                           "PDV1 Tipo 60 Mestre", "CAIXA 2 Tipo 60 Analítico", "CAIXA 2 Tipo 60 Mestre", "Tipo 61  ",
                           "Processando Registro tipo 61", "Tipo 70  ", "Processando Registro tipo 70", "Tipo 74  ",
                           "Processando Registro tipo 74", "Tipo 75  "}));
    // 50 and 54 by pass; 60's printer days of PDV1 and CAIXA 2; 61's series D, Caixa 01's days and products,
    // Caixa 02's days, Caixa 05's days (none in March) and products; 70; 74's count reads the items before the
    // products.
    EXPECT_EQ(view.progressRows, (QList<int64_t>{8, 4, 13, 2, 3, 1, 3, 2, 3, 3, 0, 1, 3, 13, 21}));
    EXPECT_EQ(view.rowsDone, 78);
    for (const char *item : {"Nota Fiscal: 000005001", "Nota Fiscal: 5001", "20", "05/03/2024", "1234", "13",
                             "00000000000001",
                             "ECF: BE0910SN000000000001 Tipo 60 Mestre 06/03/2024"})
        EXPECT_TRUE(view.itemLabels.contains(item)) << item;
    for (const char *status : {"SINTEGRA TIPO 50 NOTA..:  001234567", "SINTEGRA TIPO 54 NOTA..:  000000088",
                               "SINTEGRA TIPO 61 CAIXA CAIXA 01  NFC-e: 06/03/2024",
                               "SINTEGRA TIPO 61R - CODBARRA ABC"})
        EXPECT_TRUE(view.rowStatuses.contains(status)) << status;
    EXPECT_EQ(view.messages, QStringList{"61R - Verifique codigo=11  'ABC' is not a valid floating point value"});
    EXPECT_TRUE(view.queries.value(0).contains("CASE WHEN N.DIG_FRETE_NF = 'S'")) << "the received notes' totals";

    view.statuses.clear();
    generate(march2024MasterOnly());
    EXPECT_EQ(view.statuses.mid(3, steps.size()), steps);
}

TEST_F(SintegraMonth, TheInventoryCheckCountsAndSumsTheWrittenItems)
{
    const escriba::Tipo74Total missing = escriba::AnalisarTipo74Sintegra(monthFile());
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.message(), "Arquivo não encontrado: " + monthFile());

    const QString written = generate(march2024()).path;
    // The check names the month's file from the company row as the
    // generation does: the name's letters without their accents.
    const escriba::Tipo74Total total = escriba::AnalisarTipo74Sintegra(dm, QStringLiteral("01/03/2024"));
    EXPECT_EQ(total.path, written);
    EXPECT_TRUE(written.endsWith("/F032024_EMPO_47.391.826-0001-92.TXT")) << written.toStdString();
    EXPECT_EQ(total.count, 11);
    EXPECT_EQ(total.sum, money("1592.81"));
    EXPECT_EQ(total.message(), "Processamento Concluído!\r\nTotal de registros Tipo 74: 11\r\nSoma Total: R$ 1.592,81");
}

}  // namespace
