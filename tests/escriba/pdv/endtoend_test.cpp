#include "escriba/core/pdvimport/terminalimport.h"
#include "platform/fb/script.h"
#include "tests/escriba/pdv/pdvtest.h"
#include "tests/escriba/support/filetest.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {

// Two terminals imported into an empty SINTEGRA database, then the file of
// March 2024 with register 60 and the registers it needs.
class ImportedMonth : public EscribaFileTest {
protected:
    ImportedMonth()
    {
        fb::runScript(db(), fb::readScriptFile(monthFolder() + "/suite.sql"));
        for (int codigo = 1; codigo <= 2; ++codigo) {
            const QString nome = QString("CAIXA0%1").arg(codigo);
            folders.emplace_back(root.filePath("pdv/" + nome));
            addTerminal(codigo, nome, folders.back().path());
            folders.back().setConfImp(codigo, QString("BE0%1").arg(codigo));
            folders.back().addRate(18, "01");
            folders.back().addRate(12, "02");
        }
    }

    QStringList lines60()
    {
        escriba::GenerationInput input = march2024();
        input.registers.tipo61 = false;
        input.registers.tipo70 = false;
        input.registers.tipo74 = false;
        const escriba::GenerationResult result = generate(input);
        EXPECT_TRUE(result.written) << result.stopText.toStdString();
        return linesOf(result.path, "60");
    }

    std::vector<TerminalFolder> folders;
    RecordingImportView importView;
};

TEST_F(ImportedMonth, ImportedTerminalsGiveTheFilesRegisterSixty)
{
    folders[0].addCoupon({10, march(4), {{"T1", money("60.00")}, {"T2", money("40.00")}}, "D", money("10.00")});
    folders[0].addCoupon({11, march(4), {{"FF", money("5.00")}}});
    folders[0].addReduction(march(4), money("95.00"), 7);
    folders[1].addCoupon({20, march(5), {{"01", money("30.00"), money("1.00")}}});
    folders[1].addReduction(march(5), money("29.00"), 3);

    escriba::importTerminals(dm, {march(1), march(31)}, importView);

    // The first terminal's 60A: slot 1 "12" and slot 2 "18" after the
    // coupon discount was spread (36,00 and 54,00), "F" and the day's
    // "DESC"; the second's day is 1,00 short of its slots, which its first
    // rate gives back.
    EXPECT_TRUE(matchesGolden(GOLDEN_DIR, "register60.txt", lines60()));
}

}  // namespace
