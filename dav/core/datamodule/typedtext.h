#pragma once
// A text the user typed, compared with a column (LIKE, STARTING WITH). A bare
// parameter takes the column's size, so a longer text (or one with "%" around
// it) would fail instead of finding nothing; bound as this wider text it
// simply matches no row.

#include <QString>

namespace dav {

inline const QString kTypedText = QStringLiteral("CAST(? AS VARCHAR(100))");

}  // namespace dav
