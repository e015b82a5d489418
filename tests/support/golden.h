#pragma once
// Printed output checked against a golden file kept under tests/: the lines
// must match exactly. On a mismatch the actual output is written to the
// build folder (testtmp/golden/<name>) and the failure names the first
// differing line. GOLM_UPDATE_GOLDEN=1 rewrites the golden file instead,
// for a layout that was meant to change (review the diff before committing).

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

::testing::AssertionResult matchesGolden(const QString &goldenFolder, const QString &name, const QStringList &actual);
