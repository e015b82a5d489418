#pragma once
// Settings files with the semantics of the Windows profile API that the
// suite's INI files were written for: section and key names match without
// regard to case, the first match wins, values are trimmed, and a write
// changes only the line it concerns, keeping every other line and comment as
// it was. Every call reads the file afresh and every write goes to disk at
// once, so two programs (or two objects) sharing a file always see each
// other's latest values.
//
// Files are stored as WIN1252, like the originals; a file that holds valid
// UTF-8 (one written by a Linux tool) is read as UTF-8 and stored as WIN1252
// on the next write.

#include <QString>

#include <stdexcept>
#include <string>

namespace ini {

// A settings file could not be written, or a secrets file is unsafe.
class IniError : public std::runtime_error {
public:
    explicit IniError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class IniFile {
public:
    explicit IniFile(QString path);

    const QString &path() const { return path_; }

    // A missing or unreadable file reads as empty; `def` is returned only
    // when the key is absent (a key present with an empty value reads "").
    QString readString(const QString &section, const QString &key, const QString &def = {}) const;
    // Decimal, or hexadecimal with a "0x" or "$" prefix; `def` when the
    // value is absent or not a number.
    int readInteger(const QString &section, const QString &key, int def = 0) const;
    // Reads the key; when it reads empty, writes `def` there and returns it.
    QString readOrWriteDefault(const QString &section, const QString &key, const QString &def);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;

    // The writers create the file and its folders when missing and throw
    // IniError when the file cannot be written.
    void writeString(const QString &section, const QString &key, const QString &value);
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

private:
    QString path_;
};

}  // namespace ini
