#pragma once
// Small helpers of the datasets and the schedule: the password digest the
// app compares, and the readers of the services' answers.

#include <QString>

namespace push {

// The MD5 digest of the text's characters taken as ASCII (a character
// outside ASCII counts as "?"), as 32 upper-case hexadecimal digits.
QString Md5Hex(const QString &texto);

// The member `campo` of the first element of the array `dados` of `json`,
// as text (a string without its quotes, a number as written, null empty);
// empty when the text is no JSON, `dados` is missing or empty, or the
// element lacks the member. Throws std::runtime_error when `dados` is not an
// array of objects.
QString LerCampoDados(const QString &json, const QString &campo);
// LerCampoDados with every failure an empty text.
QString LerCampoJson(const QString &json, const QString &campo);

// The member `campo` of the JSON object `json` as JSON text ("2", "\"x\"");
// empty when the text is no object or lacks the member.
QString LerValorJson(const QString &json, const QString &campo);

}  // namespace push
