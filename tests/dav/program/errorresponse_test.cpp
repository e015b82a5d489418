// What the central handler does for a failure message, and what it leaves
// behind when no database is at hand: the log line, the box and the end.
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "platform/fb/error.h"
#include "platform/print/printerror.h"
#include "platform/process/launcher.h"
#include "platform/text/codepage.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using Box = dav::ErrorResponse::Box;

struct ResponseCase {
    const char *message;
    dav::ErrorResponse expected;
};

class KnownFailures : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(KnownFailures, TurnIntoTheirResponse)
{
    EXPECT_EQ(dav::responseTo(QString::fromUtf8(GetParam().message)), GetParam().expected);
}

const QString kSemRede = QStringLiteral("O sistema não esta conseguindo acessar o arquivo, verifique sua rede!");

INSTANTIATE_TEST_SUITE_P(
    Messages, KnownFailures,
    ::testing::Values(
        ResponseCase{"is not a valid date", {Box::Warning, QStringLiteral("Data inválida, VERIFIQUE!")}},
        // The first matching row wins: no reconnect for a date failure.
        ResponseCase{"not a valid date; Unable to complete network request to host",
                     {Box::Warning, QStringLiteral("Data inválida, VERIFIQUE!")}},
        ResponseCase{"'25:00' is not a valid time", {Box::Warning, QStringLiteral("Hora inválida, VERIFIQUE!")}},
        ResponseCase{"failed to resolve service gds_db/tcp",
                     {Box::Warning, QStringLiteral("Firebird não esta instalado, VERIFIQUE!"), true}},
        ResponseCase{"Printer selected is not valid",
                     {Box::Warning, QStringLiteral("A impressora selecionada no windows não é válida,VERIFIQUE!")}},
        ResponseCase{"unsuccessful metadata update",
                     {Box::Warning, QStringLiteral("Foi encontrado um erro no banco pode estar corrompido, VERIFIQUE\n"
                                                   "unsuccessful metadata update")}},
        ResponseCase{"error 11949", {Box::Message, QStringLiteral("Intervalo de data inválida, VERIFIQUE!")}},
        ResponseCase{"Cannot focus a disabled or invisible window",
                     {Box::Message, QStringLiteral("Não é possível focar a tela, invisível ou desabilitada")}},
        // Case matters: the search is for the exact text.
        ResponseCase{"VALID DATE", {}},
        // A lost connection is known by the failure's kind, never by its text.
        ResponseCase{"Unable to complete network request to host \"srv\"", {}},
        ResponseCase{"Error writing to the table", {Box::Message, kSemRede, true}},
        ResponseCase{"Out of memory",
                     {Box::Warning,
                      QStringLiteral("Memória pode estar cheia saia do GOLM e feche alguns programas e entre novamente\n")}},
        ResponseCase{"Out of memory.", {}},
        ResponseCase{"arithmetic exception, numeric overflow", {}}));

struct FailureCase {
    const char *name;
    std::function<void()> raise;
    dav::ErrorResponse expected;
};

TEST(Failures, TurnIntoTheirResponseByKind)
{
    using fb::ErrorKind;
    using print::PrintErrorKind;
    const QString lost = QStringLiteral("Error reading data from the connection.");
    const FailureCase cases[] = {
        {"a lost connection reconnects", [&] { throw fb::Error(ErrorKind::ConnectionLost, lost); },
         {Box::None, {}, false, true}},
        // The known texts come first and say what happens.
        {"a known text of a lost connection",
         [] { throw fb::Error(ErrorKind::ConnectionLost, QStringLiteral("is not a valid date")); },
         {Box::Warning, QStringLiteral("Data inválida, VERIFIQUE!")}},
        // The further tests are independent of each other.
        {"a lost connection while writing a table",
         [] { throw fb::Error(ErrorKind::ConnectionLost, QStringLiteral("Error writing to the table")); },
         {Box::Message, kSemRede, true, true}},
        {"a refused statement does not reconnect",
         [] { throw fb::Error(ErrorKind::Database, QStringLiteral("Unable to complete network request to host")); },
         {}},
        {"no such printer, and why",
         [] { throw print::PrintError(PrintErrorKind::InvalidPrinter, QStringLiteral("Impressora não encontrada: X")); },
         {Box::Warning, QStringLiteral("A impressora selecionada no windows não é válida,VERIFIQUE!\n"
                                       "Impressora não encontrada: X")}},
        {"a port that does not open",
         [] { throw print::PrintError(PrintErrorKind::PortUnavailable, QStringLiteral("Porta /dev/ttyS9 indisponível")); },
         {Box::Warning, QStringLiteral("Porta /dev/ttyS9 indisponível")}},
        {"a configured program that is missing",
         [] { throw proc::LaunchError({proc::LaunchStatus::NotFound, QStringLiteral("/opt/golm/acerto")}); },
         {Box::Warning, QStringLiteral("Programa não encontrado: /opt/golm/acerto")}},
        {"a plain failure", [] { throw std::runtime_error("arithmetic exception"); }, {}},
    };
    for (const FailureCase &c : cases) {
        try {
            c.raise();
        } catch (const std::exception &e) {
            EXPECT_EQ(dav::responseTo(e), c.expected) << c.name;
        }
    }
}

