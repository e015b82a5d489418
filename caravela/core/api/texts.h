#pragma once
// The small text helpers of the field-sales payloads. SoNumeros and
// TrocaCaractere are the suite's (shared/core/utils.h).

#include <QString>

namespace caravela {

// Every "." replaced by ",".
QString PontoPorVirgula(const QString &texto);
// Only the letters "A" to "Z" and "a" to "z" kept.
QString SoLetras(const QString &texto);
// Accented vowels and "ç" without their marks, in their case; "#" and "$"
// as "_"; "/", "\", "*", "%" and the double quote as a blank.
QString RemoveAcentos(const QString &texto);

}  // namespace caravela
