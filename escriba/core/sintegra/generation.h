#pragma once
// One generation of the SINTEGRA file as its register steps share it: the
// form's inputs and view, the company row, the period, the record buffer,
// the register counters, the file and the scratch product table. A
// register step is a function over a Generation.

#include "escriba/core/sintegra/generator.h"
#include "escriba/core/sintegra/outputfile.h"
#include "escriba/core/sintegra/record.h"
#include "escriba/core/sintegra/scratchproducts.h"
#include "platform/fb/row.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <exception>
#include <vector>

namespace escriba {

class TDtm04;

// A step's stop of the whole generation on bad data: its message, shown
// when the generation has given up its file.
struct GenerationStop {
    QString text;
    StopFocus focus = StopFocus::None;
    StopBox box = StopBox::Information;
};

// The 13 register counters of register 90, one slot per register type.
class Counters {
public:
    // The types of the slots, in their order.
    static constexpr std::array<int, 13> kTypes{10, 11, 50, 51, 53, 54, 55, 60, 61, 70, 74, 75, 90};

    // One more line of `type` (60M, 60A, 60D and 60I count as 60; 61 and
    // 61R as 61).
    void add(int type);
    int64_t count(int type) const;
    // The lines of every type.
    int64_t total() const;

private:
    static size_t slotOf(int type);
    std::array<int64_t, kTypes.size()> slots_{};
};

class Generation {
public:
    Generation(TDtm04 &dm, const GenerationInput &input, GenerationView &view, fb::Row empresa, OutputFile &file);

    // A text column of the company row.
    QString company(const char *column) const;

    // Writes the buffer as the file's next line and blanks it.
    void writeLine();
    // Writes records built before (RecordBuffer::bytes) as the file's next
    // lines.
    void writeLines(const std::vector<QByteArray> &lines);

    // A step that ended early while the generation goes on: its text (tag
    // and error) goes to the message list, the log and the end box.
    void stepFailed(const QString &text);
    // The same for an error of the register being written: its tag, " - "
    // and the error.
    void stepFailed(const std::exception &e);
    const QStringList &failures() const { return failures_; }
    // A record a step left out while it wrote the others (a printer's day
    // of register 60 with a value it cannot carry): its text, naming what
    // it lacks, goes to the message list, the log and the end box.
    void leaveOut(const QString &text);
    const QStringList &leftOut() const { return leftOut_; }

    TDtm04 &dm;
    const GenerationInput &input;
    GenerationView &view;
    const fb::Row empresa;
    // The period, from the start and end date fields.
    QDate inicio;
    QDate fim;
    RecordBuffer linha;
    Counters counters;
    // The register being written ("TIPO10", "TIPO70", ...).
    QString tag;
    // The product codes of the file's records, for register 75.
    ScratchProducts scratch;

private:
    OutputFile &file_;
    QStringList failures_;
    QStringList leftOut_;
};

// Whether a failure is one of reading what a step writes from: the
// database refused a query (a table or column it lacks), or a value read is
// no number, date or amount a record can carry. The steps that end early on
// such a failure let the generation go on; any other failure, a lost
// connection above all, ends the generation and leaves no file.
bool isReadFailure(const std::exception &failure);
// Whether a failure is one of a value read: a text that is no number or
// date, an amount beyond money's range, a division by a value of 0.
bool isValueFailure(const std::exception &failure);

// A date as the records write it: YYYYMMDD.
QString yyyymmdd(const QDate &date);

}  // namespace escriba
