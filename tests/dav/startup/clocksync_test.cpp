// Setting the workstation's clock from the date/time service.
#include "dav/core/startup/clocksync.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QDateTime kAgora(QDate(2025, 3, 13), QTime(9, 30));

class ClockSync : public ::testing::Test {
protected:
    void setHost(const QString &host)
    {
        ini::IniFile(paths::confIni()).writeString(QStringLiteral("DAV"), QStringLiteral("Servidor_DataHora"), host);
    }
    // Runs the synchronisation with the service answering `answer`.
    void synchronise(const QString &answer)
    {
        dav::SincronizarDataHora([&](const QString &url) {
            asked << url;
            return answer;
        });
    }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock{kAgora};
    QStringList asked;
};

TEST_F(ClockSync, WithoutAHostTheServiceIsNotAsked)
{
    synchronise(QStringLiteral("13/03/2025 10:00:00"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(clock->setRequests().empty());
}

TEST_F(ClockSync, TheHostSettingNamesTheService)
{
    setHost(QStringLiteral(" hora.exemplo.com.br "));
    synchronise({});
    EXPECT_EQ(asked, QStringList{"https://hora.exemplo.com.br/update/api/api.php?funcao=get_datetime"});
}

TEST_F(ClockSync, OnlyALaggingClockIsSet)
{
    setHost(QStringLiteral("hora.exemplo.com.br"));
    struct Case {
        const char *answer;
        std::optional<QDateTime> setTo;
        const char *message;  // nullptr: none
    };
    const Case cases[] = {
        {"13/03/2025 09:30:01", QDateTime(QDate(2025, 3, 13), QTime(9, 30, 1)), nullptr},
        {"14/03/2025 00:00:10", QDateTime(QDate(2025, 3, 14), QTime(0, 0, 10)),
         "ATENÇÃO: Data e/ou Hora do computador errada, VERIFIQUE!\n\n"
         "Servidor ON-LINE:  14/03/2025 00:00:10\n"
         "Seu Computador:    13/03/2025 09:30:00"},
        {"13/03/2025 09:30:00", std::nullopt, nullptr},
        {"13/03/2025 09:29:00", std::nullopt, nullptr},
        {"12/03/2025 23:00:00", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
        {"Servico indisponivel", std::nullopt, nullptr},
    };
    for (const Case &c : cases) {
        ScopedScriptedDialogs shown;
        ScopedFakeClock fresh(kAgora);
        synchronise(QString::fromUtf8(c.answer));
        EXPECT_EQ(fresh->setRequests(), c.setTo ? std::vector<QDateTime>{*c.setTo} : std::vector<QDateTime>{})
            << c.answer;
        EXPECT_EQ(shown->shownTexts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.answer;
    }
}

TEST_F(ClockSync, WithoutTheRightToSetTheClockNothingIsSaid)
{
    setHost(QStringLiteral("hora.exemplo.com.br"));
    clock->refuseSetting();
    synchronise(QStringLiteral("13/03/2025 09:45:00"));
    EXPECT_EQ(clock->setRequests().size(), 1u);
    EXPECT_EQ(clock->now(), kAgora);
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
