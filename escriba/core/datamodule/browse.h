#pragma once
// Rows of the SINTEGRA database as the forms' read-only grids show them:
// the column names and every value as text.

#include "platform/fb/value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace escriba {

class TDtm04;

struct BrowseRows {
    QStringList columns;
    std::vector<QStringList> rows;  // each value as text
};

// The rows of `sql` in one short transaction; dates as dd/mm/yyyy, numbers
// as the program writes them, texts without trailing blanks.
BrowseRows browseSintegra(TDtm04 &dm, const QString &sql, const std::vector<fb::Value> &params = {});

}  // namespace escriba
