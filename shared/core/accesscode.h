#pragma once
// Access codes that people type to unlock a panel. The installation sets
// them; no program carries one. Only a salted PBKDF2-HMAC-SHA256 hash is
// kept, in the owner-only secrets file (ini::readSecret/writeSecret), as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64), so the iteration
// count can grow without invalidating codes already stored. A code that its
// program takes typed in either case (Caravela's support code) is kept, and
// compared, in lower case, whatever case it was set in.

#include <QString>

namespace shared {

class AccessCode {
public:
    // The code stored under `key` of `section` of the secrets file.
    AccessCode(QString section, QString key);

    // Whether `typed` is the code, exactly (callers trim what the user
    // typed when their rule says so). False when no code is set. Throws
    // ini::IniError for an unsafe secrets file and std::runtime_error for a
    // stored value that is not such a hash.
    bool matches(const QString &typed) const;
    bool isSet() const;
    // Stores the hash of `code` under a fresh random salt. Throws
    // std::invalid_argument for an empty code, ini::IniError when the file
    // cannot be written.
    void set(const QString &code) const;

private:
    QString section_;
    QString key_;
};

}  // namespace shared
