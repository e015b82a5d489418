#include "shared/core/utils.h"

#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

TEST(VersaoArquivo, ReadsTheVersionTheBuildEmbedded)
{
    // This test program is built with golm_embed_version(... VERSION 1.0.10.3).
    EXPECT_EQ(shared::VersaoArquivo(QCoreApplication::applicationFilePath()), QStringLiteral("10103"));
}

// Put together at run time: a marker written whole in this file would be one
// more marker in this very test program.
QByteArray marker(const char *version, bool terminated = true)
{
    QByteArray m = QByteArray("GOLM") + "VERSION=" + version;
    if (terminated) m += '\0';
    return m;
}

TEST(VersaoArquivo, AnswersTheFirstWellFormedMarkerOr1000)
{
    TempGolmRoot root;
    const struct {
        const char *name;
        QByteArray content;
        const char *expected;
    } cases[] = {
        {"plain", "no version here", "1000"},
        {"empty", "", "1000"},
        {"marker", "xx " + marker("2.2.0.5") + "yy", "2205"},
        {"three numbers, then a good one", marker("1.2.3") + marker("1.0.7.2"), "1072"},
        {"no terminator", marker("2.2.0.5", false), "1000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(shared::VersaoArquivo(root.writeFile(QString::fromLatin1(c.name), c.content)),
                  QString::fromLatin1(c.expected))
            << c.name;
    }
    EXPECT_EQ(shared::VersaoArquivo(root.filePath(QStringLiteral("missing"))), QStringLiteral("1000"));
}

}  // namespace
