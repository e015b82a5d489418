#include "platform/text/codepage.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kSample = QStringLiteral(u"AÇÃO É Nº");

TEST(CodePage, WritesTheSuiteAndPrinterCodePages)
{
    EXPECT_EQ(text::toWin1252(kSample), QByteArray("\x41\xC7\xC3\x4F\x20\xC9\x20\x4E\xBA"));
    EXPECT_EQ(text::toCodePage(kSample, "CP850"), QByteArray("\x41\x80\xC7\x4F\x20\x90\x20\x4E\xA7"));
    EXPECT_EQ(text::toWin1252(QStringLiteral(u"R$ 10 €")), QByteArray("R$ 10 \x80"));
}

TEST(CodePage, ReadsBackWhatItWrites)
{
    for (const char *page : {"WIN1252", "CP850", "NONE", "CP860"}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(text::fromCodePage(text::toCodePage(kSample, page), page), kSample);
    }
    EXPECT_EQ(text::fromCodePage(QByteArray("\x41\x80\xC7\x4F"), "DOS850"), QStringLiteral(u"AÇÃO"));
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks)
{
    // One "?" per character, also for a character outside the 16-bit range.
    EXPECT_EQ(text::toWin1252(QStringLiteral(u"a✓b😀c")), QByteArray("a?b?c"));
    EXPECT_EQ(text::toCodePage(QStringLiteral(u"10 €"), "CP850"), QByteArray("10 ?"));
    // 0x81 has no character in WIN1252.
    EXPECT_EQ(text::fromWin1252(QByteArray("a\x81z")), QStringLiteral("a?z"));
    EXPECT_EQ(text::toWin1252(QString()), QByteArray());
}

TEST(CodePage, UnknownCodePageIsAnError)
{
    EXPECT_THROW(text::toCodePage(kSample, "NO-SUCH-PAGE"), std::invalid_argument);
    EXPECT_THROW(text::fromCodePage("x", "NO-SUCH-PAGE"), std::invalid_argument);
}

}  // namespace
