#pragma once
// A temporary install root: for its lifetime GOLM_ROOT points at a fresh
// folder holding etc/ and Logs/, and the previous value comes back after.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempGolmRoot {
public:
    TempGolmRoot();
    ~TempGolmRoot();
    TempGolmRoot(const TempGolmRoot &) = delete;
    TempGolmRoot &operator=(const TempGolmRoot &) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString &relativePath) const { return dir_.filePath(relativePath); }
    // Writes `content` to `relativePath` (making its folders); its full path.
    QString writeFile(const QString &relativePath, const QByteArray &content) const;
    // The bytes of `relativePath`; empty when it does not exist.
    QByteArray readFile(const QString &relativePath) const;

private:
    QTemporaryDir dir_;
    bool hadPrevious_;
    QByteArray previous_;
};
