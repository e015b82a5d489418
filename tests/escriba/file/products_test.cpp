#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"

#include "tests/escriba/support/filetest.h"

#include <gtest/gtest.h>

namespace {

class SintegraProducts : public EscribaFileTest {};

// Codes that no inventory item gives: register 75 over a scratch table
// filled here, as registers 54, 60 and 61 fill it.
TEST_F(SintegraProducts, ACodeTakesTheDescriptionUnitAndNcmOfTheProductItsLookUpsFind)
{
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF) VALUES (4567, 'GRAMPEADOR METAL', 'PC')");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF) VALUES (12345678, 'PERFURADOR', 'UN')");
    // A barcode row of the code whose product is gone: the row with "1"
    // before the code is not looked for then.
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('00000000007777', 9999)");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('100000000007777', 4567)");
    // Products known only through a barcode row, each with its NCM: one by
    // a row of the code itself, whose description the line takes from it
    // before that of a row of its EAN-13; one by a row of its EAN-13,
    // through which register 60 gave the code its description with the
    // product's NCM (stored without the leading zero); one by a row of its
    // EAN-13 that no register gave a description (a 61R product of the
    // PDV's barcode, a stored 60D row), whose description, unit and NCM the
    // line takes from it. And an NCM stored with its dots.
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NBM) VALUES (4600, 'UVA ITALIA', 'KG', '08061000')");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('07891234000017', 4600)");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NBM) VALUES (4603, 'UVA NIAGARA', 'CX', '08062000')");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7891234000017', 4603)");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NBM) VALUES (4601, 'MACA FUJI', 'KG', '8081000')");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7891234000024', 4601)");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NBM) VALUES (4604, 'PEPINO JAPONES', 'KG', '0707.00.00')");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7894561230070', 4604)");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, CODIGOBARRA, NBM) "
         "VALUES (4602, 'PERA WILLIAMS', 'UN', '7891234000031', '0808.30.00')");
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
        g.scratch.add({"07891234000017", "", "", "", {}});
        g.scratch.add({"07891234000024", "MACA FUJI", "KG", "0", {}, "8081000"});
        g.scratch.add({"07891234000031", "", "", "", {}});
        g.scratch.add({"07894561230070", "", "", "0", {}});
        escriba::writeRegister75(g);
        file.commit();
        EXPECT_EQ(g.counters.count(75), 7) << "a code is added once, by the first step that meets it";
    }
    EXPECT_EQ(fileLines(path),
              (QStringList{
                  "7520240301202403310000000000456700000000GRAMPEADOR METAL                                     PC    "
                  "000000000000000000000000000",
                  "7520240301202403310000000000777700000000Produto                                              UND   "
                  "000000000000000000000000000",
                  "7520240301202403310000001234567800000000Produto                                              UND   "
                  "000001800000000000000000000",
                  // The NCM of the product whose description the line takes, found through BARRA
                  "7520240301202403310789123400001708061000UVA ITALIA                                           KG    "
                  "000000000000000000000000000",
                  "7520240301202403310789123400002408081000MACA FUJI                                            KG    "
                  "000000000000000000000000000",
                  // The digits of an NCM stored with its dots, the description at 41 all the same
                  "7520240301202403310789123400003108083000PERA WILLIAMS                                        UN    "
                  "000000000000000000000000000",
                  "7520240301202403310789456123007007070000PEPINO JAPONES                                       KG    "
                  "000000000000000000000000000"}));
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
