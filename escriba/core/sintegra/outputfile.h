#pragma once
// The SINTEGRA file being written: each record a line of 126 bytes and
// CR LF. The lines go to a temporary file beside the final one, which
// takes its name only when commit() is called; dropped without it, the
// generation leaves no partial file and an earlier file of that name as it
// was.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace escriba {

class OutputFile {
public:
    // std::runtime_error naming the file when it cannot be created.
    explicit OutputFile(const QString &path);
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    void writeLine(const QByteArray &record);
    // The file takes its name, over an earlier one; std::runtime_error
    // naming it when a line could not be written or the name not taken.
    void commit();

private:
    [[noreturn]] void fail() const;

    QString path_;
    QSaveFile file_;
};

}  // namespace escriba
