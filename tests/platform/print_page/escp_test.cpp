#include "platform/print/escp.h"
#include "platform/print/pagecapture.h"
#include "platform/print/pageprint.h"
#include "platform/print/printerror.h"
#include "platform/print/textpage.h"
#include "platform/text/codepage.h"
#include "sample_page.h"
#include "tests/platform/print_pos/fake_cups.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using print::Style;
using print::TextPage;
using print::TextPageJob;

namespace {

QByteArray esc(const QByteArray &rest)
{
    return QByteArray("\x1b") + rest;
}

QByteArray at(int position)
{
    return esc("$") + char(position & 0xff) + char(position >> 8);
}

TextPageJob capturedJob(TextPage &page, void (*place)(TextPage &))
{
    print::PageCapture capture;
    print::ScopedPageOutput scoped(capture);
    place(page);
    page.Fechar();
    return capture.lastJob();
}

TEST(Escp, SamplePageBytes)
{
    TextPage page;
    const QByteArray bytes = print::escpBytes(capturedJob(page, placeSamplePage));

    // Reset, 6 lines per inch, form of 6 lines, 10 cpi.
    const QByteArray expected = esc("@") + esc("2") + esc("C\x06") + esc("P") + "\x12"
                                + at(0) + "PLAIN\r\n"
                                + at(12) + esc("E") + "BOLD" + esc("F") + "\r\n"
                                + at(0) + esc("W1") + "WIDE" + esc("W0") + "\r\n"
                                // 17 cpi is condensed 10 cpi; column 12 is 66/60 inch in.
                                + at(24) + esc("P") + "\x0f" + "SMALL" + at(66) + esc("P") + "\x12" + "X"
                                + "\r\f";
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
}

TEST(Escp, HeaderFollowsLineSpacingAndFormLength)
{
    struct Case {
        print::LinesPerInch lpi;
        int lines;
        QByteArray header;
    };
    const Case cases[] = {
        {print::LinesPerInch::Seis, 33, esc("2") + esc("C!")},
        {print::LinesPerInch::Oito, 1, esc("0") + esc("C\x01")},
        {print::LinesPerInch::Oito, 300, esc("0") + esc("C\x7f")},  // the longest form ESC C takes
    };
    for (const Case &c : cases) {
        TextPage page;
        page.TamanhoQteLPP = c.lpi;
        page.TamanhoQteLinhas = c.lines;
        const QByteArray bytes = print::escpBytes(capturedJob(page, [](TextPage &p) { p.Abrir(); }));
        EXPECT_EQ(bytes.mid(2, 5).toHex(' '), c.header.toHex(' ')) << c.lines;
    }
}

TEST(Escp, TextsCoverTheRulesUnderThemAndCopiesRepeatThePages)
{
    TextPage page;
    page.NumerodeCopias = 2;
    const QByteArray bytes = print::escpBytes(capturedJob(page, [](TextPage &p) {
        p.TamanhoQteColunas = 10;
        p.Abrir();
        p.LinhaH(1, 1, 10, 1);
        p.ImpF(1, 3, "AB", Style::expandido);  // covers cells 3 to 6
        p.Novapagina();
        p.Imp(1, 1, "Z");
    }));
    const QByteArray firstPage = at(0) + "--" + at(12) + esc("W1") + "AB" + esc("W0") + at(36) + "----" + "\r\f";
    const QByteArray secondPage = at(0) + "Z\r\f";
    EXPECT_TRUE(bytes.endsWith(firstPage + secondPage + firstPage + secondPage)) << bytes.toHex(' ').constData();
}

TEST(Escp, AccentsAreTransliteratedOrSentInCodePage850)
{
    TextPage page;
    auto place = [](TextPage &p) {
        p.Abrir();
        p.Imp(1, 1, "AÇÃO Nº 5 ÚNICA");
    };
    EXPECT_TRUE(print::escpBytes(capturedJob(page, place)).contains("ACAO No 5 UNICA\r\f"));

    page.Acentuacao = print::Accents::CodePage850;
    const QByteArray bytes = print::escpBytes(capturedJob(page, place));
    EXPECT_TRUE(bytes.contains(esc("(t") + QByteArray("\x03\x00\x01\x03\x00", 5) + esc("t\x01")));
    EXPECT_TRUE(bytes.contains(text::toCodePage("AÇÃO Nº 5 ÚNICA", "CP850") + "\r\f"));
}

// Without a capture installed, closing a matrix job prints it for real.
class MatrixPrinting : public ::testing::Test {
protected:
    FakeCups cups{{"matricial"}, "matricial"};
    TextPage page;

    QByteArray sent() const { return cups.jobs.empty() ? QByteArray() : cups.jobs.back().bytes; }

