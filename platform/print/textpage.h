#pragma once
// TextPage: the text-mode page report the programs print their page layouts
// with. A job is a set of pages of rows and columns at a base pitch; texts are
// placed at (row, column), optionally in a style of their own, plus boxes and
// ruled lines. Closing the job hands it to the installed PageOutput, which
// previews or prints it (ESC/P for matrix printers, ESC/POS for receipt
// printers, the printer's driver for graphic ones); tests install a
// PageCapture instead.
//
// Settings are plain members, assignable at any time like a component's
// properties. Each is read when it matters: the page width when a
// text is placed, everything else when the job is closed, so a page length set
// after the rows were placed is the one printed.

#include <QFlags>
#include <QString>

#include <vector>

namespace print {

// Base pitch of a job, in characters per inch.
enum class Pitch { S10cpp, S12cpp, S17cpp };

// Lines per inch.
enum class LinesPerInch { Seis, Oito };

// Epson and Rima are driven with ESC/P bytes sent raw; HP and Grafico through
// the printer's own driver, drawn with QPainter; EscPos is a receipt
// printer, sent ESC/POS bytes raw (escpospage.h).
enum class PrinterKind { Epson, Rima, HP, Grafico, EscPos };

// What a matrix printer gets for accented letters: the letter without its
// accent, or the character itself in code page 850.
enum class Accents { Transliterate, CodePage850 };

enum class Orientation { Portrait, Landscape };

// Styles of one text. `normal` asks for nothing: the base pitch, no emphasis.
// The compressed styles set the text's own pitch (the highest one wins);
// `expandido` doubles the width of each character.
enum class Style : unsigned {
    negrito = 1u << 0,
    italico = 1u << 1,
    sublinhado = 1u << 2,
    expandido = 1u << 3,
    normal = 1u << 4,
    comp12 = 1u << 5,
    comp15 = 1u << 6,
    comp17 = 1u << 7,
    comp20 = 1u << 8,
};
Q_DECLARE_FLAGS(Styles, Style)
Q_DECLARE_OPERATORS_FOR_FLAGS(Styles)

struct PreviewOptions {
    bool Preview = false;
    int Zoom = 100;  // percent
    QString Caption = QStringLiteral("Rdprint Preview");
};

// Millimetres of paper left blank around a graphic page.
struct PageMargins {
    int Left = 10;
    int Top = 10;
    int Right = 10;
    int Bottom = 10;
};

// The job settings, with the component's own defaults.
struct TextPageSettings {
    QString TitulodoRelatorio;
    int TamanhoQteLinhas = 66;   // rows per page
    int TamanhoQteColunas = 80;  // columns of the base pitch
    LinesPerInch TamanhoQteLPP = LinesPerInch::Seis;
    Pitch FonteTamanhoPadrao = Pitch::S10cpp;
    Styles FonteEstiloPadrao;  // the style of Imp and of ImpC without a style
    PrinterKind Impressora = PrinterKind::Epson;
    int NumerodeCopias = 1;
    // Matrix printers: true sends the job to the print queue; false sends it
    // straight to the port PortaComunicacao names (a device file, a queue...).
    bool UsaGerenciadorImpr = false;
    QString PortaComunicacao = QStringLiteral("LPT1");
    PreviewOptions OpcoesPreview;
    Orientation Orientacao = Orientation::Portrait;
    QString FonteGrafica = QStringLiteral("Courier New");
    bool ReduzParaCaber = true;  // graphic pages shrink to fit the paper
    Accents Acentuacao = Accents::Transliterate;
    bool MostrarProgresso = true;
    PageMargins Margens;
    QString CaptionSetup = QStringLiteral("Rdprint Setup");
};

// One placed text. `column` is the cell of the base pitch where it starts.
struct PageRun {
    int row = 0;
    int column = 0;
    QString text;
    Styles styles;
};

enum class RuleShape { Box, Horizontal, Vertical };

// A box or a ruled line, in cells: a horizontal line spans columns left..right
// on row top (= bottom), a vertical one rows top..bottom at column left
// (= right). `kind` 1 is a plain line, 2 a light one.
struct PageRule {
    RuleShape shape = RuleShape::Box;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int kind = 1;
};

struct PageContent {
    std::vector<PageRun> runs;  // in the order placed
    std::vector<PageRule> rules;

