#pragma once
// The export's and the support tab's short units of database work on the
// data module's attachment: a read in a read-only transaction, a write in
// its own committed one.

#include "platform/fb/row.h"
#include "platform/fb/value.h"

#include <QString>

#include <vector>

namespace caravela {

class TDM;

std::vector<fb::Row> lerLinhas(TDM &dm, const QString &sql, const std::vector<fb::Value> &params = {});
// The first column of the first row as text; empty without a row.
QString lerValor(TDM &dm, const QString &sql, const std::vector<fb::Value> &params = {});
// One statement, committed; tried again when another station updated the
// same rows meanwhile.
void gravar(TDM &dm, const QString &sql, const std::vector<fb::Value> &params);

}  // namespace caravela
