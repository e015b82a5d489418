#include "escriba/core/sintegra/record.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using escriba::RecordBuffer;
using text::Currency;

Currency c(const char *plain) { return *Currency::parse(plain); }

TEST(SintegraFields, StrZeroPadsOnTheLeftAndNeverCuts)
{
    EXPECT_EQ(escriba::StrZero(5, 4), "0005");
    EXPECT_EQ(escriba::StrZero(0, 3), "000");
    EXPECT_EQ(escriba::StrZero(-5, 4), "00-5");
    EXPECT_EQ(escriba::StrZero(123456, 4), "123456");
    EXPECT_EQ(escriba::StrZero(-12345, 3), "-12345");
}

TEST(SintegraFields, TZeroWritesHundredthsAndTZero3decThousandths)
{
    const struct {
        int width;
        const char *amount;
        const char *tzero;
    } cases[] = {
        {4, "18", "1800"},
        {13, "0", "0000000000000"},
        {13, "-12.34", "00000000-1234"},
        {13, "25000000", "0002500000000"},
        {13, "1234.567", "0000000123457"},
        // Ties round away from zero, as an amount shown with two decimals.
        {4, "0.125", "0013"},
        {5, "-0.125", "00-13"},
        {4, "0.124", "0012"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.amount);
        EXPECT_EQ(escriba::TZero(tc.width, c(tc.amount)), tc.tzero);
    }
    EXPECT_EQ(escriba::TZero3dec(13, c("2.5")), "0000000002500");
    EXPECT_EQ(escriba::TZero3dec(13, c("10.5")), "0000000010500");
    EXPECT_EQ(escriba::TZero3dec(13, c("0.0005")), "0000000000001");
    EXPECT_EQ(escriba::roundedAsShown(c("2.005")), c("2.01"));
    EXPECT_EQ(escriba::roundedAsShown(c("-2.005")), c("-2.01"));
}

TEST(SintegraFields, PartiesAndStateRegistrationsAreWrittenAsTheirDigits)
{
    using escriba::cnpjField;
    using escriba::inscricaoField;
    const struct {
        QString (*field)(const QString &);
        const char *stored;
        const char *written;
    } cases[] = {
        {cnpjField, "23.456.789/0001-03", "23456789000103"},
        {cnpjField, "12345678000195", "12345678000195"},
        // A CPF, stored with its punctuation or with a blank.
        {cnpjField, "987.654.321-00", "00098765432100"},
        {cnpjField, " 98765432100", "00098765432100"},
        {inscricaoField, "367.048.221.0035", "3670482210035 "},
        {inscricaoField, "062.307.904.0081", "0623079040081 "},
        {inscricaoField, "12345", "12345         "},
        // Never more than 14 digits.
        {inscricaoField, "0012345670099887", "00123456700998"},
        {inscricaoField, "ISENTO", "ISENTO"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.stored);
        EXPECT_EQ(tc.field(QString::fromUtf8(tc.stored)), tc.written);
    }
}

TEST(SintegraRecord, FieldsLandAtTheirPositionsOneBytePerCharacter)
{
    RecordBuffer l;
    EXPECT_EQ(l.bytes(), QByteArray(126, ' '));

    l.MontaLinha(1, QStringLiteral("AÇÃO"));
    // A character outside WIN1252, one of two UTF-16 units, and a control
    // character each take one position.
    l.MontaLinha(10, QStringLiteral("Ω😀\tX"));
    l.MontaLinha(120, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(l.bytes().size(), 126);
    EXPECT_EQ(l.bytes().left(4), QByteArray("A\xc7\xc3O"));
    EXPECT_EQ(l.bytes().mid(9, 4), QByteArray("?? X"));
    EXPECT_EQ(l.bytes().mid(119), QByteArray("ABCDEFG")) << "what falls beyond 126 is dropped";

    l.MontaLinha(2, QStringLiteral("EE"));
    l.MontaLinha(5, QString());
    EXPECT_EQ(l.bytes().left(5), QByteArray("AEEO ")) << "a later field overwrites; an empty one writes nothing";

    l.limpaLinha();
    EXPECT_EQ(l.bytes(), QByteArray(126, ' '));
}

}  // namespace
