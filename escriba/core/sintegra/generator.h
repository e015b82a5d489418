#pragma once
// The SINTEGRA file generator of the form TFrSintegr, without the form: one
// function over what the form's controls hold, reporting as it goes
// through a view the form implements (tests record it), and answering how
// the generation ended.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace escriba {

class TDtm04;

// The registers the form's boxes tick, and which boxes they are.
struct RegisterChoice {
    bool tipo10 = true;   // CheckBox1
    bool tipo11 = true;   // CheckBox2
    bool tipo50 = true;   // CheckBox3
    bool tipo54 = true;   // CheckBox6
    bool tipo60 = true;   // CheckBox8: 60M and 60A
    bool tipo60D = true;  // CheckBox14
    bool tipo60I = true;  // CheckBox15
    bool tipo61 = true;   // CheckBox16: 61 and 61R
    bool tipo70 = true;   // CheckBox9
    bool tipo74 = false;  // CheckBox19
    bool tipo75 = true;   // CheckBox12
    bool tipo90 = true;   // CheckBox13
};

// What the form's controls hold when "Gerar" is pressed.
struct GenerationInput {
    // MaskEdit1 and MaskEdit2, "dd/mm/yyyy"; an empty field reads "  /  /    ".
    QString dataInicial;
    QString dataFinal;
    // RBRetificacao ("Retificação total do arquivo") rather than RBNormal.
    bool retificacao = false;
    RegisterChoice registers;
    // MaskEdit3, the inventory day of register 74.
    QString dataInventario;
};

// An empty date field, as a masked field reads it.
extern const QString kDataVazia;

// What a generation shows while it runs.
class GenerationView {
public:
    virtual ~GenerationView() = default;
    // The status window (TfrmStatus); an empty text closes it.
    virtual void Status(const QString &text) = 0;
    // A status text of one row of a step (a note, a product), shown at the
    // pace the labels repaint.
    virtual void rowStatus(const QString &text) = 0;
    // The message list ListBox1.
    virtual void clearMessages() = 0;
    virtual void addMessage(const QString &text) = 0;
    // A warning box, and an information box; the generation goes on after
    // either.
    virtual void warning(const QString &text) = 0;
    virtual void information(const QString &text) = 0;
    // The text of a query the step runs, for the form's hidden trace Memo1.
    virtual void traceQuery(const QString &sql) = 0;
    // The file's full path, next to "Arquivo gerado em:".
    virtual void fileNamed(const QString &path) = 0;
    // Label1 (the step) and Label4 (the item: a note, a day, a product).
    virtual void stepLabel(const QString &text) = 0;
    virtual void itemLabel(const QString &text) = 0;
    // The progress bar over the `rows` of a step's query, then one row
    // further; between rows the window may repaint and take a click.
    virtual void progressStart(int64_t rows) = 0;
    virtual void rowDone() = 0;
};

// Where a stop puts the focus.
enum class StopFocus { None, DataInicial, DataFinal };
// The box a stop's message comes in.
enum class StopBox { Information, Warning };

struct GenerationResult {
    // True when the file was written to its end; false when the generation
    // stopped, which leaves no new file and an earlier one as it was.
    bool written = false;
    // The file's full path (empty when the generation stopped before
    // naming it).
    QString path;
    // A stop's message and where it puts the focus.
    QString stopText;
    StopFocus focus = StopFocus::None;
    StopBox box = StopBox::Information;
    // Steps that ended early while the generation went on, each as its tag
    // and error.
    QStringList failures;
    // Printers' days that register 60 left out while it wrote the others,
    // each naming the printer, the day and what its records lack.
    QStringList leftOut;

    // Whether the file holds everything its steps read: no step ended early
    // and no record was left out.
    bool whole() const { return failures.isEmpty() && leftOut.isEmpty(); }
    // The end box: "Arquivo Sintegra gerado em:", two line breaks and the
    // path; followed by the failures and the records left out when there
    // are any.
    QString endText() const;
};

// BTGerarClick from its second step: the invoice items' empty amounts set
// to zero (SetarCampoZero), then writeSintegraFile.
GenerationResult gerarSintegra(TDtm04 &dm, const GenerationInput &input, GenerationView &view);

// The rest of the generation: the message list cleared, the checks, the
// file in the output folder and every register step in its order. The
// file is written under a temporary name and takes its own only at the
// end, so a stop or an error leaves no partial file. Throws what no step
// catches (a database error, a date that is no date, a file that cannot
// be written).
GenerationResult writeSintegraFile(TDtm04 &dm, const GenerationInput &input, GenerationView &view);

}  // namespace escriba