    // The last row holding a text or a rule (0 when the page is empty).
    int lastRow() const;
    // Rows the page occupies: its length, or more when texts run past it.
    int rowCount(int pageLength) const;
};

// Where the printer set-up sends a job.
struct PageDestination {
    QString printer;  // the queue; empty for the default one
    int copies = 1;
    QString pdfFile;  // a PDF file chosen instead of a printer; empty for a printer
};

// A closed job, as it goes to the output.
struct TextPageJob {
    TextPageSettings settings;
    std::vector<PageContent> pages;
    QString printer;  // the queue chosen in Setup; empty for the default one
    QString pdfFile;  // the PDF file chosen in Setup instead of a printer
};

// Pitches in fourteenths of a character per inch, so that every pitch a
// printer offers is a whole number.
inline constexpr int kPitchUnit = 14;
// 17 cpi is a matrix printer's condensed 10 cpi: 17,14 characters per inch.
inline constexpr int kCondensedPitch = 240;
int pitchOf(Pitch pitch);
// The pitch one text runs at.
int runPitch(Styles styles, Pitch base);
// Base-pitch cells a text covers (rounded up), at least 1 for a non-empty text.
int cellsOf(const PageRun &run, Pitch base);
double linesPerInch(LinesPerInch lpi);

// Where a closed job goes. The installed output is the system one (preview
// window, printers) unless a test installed another.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    // Printer set-up of a job with `settings`; false when the user cancels
    // it. May change the destination: the printer and the number of copies,
    // or a PDF file.
    virtual bool setup(const TextPageSettings &settings, PageDestination &destination) = 0;
    // Previews or prints a closed job. Throws PrintError on failure.
    virtual void deliver(const TextPageJob &job) = 0;
};

PageOutput &pageOutput();

class ScopedPageOutput {
public:
    explicit ScopedPageOutput(PageOutput &output);
    ~ScopedPageOutput();
    ScopedPageOutput(const ScopedPageOutput &) = delete;
    ScopedPageOutput &operator=(const ScopedPageOutput &) = delete;

private:
    PageOutput *previous_;
};

// Every operation but Abrir throws std::logic_error when no job is open.
class TextPage : public TextPageSettings {
public:
    // Starts a job on a first, empty page; an unfinished job is discarded.
    void Abrir();
    // Texts whose row is outside 1..999 or whose column is outside
    // 1..TamanhoQteColunas are dropped without a message. A text is placed
    // as its printableText: its control characters (line breaks, ESC...)
    // become blanks, so a value can neither add a row nor command the printer.
    void Imp(int row, int column, const QString &text);
    void ImpF(int row, int column, const QString &text, Styles styles);
    // Centres the text on the column (by the cells it covers in its style).
    void ImpC(int row, int column, const QString &text, Styles styles);
    void ImpC(int row, int column, const QString &text);
    // Boxes and lines reaching outside the page are dropped like texts.
    void Box(int top, int left, int bottom, int right);
    void LinhaH(int row, int firstColumn, int lastColumn, int kind);
    void LinhaV(int column, int firstRow, int lastRow, int kind);
    void Novapagina();
    // Printer set-up for the open job; when cancelled the job is discarded
    // and false returned.
    bool Setup();
    // Ends the job and hands it to the output (preview or printer).
    void Fechar();

    bool isOpen() const { return open_; }

private:
    void place(int row, int column, const QString &text, Styles styles);
    void addRule(const PageRule &rule);
    PageContent &page();

    bool open_ = false;
    std::vector<PageContent> pages_;
    QString printer_;
    QString pdfFile_;
};

}  // namespace print
