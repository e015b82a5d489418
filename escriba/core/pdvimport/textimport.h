#pragma once
// The PDV text import: the SINTEGRA-layout text files that the
// front-of-store programs export (registers 60M, 60A, 60D, 60I, 60R and
// 75) written into the SINTEGRA database, and the hidden stock import of
// their register-74 lines into the suite's ESTOQUE_INI. Each row is
// committed as it is written; a row already there is not written again.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace fb {
class Database;
}

namespace escriba {

class TDtm04;

// Conf.ini [PDV] as the import reads it, each default written back when
// the key is missing (Local_Envio_arq also when it is empty).
struct PdvSettings {
    QString localEnvioArq;      // folder of the text files
    QString alimentarSintegra;  // not used further
    QString terminal;           // not used: the files name their printer
    QString nEcf;               // the printer's first order number
};
PdvSettings readPdvSettings();

// The text files of `folder` not yet processed ("*.TXT") or processed
// ("*.TX_"), in name order, any case.
QStringList textFiles(const QString &folder, bool processed);

// Gives a processed file its new name, its path's last character turned
// into "_"; false when that fails.
bool markProcessed(const QString &path);

// What the import shows while it runs: the progress text, and a moment
// for the window between lines.
struct ImportView {
    std::function<void(const QString &)> progress;
    std::function<void()> pump;
};

// Gravar_GDB: one file into the SINTEGRA database. `ordem` is the
// printer's current order number, which the file's new reductions take
// and change. Throws on a file that cannot be read, a field that does not
// convert or a 60A line without its day's reduction; what was written
// before stays.
void Gravar_GDB(fb::Database &sintegra, const QString &path, QString &ordem, const ImportView &view);

// Gravar_ESTOQUE_GOLM: the register-74 lines of one file into the suite's
// ESTOQUE_INI, for the products it does not list yet. Throws on a product
// code that is no whole number.
void Gravar_ESTOQUE_GOLM(fb::Database &suite, const QString &path, const ImportView &view);

// The import form's own connection to the SINTEGRA database that
// EMPRESA.CAMINHO_SINTEGRA names, with the same login as the data modules.
class TextImport {
public:
    enum class Opening { Opened, NoPath, Failed };

    explicit TextImport(TDtm04 &dm);
    ~TextImport();

    // Closes the connection and opens it again.
    Opening open();
    // Gravar_GDB on the connection, with the order number of the run
    // (numeroOrdemEcf, from `nEcf` when no import has set it yet).
    void importFile(const QString &path, const QString &nEcf, const ImportView &view);
    // Gravar_ESTOQUE_GOLM on the suite database.
    void importStock(const QString &path, const ImportView &view);

private:
    TDtm04 &dm_;
    std::unique_ptr<fb::Database> db_;
};

}  // namespace escriba
