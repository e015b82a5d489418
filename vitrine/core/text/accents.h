#pragma once
// The accent mapping of the online-system export.

#include <QString>

namespace vitrine {

// The text trimmed, each capital letter and blank kept, and the accented
// lower-case letters á â ã í é ê ó ô õ ú ç and the capitals Ç Õ turned into
// plain capitals; every other character (plain lower-case letters, digits,
// à, É ...) stays as it is: "  São João 10 " gives "SAo JoAo 10".
QString TiraAcentos(const QString &texto);

}  // namespace vitrine
