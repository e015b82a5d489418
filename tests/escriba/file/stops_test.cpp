#include "escriba/core/sintegra/generator.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"
#include "tests/escriba/support/filetest.h"

#include <QDir>
#include <QFile>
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

// A view that, at one text the generation shows, ends the program's
// attachments to a database, as a server that goes away ends them.
class CuttingView : public RecordingView {
public:
    CuttingView(QString at, std::function<void()> cut) : at_(std::move(at)), cut_(std::move(cut)) {}

    void Status(const QString &text) override
    {
        RecordingView::Status(text);
        reached(text);
    }
    void rowStatus(const QString &text) override
    {
        RecordingView::rowStatus(text);
        reached(text);
    }
    void stepLabel(const QString &text) override
    {
        RecordingView::stepLabel(text);
        reached(text);
    }

    bool cut = false;

private:
    void reached(const QString &text)
    {
        if (cut || text != at_) return;
        cut_();
        cut = true;
    }

    QString at_;
    std::function<void()> cut_;
};

// Every attachment to the database but `own`'s ended.
void cutOthers(fb::Database &own)
{
    fb::Transaction tx(own);
    fb::execute(tx, QStringLiteral("DELETE FROM MON$ATTACHMENTS "
                                   "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"));
    tx.commit();
}

TEST_F(SintegraStops, AConnectionLostInAnyStepEndsTheGenerationAndLeavesTheEarlierFile)
{
    const auto cutSintegra = [this] {
        fb::Database own = sintegra.attach();
        cutOthers(own);
    };
    const auto cutCaixa01 = [this] {
        fb::Database own = fb::Database::attach(embeddedParams(root.filePath("terminais/01/CAIXA01.FDB")));
        cutOthers(own);
    };
    const auto cutSuite = [this] { cutOthers(db()); };
    const struct {
        const char *step;
        const char *at;
        std::function<void()> cut;
    } cases[] = {
        {"60, a terminal's printer days", "PDV1 Tipo 60 Analítico", cutSintegra},
        {"61, a terminal's NFC-e days", "SINTEGRA TIPO 61 CAIXA CAIXA 01  NFC-e: 05/03/2024", cutCaixa01},
        {"61R, the products of a terminal", "SINTEGRA TIPO 61R - CODBARRA 7890000012345", cutSuite},
        {"75, the descriptions of the SINTEGRA database", "SINTEGRA TIPO 75", cutSintegra},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.step);
        QFile::remove(root.filePath("Logs/escriba.log"));
        CuttingView cutting(QString::fromUtf8(tc.at), tc.cut);

        try {
            const escriba::GenerationResult result = escriba::gerarSintegra(dm, march2024(), cutting);
            ADD_FAILURE() << "the file was " << (result.written ? "written" : "stopped") << " with the failures "
                          << result.failures.join('\n').toStdString();
        } catch (const fb::Error &e) {
            EXPECT_TRUE(e.isConnectionLost()) << e.what();
        }

        EXPECT_TRUE(cutting.cut);
        EXPECT_FALSE(root.readFile("Logs/escriba.log").contains("ERRO: ")) << "no step ended early";
        EXPECT_TRUE(cutting.informations.isEmpty()) << cutting.informations.join('\n').toStdString();
        expectOnlyTheEarlierFile();
        // The program's connections made again, as after a restart.
        dm.DB_DAT = {};
        dm.DB_SINT = {};
        dm.DBFiscal = {};
        connect();
    }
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
