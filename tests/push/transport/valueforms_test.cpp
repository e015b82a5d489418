#include "push/core/transport/helpers.h"
#include "push/core/transport/valueforms.h"

#include "tests/support/suitedb_test.h"

#include <gtest/gtest.h>

namespace {

TEST(PushValueForms, DatabaseTextIsWhatTheWorkstationShowed)
{
    const struct {
        fb::Value value;
        const char *text;
    } cases[] = {
        {fb::Value(), ""},
        {fb::Value(money("1500")), "1500"},
        {fb::Value(money("12.5")), "12,5"},
        {fb::Value(money("-0.0001")), "-0,0001"},
        {fb::Value(int64_t{42}), "42"},
        {fb::Value(2.675), "2,675"},
        {fb::Value(QDate(2026, 3, 5)), "05/03/2026"},
        {fb::Value(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3))), "05/03/2026 09:07:03"},
        {fb::Value(QTime(23, 0, 1)), "23:00:01"},
        {fb::Value(QStringLiteral(" A/B ")), " A/B "},
    };
    for (const auto &c : cases) EXPECT_EQ(push::databaseText(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(PushValueForms, AmountsDaysStampsAndMonths)
{
    EXPECT_EQ(push::amountText(money("1500")), QStringLiteral("1500,00"));
    EXPECT_EQ(push::amountText(money("1234567.125")), QStringLiteral("1234567,13"));
    EXPECT_EQ(push::amountText(money("0.5")), QStringLiteral("0,50"));
    EXPECT_EQ(push::dayText(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    EXPECT_EQ(push::stampText(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 9))), QStringLiteral("2026-03-05 14:03:09"));
    EXPECT_EQ(push::NomeMes(1), QStringLiteral("janeiro"));
    EXPECT_EQ(push::NomeMes(3), QStringLiteral("março"));
    EXPECT_EQ(push::NomeMes(12), QStringLiteral("dezembro"));
    EXPECT_EQ(push::NomeMes(0), QString());
    EXPECT_EQ(push::NomeMes(13), QString());
}

TEST(PushHelpers, Md5HexDigestsAsciiWithOtherCharactersAsQuestionMarks)
{
    EXPECT_EQ(push::Md5Hex(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(push::Md5Hex(QStringLiteral("aço")), QStringLiteral("E66D5C5ED252DEAC96BE2C82F6BAC79D"));
    // One character beyond the 16-bit plane is one "?".
    EXPECT_EQ(push::Md5Hex(QString::fromUtf8("\xF0\x9F\x98\x80")), QStringLiteral("D1457B72C3FB323A2671125AEF3EAB5D"));
    EXPECT_EQ(push::Md5Hex(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(PushHelpers, LerCampoJsonReadsTheFirstElementOfDados)
{
    const struct {
        const char *json;
        const char *campo;
        const char *value;
    } cases[] = {
        {R"({"dados":[{"sinc_min":"5"}]})", "sinc_min", "5"},
        {R"({"dados":[{"sinc_min":"5"}]})", "sinc_hora", ""},
        {R"({"dados":[{"sinc_hora":"02:00"},{"sinc_hora":"03:00"}]})", "sinc_hora", "02:00"},
        {R"({"dados":[{"sinc_min":15}]})", "sinc_min", "15"},
        {R"({"dados":[{"sinc_min":null}]})", "sinc_min", ""},
        {R"({"dados":[]})", "sinc_min", ""},
        {R"({"outro":[]})", "sinc_min", ""},
        {"HTTP 404 Not Found", "sinc_min", ""},
        {"", "sinc_min", ""},
        {R"({"dados":{"sinc_min":"5"}})", "sinc_min", ""},
        {R"({"dados":["5"]})", "sinc_min", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(push::LerCampoJson(QString::fromUtf8(c.json), QString::fromUtf8(c.campo)), QString::fromUtf8(c.value))
            << c.json;
    EXPECT_THROW(push::LerCampoDados(QStringLiteral(R"({"dados":{"sinc_min":"5"}})"), QStringLiteral("sinc_min")),
                 std::runtime_error);
}

TEST(PushHelpers, LerValorJsonGivesTheMemberAsJsonText)
{
    const struct {
        const char *json;
        const char *value;
    } cases[] = {
        {R"({"id":2})", "2"},
        {R"({"id":"2"})", R"("2")"},
        {R"({"id":{"a":[1]}})", R"({"a":[1]})"},
        {R"({"outro":2})", ""},
        {"[2]", ""},
        {"id=2", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(push::LerValorJson(QString::fromUtf8(c.json), QStringLiteral("id")), QString::fromUtf8(c.value))
            << c.json;
}

}  // namespace
