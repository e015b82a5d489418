#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"

#include "tests/escriba/support/filetest.h"

#include <gtest/gtest.h>

namespace {

class SintegraProducts : public EscribaFileTest {};

// Codes that no inventory item gives: register 75 over a scratch table
// filled here, as registers 54, 60 and 61 fill it.
TEST_F(SintegraProducts, AShortCodeIsLookedUpAsAProductCodeAndALongerOneIsNot)
{
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF) VALUES (4567, 'GRAMPEADOR METAL', 'PC')");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF) VALUES (12345678, 'PERFURADOR', 'UN')");
    // A barcode row of the code whose product is gone: the row with "1"
    // before the code is not looked for then.
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('00000000007777', 9999)");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('100000000007777', 4567)");
    const escriba::GenerationInput input = march2024();
    const QString path = root.filePath("75.TXT");
    {
        escriba::OutputFile file(path);
        escriba::Generation g(dm, input, view, *dm.TQEmpresa(), file);
        g.inicio = QDate(2024, 3, 1);
        g.fim = QDate(2024, 3, 31);
        g.scratch.add({"00000000004567", "", "", "", {}});
        g.scratch.add({"00000012345678", "", "", "18", {}});
        g.scratch.add({"00000000004567", "OUTRA", "KG", "7", {}});
        g.scratch.add({"00000000007777", "", "", "", {}});
        escriba::writeRegister75(g);
        file.commit();
        EXPECT_EQ(g.counters.count(75), 3) << "a code is added once, by the first step that meets it";
    }
    EXPECT_EQ(fileLines(path),
              (QStringList{
                  "7520240301202403310000000000456700000000GRAMPEADOR METAL                                     PC    "
                  "000000000000000000000000000",
                  "7520240301202403310000000000777700000000Produto                                              UND   "
                  "000000000000000000000000000",
                  "7520240301202403310000001234567800000000Produto                                              UND   "
                  "000001800000000000000000000"}));
}

TEST_F(SintegraProducts, TheSintegraDatabaseIsAskedOnlyWithSixtyTickedAndItsPathSet)
{
    loadMonth();
    const auto descriptionOf25 = [this](const escriba::GenerationInput &input) {
        const escriba::GenerationResult result = generate(input);
        EXPECT_TRUE(result.written);
        for (const QString &line : linesOf(result.path, "75")) {
            if (line.mid(18, 14) == QLatin1String("00000000000025")) return line.mid(40, 53).trimmed();
        }
        return QStringLiteral("(no line)");
    };
    EXPECT_EQ(descriptionOf25(march2024()), "LÁPIS DE COR 12 CORES");

    escriba::GenerationInput without60 = march2024();
    without60.registers.tipo60 = false;
    EXPECT_EQ(descriptionOf25(without60), "Produto");

    setCaminhoSintegra(root.filePath("nao-existe/SINTEGRA.FDB"));
    connect();
    EXPECT_EQ(descriptionOf25(march2024()), "Produto") << "a look-up that fails finds nothing";
    setCaminhoSintegra({});
    EXPECT_EQ(descriptionOf25(march2024()), "Produto");
}

}  // namespace
