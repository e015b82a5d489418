// Which receipt printer the settlement's thermal outputs go to: the
// company's model and port only when IMP_CONFIG_ACERTO is exactly "EMPRESA",
// else Conf.ini's, whatever the other side holds.
#include "acerto/core/printing/printer.h"
#include "platform/print/poscommands.h"
#include "tests/acerto/printing/printfixture.h"

#include <gtest/gtest.h>

namespace {

struct Choice {
    const char *impConfig;
    const char *expectedFile;  // the file that got the bytes
    bool escPos;               // model 1 (ESC/POS) rather than 0 (plain text)
};

class PrinterChoice : public PrintTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(PrinterChoice, TheCompanyKeepsModelAndPortOnlyWhenItSaysSo)
{
    const Choice &c = GetParam();
    setCompany({{QStringLiteral("IMP_CONFIG_ACERTO"), QString::fromUtf8(c.impConfig)},
                {QStringLiteral("IMP_MODELO_ACERTO"), int64_t{0}},
                {QStringLiteral("IMP_PORTA_ACERTO"), root.filePath(QStringLiteral("empresa.out"))}});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(QStringLiteral("conf.out")));

    acerto::imprimirTermica(acerto::impressoraDoAcerto(dm), {QStringLiteral("ABC"), acerto::kCorteTotal});

    const QString other = QLatin1String(c.expectedFile) == QLatin1String("conf.out") ? QStringLiteral("empresa.out")
                                                                                     : QStringLiteral("conf.out");
    EXPECT_TRUE(root.readFile(other).isEmpty());
    const QByteArray bytes = root.readFile(QLatin1String(c.expectedFile));
    const print::PosCommandSet commands =
        c.escPos ? print::PosCommandSet::EscPosEpson : print::PosCommandSet::PlainText;
    EXPECT_EQ(bytes, print::posInitialise(commands, print::PosCodePage::Cp850) + QByteArray("ABC\n") +
                         print::posCut(commands, false));
}

INSTANTIATE_TEST_SUITE_P(Settings, PrinterChoice,
                         ::testing::Values(Choice{"EMPRESA", "empresa.out", false}, Choice{"empresa", "conf.out", true},
                                           Choice{"CONF", "conf.out", true}, Choice{"", "conf.out", true}));

TEST_F(PrintTest, AModelThatIsNoNumberPrintsNothing)
{
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo_Acerto"), QStringLiteral("Epson"));
    EXPECT_ANY_THROW(acerto::imprimirTermica(acerto::impressoraDoAcerto(dm), {QStringLiteral("ABC")}));
    EXPECT_TRUE(printed().isEmpty());
}

}  // namespace
