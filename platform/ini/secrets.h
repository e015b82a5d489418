#pragma once
// Secrets of the installation (the database password, access codes) live in
// one settings file that only its owner may read, never in the code.

#include <QString>

#include <optional>

namespace ini {

// The value of `key` in `section` of paths::secretsIni(); nullopt when the
// file, the key or its value is missing. Throws IniError, without reading,
// when group or others have any right on the file.
std::optional<QString> readSecret(const QString &section, const QString &key);

// Writes the value, first creating the file (and its folder) with mode 0600,
// or narrowing an existing file to 0600, whatever the umask.
void writeSecret(const QString &section, const QString &key, const QString &value);

}  // namespace ini
