#pragma once
// A text the user typed, compared with a column (LIKE, STARTING WITH). A bare
// parameter takes the column's size, so a longer text (or one with "%" around
// it) would fail instead of finding nothing; bound as this wider text it
// simply matches no row.

#include <QString>

namespace dav {

inline constexpr int kTypedTextLength = 100;
inline const QString kTypedText = QStringLiteral("CAST(? AS VARCHAR(%1))").arg(kTypedTextLength);
// The longest typed text a search takes with a "%" on either side; a longer
// one is longer than any column it is compared with.
inline constexpr int kLongestTypedText = kTypedTextLength - 2;

}  // namespace dav
