#pragma once
// The SINTEGRA file generator's fixture: the Escriba fixture started as the
// program starts, with its scratch table, the month of tests/escriba/month
// to load, a view that records what a generation shows, and the lines of
// the files it writes.

#include "escriba/core/sintegra/generator.h"
#include "tests/escriba/support/escribatest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class RecordingView : public escriba::GenerationView {
public:
    void Status(const QString &text) override { statuses << text; }
    void rowStatus(const QString &text) override { rowStatuses << text; }
    void clearMessages() override { messages.clear(); }
    void addMessage(const QString &text) override { messages << text; }
    void warning(const QString &text) override { warnings << text; }
    void information(const QString &text) override { informations << text; }
    void traceQuery(const QString &sql) override { queries << sql; }
    void fileNamed(const QString &path) override { files << path; }
    void stepLabel(const QString &text) override { stepLabels << text; }
    void itemLabel(const QString &text) override { itemLabels << text; }
    void progressStart(int64_t rows) override { progressRows << rows; }
    void rowDone() override { ++rowsDone; }

    QStringList statuses, rowStatuses, messages, warnings, informations, queries, files, stepLabels, itemLabels;
    QList<int64_t> progressRows;
    int64_t rowsDone = 0;
};

class EscribaFileTest : public EscribaTest {
protected:
    // `now`: where the clock stands (the form proposes the month before it).
    explicit EscribaFileTest(std::optional<QDateTime> now = std::nullopt);

    // tests/escriba/month: the company, its invoices, consumer notes,
    // transport documents, inventory, products and terminals in the suite
    // database, the PDV text exports' products in the SINTEGRA database,
    // and the databases of three terminals: "Caixa 01" and "Caixa 05" of the
    // suite's own PDV and "Caixa 02" of the other product (fiscal.fdb),
    // beside "Caixa 03", deactivated, and "Caixa 04", without a database.
    void loadMonth();

    // A row of the suite's TERMINAL.
    void addTerminal(int codigo, const QString &nome, const QString &endereco, const fb::Value &desativar = "NAO");

    // The file of March 2024 with every box as the form shows it and 74
    // ticked with the inventory of 31/12/2023.
    static escriba::GenerationInput march2024();
    // The same with only registers 10, 11 and 90.
    static escriba::GenerationInput march2024MasterOnly();

    escriba::GenerationResult generate(const escriba::GenerationInput &input);

    // The path of March 2024's file of the month's company.
    QString monthFile() const;
    // The file's lines decoded from WIN1252, after checking that each is 126
    // bytes and ends in CR LF.
    QStringList fileLines(const QString &path);
    // The lines of one register type ("70", "75").
    QStringList linesOf(const QString &path, const QString &type);
    // Of the register-75 lines of a product code, the NCM, description and
    // unit, joined by "|".
    QStringList productLines(const QString &path, const QString &code);

    RecordingView view;
};

// The folder of the month's fixture and its golden file.
QString monthFolder();
