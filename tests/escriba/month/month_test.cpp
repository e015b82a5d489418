#include "escriba/core/sintegra/generator.h"
#include "escriba/core/sintegra/inventory.h"

#include "tests/escriba/support/filetest.h"
#include "tests/support/golden.h"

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
    EXPECT_EQ(view.stepLabels, (QStringList{"Tipo 10", "Tipo 11", "Tipo 61  ", "Tipo 70  ",
                                            "Processando Registro tipo 70", "Tipo 74  ",
                                            "Processando Registro tipo 74", "Tipo 75  "}));
    EXPECT_EQ(view.progressRows, (QList<int64_t>{3, 13, 11})) << "74's count reads the items before the products";
    EXPECT_EQ(view.rowsDone, 25);
    EXPECT_EQ(view.itemLabels.mid(0, 4), (QStringList{"1234", "998", "77", "13"}));

    view.statuses.clear();
    generate(march2024MasterOnly());
    EXPECT_EQ(view.statuses.mid(3, steps.size()), steps);
}

TEST_F(SintegraMonth, TheInventoryCheckCountsAndSumsTheWrittenItems)
{
    const escriba::Tipo74Total missing = escriba::AnalisarTipo74Sintegra(monthFile());
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.message(), "Arquivo não encontrado: " + monthFile());

    generate(march2024());
    const escriba::Tipo74Total total = escriba::AnalisarTipo74Sintegra(monthFile());
    EXPECT_EQ(total.count, 11);
    EXPECT_EQ(total.sum, money("1592.81"));
    EXPECT_EQ(total.message(), "Processamento Concluído!\r\nTotal de registros Tipo 74: 11\r\nSoma Total: R$ 1.592,81");
}

}  // namespace