    void SetUp() override
    {
        page.MostrarProgresso = false;
        page.TitulodoRelatorio = "REL. N: 0000042";
    }
    void printSample()
    {
        page.Abrir();
        page.Imp(1, 1, "PLAIN");
        page.Fechar();
    }
};

TEST_F(MatrixPrinting, SpooledJobGoesRawToTheDefaultQueue)
{
    page.UsaGerenciadorImpr = true;
    printSample();
    ASSERT_EQ(cups.jobs.size(), 1u);
    EXPECT_EQ(cups.jobs[0].queue, "matricial");
    EXPECT_EQ(cups.jobs[0].title, "REL. N: 0000042");
    EXPECT_TRUE(sent().endsWith(at(0) + "PLAIN\r\f"));
}

// Answers the save-file dialog, once it is up, with a file (empty: cancel),
// after checking the name it offers.
void answerPdfFile(const QString &file, const QString &offered)
{
    QTimer::singleShot(0, [file, offered] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QString suggested = dialog->selectedFiles().value(0);
        EXPECT_TRUE(suggested.endsWith("/" + offered)) << suggested.toStdString();
        if (file.isEmpty()) return dialog->reject();
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
}

QString pdfText(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {file, "-"});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A machine without printers: a job for a print queue goes into a PDF file.
class PagesWithoutPrinters : public ::testing::Test {
protected:
    PagesWithoutPrinters()
    {
        page.MostrarProgresso = false;
        page.UsaGerenciadorImpr = true;
    }

    FakeCups cups;
    QTemporaryDir dir;
    TextPage page;
};

TEST_F(PagesWithoutPrinters, TheCloseOffersAPdfFileAsThePrinter)
{
    page.TitulodoRelatorio = "DAV 12/2026";
    auto printSample = [&] {
        page.Abrir();
        page.Imp(1, 1, "PLAIN");
        page.Fechar();
    };

    answerPdfFile({}, "DAV 12-2026.pdf");
    printSample();
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "cancelled";

    answerPdfFile(dir.filePath("dav.pdf"), "DAV 12-2026.pdf");
    printSample();
    EXPECT_EQ(pdfText(dir.filePath("dav.pdf")).trimmed(), "PLAIN");
    EXPECT_TRUE(cups.jobs.empty());
}

// HOME at another folder for as long as it lives, without the desktop's
// own names for its folders.
class OtherHome {
public:
    explicit OtherHome(const QString &folder) : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", folder.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (folder + "/.config").toLocal8Bit());
    }
    ~OtherHome()
    {
        qputenv("HOME", home_);
        if (config_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    const QByteArray home_;
    const QByteArray config_;
};

// The file the save dialog offers, which is then cancelled.
QString offeredPdfFile(const print::TextPageSettings &settings)
{
    QString offered;
    QTimer::singleShot(0, [&offered] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    EXPECT_TRUE(print::askPdfFileName(settings).isEmpty());
    return offered;
}

// Never in the folder the program runs in, where the files would pile up:
// in the documents folder, or at home where the desktop never made one or
// a file holds its name.
TEST_F(PagesWithoutPrinters, ThePdfFileIsOfferedInTheDocumentsFolderElseAtHome)
{
    OtherHome home(dir.path());
    page.TitulodoRelatorio = "Resumo de Caixa";
    EXPECT_EQ(offeredPdfFile(page).toStdString(), dir.filePath("Resumo de Caixa.pdf").toStdString());

    QFile file(dir.filePath("Documents"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(offeredPdfFile(page).toStdString(), dir.filePath("Resumo de Caixa.pdf").toStdString());

    ASSERT_TRUE(file.remove());
    ASSERT_TRUE(QDir(dir.path()).mkdir("Documents"));
    EXPECT_EQ(offeredPdfFile(page).toStdString(), dir.filePath("Documents/Resumo de Caixa.pdf").toStdString());
}

// Types `name` and Enter into the save dialog's field once it has the
// focus, as the user types them; gives up on a dialog whose field never
// gets it.
class TypedFileName {
public:
    explicit TypedFileName(QString name) : name_(std::move(name))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { type(); });
        timer_.start(5);
    }
    ~TypedFileName() { EXPECT_TRUE(typed_) << "the name field never had the focus"; }

private:
    void type()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!field || field->window() != dialog) {
            if (giveUp_.hasExpired()) dialog->reject();
            return;
        }
        timer_.stop();
        typed_ = true;
        field->selectAll();
        QTest::keyClicks(field, name_);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QString name_;
    QTimer timer_;
    QDeadlineTimer giveUp_{10000};
    bool typed_ = false;
};

// A name typed without ".pdf" in the save dialog's field, and Enter, as the
// user types them: the file is a PDF by its name too.
TEST_F(PagesWithoutPrinters, ANameTypedWithoutPdfIsSavedWithIt)
{
    OtherHome home(dir.path());
    page.TitulodoRelatorio = "Suprimento";
    struct Case {
        const char *typed;
        const char *saved;
    };
    for (const Case &c : {Case{"caixa", "caixa.pdf"}, Case{"caixa 2026.03", "caixa 2026.03.pdf"},
                          Case{"CAIXA.PDF", "CAIXA.PDF"}}) {
        SCOPED_TRACE(c.typed);
        TypedFileName name(QString::fromUtf8(c.typed));
        page.Abrir();
        page.Imp(1, 1, "PLAIN");
        page.Fechar();
        EXPECT_EQ(pdfText(dir.filePath(c.saved)).trimmed(), "PLAIN");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "no file without the suffix";
}

// Answers "Sim" to the question whether to replace a file, once it is up,
// keeping its text.
class ReplaceQuestion {
public:
    ReplaceQuestion()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }

    QString text;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        timer_.stop();
        text = box->text();
        box->button(QMessageBox::Yes)->click();
    }

    QTimer timer_;
};

// A PDF of the name typed without ".pdf" is there already: the dialog asks
// about that file before it is replaced, also when the name has a dot.
TEST_F(PagesWithoutPrinters, TheReplaceQuestionNamesTheFileWithItsPdf)
{
    OtherHome home(dir.path());
    page.TitulodoRelatorio = "Suprimento";
    for (const char *typed : {"caixa", "caixa 2026.03"}) {
        SCOPED_TRACE(typed);
        const QString saved = QString::fromUtf8(typed) + ".pdf";
        QFile old(dir.filePath(saved));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        TypedFileName name(QString::fromUtf8(typed));
        ReplaceQuestion question;
        page.Abrir();
        page.Imp(1, 1, "PLAIN");
        page.Fechar();
        EXPECT_TRUE(question.text.startsWith(saved + " ")) << question.text.toStdString();
        EXPECT_EQ(pdfText(dir.filePath(saved)).trimmed(), "PLAIN");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no file without the suffix";
}

// The windows a job opens while it lives, by class, each answered as it
// comes up: a file dialog with `file` (empty: cancelled), any other closed.
class ModalWindows {
public:
    explicit ModalWindows(QString file) : file_(std::move(file))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }

    QStringList seen;

private:
    void answer()
    {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window) return;
        seen << window->metaObject()->className();
        auto *files = qobject_cast<QFileDialog *>(window);
        if (!files || file_.isEmpty()) return window->reject();
        files->selectFile(file_);
        window->accept();
    }

    QString file_;
    QTimer timer_;
};

TEST_F(PagesWithoutPrinters, TheSetUpAsksForThePdfFileWhichTheCloseWritesWithoutAPreview)
{
    page.OpcoesPreview.Preview = true;
    {
        ModalWindows cancelled({});
        page.Abrir();
        EXPECT_FALSE(page.Setup());
        EXPECT_EQ(cancelled.seen, QStringList{"QFileDialog"});
    }

    ModalWindows windows(dir.filePath("recibo.pdf"));
    page.Abrir();
    page.Imp(1, 1, "PLAIN");
    ASSERT_TRUE(page.Setup());
    page.Fechar();
    EXPECT_EQ(windows.seen, QStringList{"QFileDialog"}) << "no printer dialog, no preview, no second file dialog";
    EXPECT_EQ(pdfText(dir.filePath("recibo.pdf")).trimmed(), "PLAIN");
    EXPECT_TRUE(cups.jobs.empty());
}

TEST(MatrixPrintingWithoutADefaultQueue, TheCloseFailsSayingSo)
{
    FakeCups cups{{"matricial"}, ""};
    TextPage page;
    page.MostrarProgresso = false;
    page.UsaGerenciadorImpr = true;
    page.Abrir();
    try {
        page.Fechar();
        FAIL() << "printed without a printer";
    } catch (const print::PrintError &e) {
        EXPECT_EQ(e.kind(), print::PrintErrorKind::InvalidPrinter);
        EXPECT_EQ(e.message(), "Nenhuma impressora padrão configurada, VERIFIQUE!");
    }
    EXPECT_TRUE(cups.jobs.empty());
}

TEST_F(MatrixPrinting, UnspooledJobIsWrittenToThePort)
{
    QTemporaryDir dir;
    page.UsaGerenciadorImpr = false;
    page.PortaComunicacao = dir.filePath("lp0");
    printSample();
    QFile port(page.PortaComunicacao);
    ASSERT_TRUE(port.open(QIODevice::ReadOnly));
    EXPECT_TRUE(port.readAll().endsWith(at(0) + "PLAIN\r\f"));
    EXPECT_TRUE(cups.jobs.empty());

    page.PortaComunicacao = dir.filePath("missing/lp1");
    EXPECT_THROW(printSample(), print::PrintError);
}

// Answers the preview window, once it is up, with one of its actions.
void answerPreview(const QString &action)
{
    QTimer::singleShot(0, [action] {
        QWidget *preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        for (QAction *a : preview->findChildren<QAction *>())
            if (a->text() == action) return a->trigger();
        ADD_FAILURE() << "no action " << action.toStdString();
        preview->close();
    });
}

TEST_F(MatrixPrinting, PreviewPrintsOnlyWhenAsked)
{
    page.UsaGerenciadorImpr = true;
    page.OpcoesPreview.Preview = true;

    answerPreview("Fechar");
    printSample();
    EXPECT_TRUE(cups.jobs.empty());

    answerPreview("Imprimir");
    printSample();
    EXPECT_TRUE(sent().endsWith(at(0) + "PLAIN\r\f"));
}

}  // namespace