class TratarErroWithoutDatabase : public ::testing::Test {
protected:
    TratarErroWithoutDatabase() { dav::resetState(); }
    ~TratarErroWithoutDatabase() override
    {
        dav::resetState();
        dav::clearEndRequest();
    }

    QString logText() const { return text::fromWin1252(root.readFile(QStringLiteral("Logs/dav.log"))); }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))};
};

TEST_F(TratarErroWithoutDatabase, AppendsOneLinePerFailure)
{
    dav::vPosicao = QStringLiteral("Pos223");
    dav::TratarErro(QStringLiteral("falha um"));
    dav::vPosicao = QStringLiteral("POS4063");
    dav::TratarErro(QStringLiteral("falha dois ç"));

    EXPECT_EQ(logText(), QStringLiteral("ERRO: Pos223-falha um Dia: 05/03/2026 Hora: 14:07:09 DAV\n"
                                        "ERRO: POS4063-falha dois ç Dia: 05/03/2026 Hora: 14:07:09 DAV\n"));
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_FALSE(dav::endRequested());
}

TEST_F(TratarErroWithoutDatabase, ShowsTheHintAndEndsWhenThereIsNoServer)
{
    dav::TratarErro(QStringLiteral("Unable to complete network request to host \"x\". Failed to locate host "
                                   "machine. failed to resolve service gds_db/tcp"));

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Firebird não esta instalado, VERIFIQUE!");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    EXPECT_TRUE(dav::endRequested());
}

TEST_F(TratarErroWithoutDatabase, APrinterFailureIsShownAndLoggedWithoutAReconnect)
{
    dav::vPosicao = QStringLiteral("Imp01");
    dav::TratarErro(print::PrintError(print::PrintErrorKind::InvalidPrinter,
                                      QStringLiteral("Impressora não encontrada: EPSON")));
    dav::TratarErro(print::PrintError(print::PrintErrorKind::PortUnavailable,
                                      QStringLiteral("Não foi possível abrir a porta /dev/usb/lp9")));

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("A impressora selecionada no windows não é válida,VERIFIQUE!\n"
                                                                 "Impressora não encontrada: EPSON"),
                                                  QStringLiteral("Não foi possível abrir a porta /dev/usb/lp9")}));
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    EXPECT_EQ(logText(), QStringLiteral("ERRO: Imp01-Impressora não encontrada: EPSON Dia: 05/03/2026 Hora: 14:07:09 DAV\n"
                                        "ERRO: Imp01-Não foi possível abrir a porta /dev/usb/lp9 Dia: 05/03/2026 Hora: "
                                        "14:07:09 DAV\n"));
    EXPECT_FALSE(dav::endRequested());
}

TEST_F(TratarErroWithoutDatabase, StillRunsWhenTheLogCannotBeWritten)
{
    QDir(root.filePath(QStringLiteral("Logs"))).removeRecursively();
    root.writeFile(QStringLiteral("Logs"), "a file where the folder should be");
    dav::TratarErro(QStringLiteral("is not a valid time"));
    ASSERT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Hora inválida, VERIFIQUE!")});
}

}  // namespace
