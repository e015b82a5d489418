#include "escriba/core/sintegra/generator.h"

#include "platform/fb/error.h"
#include "platform/text/conversionerror.h"
#include "tests/escriba/support/filetest.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using escriba::StopFocus;

class SintegraStops : public EscribaFileTest {
protected:
    SintegraStops()
    {
        loadMonth();
        root.writeFile("Sintegra/" + QFileInfo(monthFile()).fileName(), kEarlier);
    }

    // Only the earlier file is in the output folder, as it was.
    void expectOnlyTheEarlierFile()
    {
        EXPECT_EQ(QDir(root.filePath("Sintegra")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(monthFile()).fileName()});
        EXPECT_EQ(root.readFile("Sintegra/" + QFileInfo(monthFile()).fileName()), kEarlier);
    }

    const QByteArray kEarlier = "the file of an earlier generation\r\n";
};

TEST_F(SintegraStops, AStopLeavesNoNewFileAndTheEarlierOneAsItWas)
{
    const struct {
        const char *what;
        std::function<void(escriba::GenerationInput &)> change;
        const char *stop;
        StopFocus focus;
    } cases[] = {
        {"no start date", [](auto &in) { in.dataInicial = escriba::kDataVazia; }, "Data inicial vazia",
         StopFocus::DataInicial},
        {"no end date", [](auto &in) { in.dataFinal = escriba::kDataVazia; }, "Data Final vazia", StopFocus::DataFinal},
        {"an inventory never printed", [](auto &in) { in.dataInventario = "31/12/2022"; },
         "Inventário não encontrado,  VERIFIQUE!", StopFocus::None},
        {"no such inventory", [](auto &in) { in.dataInventario = "30/06/2023"; },
         "Inventário não encontrado,  VERIFIQUE!", StopFocus::None},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.what);
        escriba::GenerationInput input = march2024();
        tc.change(input);
        view.statuses.clear();
        const escriba::GenerationResult result = generate(input);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.stopText, tc.stop);
        EXPECT_EQ(result.focus, tc.focus);
        EXPECT_EQ(view.statuses.value(view.statuses.size() - 1, "(none)"), "") << "the status window closes";
        expectOnlyTheEarlierFile();
    }
}

TEST_F(SintegraStops, ACompanyWithoutOneOfItsSixColumnsStops)
{
    for (const char *column : {"CPF_CGC", "IE", "NOME", "CIDADE", "ENDNUMERO", "TELEFONE1"}) {
        SCOPED_TRACE(column);
        const fb::Value kept = row(QStringLiteral("SELECT %1 FROM EMPRESA").arg(QLatin1String(column)))->value(0);
        setCompany({{column, " "}});
        const escriba::GenerationResult result = generate(march2024());
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.stopText, "Cadastro da empresa incompleto, VERIFIQUE!");
        setCompany({{column, kept}});
    }
    expectOnlyTheEarlierFile();
}

TEST_F(SintegraStops, AnErrorThatNoStepCatchesLeavesNoFileEither)
{
    escriba::GenerationInput notADay = march2024();
    notADay.dataFinal = "31/02/2024";
    EXPECT_THROW(generate(notADay), text::ConversionError);

    exec("ALTER TABLE PRODUTO DROP NBM");
    EXPECT_THROW(generate(march2024()), fb::Error) << "register 75 cannot read the products";
    expectOnlyTheEarlierFile();
}

TEST_F(SintegraStops, AStepThatEndsEarlyIsListedLoggedAndToldAtTheEnd)
{
    setCaminhoSintegra(root.filePath("nao-existe/SINTEGRA.FDB"));
    connect();

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written);
    ASSERT_EQ(result.failures.size(), 1) << "one failure however many codes ask";
    const QString failure = result.failures[0];
    EXPECT_TRUE(failure.startsWith("TIPO75 - ")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("nao-existe")) << failure.toStdString();
    EXPECT_EQ(view.messages.last(), failure);
    EXPECT_EQ(root.readFile("Logs/escriba.log").count("ERRO: TIPO75 - "), 1);
    EXPECT_EQ(result.endText(),
              "Arquivo Sintegra gerado em:\r\r" + monthFile() + "\r\rEtapas que não terminaram:\r" + failure);
    EXPECT_EQ(linesOf(result.path, "75").filter("Produto").size(), 3) << "25, 26 and 27 found nowhere else";
}

}  // namespace
