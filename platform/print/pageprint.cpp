#include "platform/print/pageprint.h"

#include "platform/dialogs/owner.h"
#include "platform/print/cupsraw.h"
#include "platform/print/escp.h"
#include "platform/print/escpospage.h"
#include "platform/print/pagepainter.h"
#include "platform/print/pagepreview.h"
#include "platform/print/printerror.h"
#include "platform/print/transport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace print {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw PrintError(PrintErrorKind::InvalidPrinter, message);
}

// The progress window shown while a job is sent, when the job asks for one.
class JobProgress {
public:
    explicit JobProgress(const TextPageJob &job)
    {
        if (!job.settings.MostrarProgresso) return;
        const QString label = QStringLiteral("Imprimindo %1...").arg(job.settings.TitulodoRelatorio);
        dialog_ = std::make_unique<QProgressDialog>(label, QString(), 0, int(job.pages.size()), dialogs::ownerWindow());
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setValue(0);
    }

    void pageDone(int page)
    {
        if (dialog_) dialog_->setValue(page);
    }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Whether a job goes through a print queue rather than to a port.
bool goesToQueue(const TextPageSettings &settings)
{
    const PrinterKind kind = settings.Impressora;
    return kind == PrinterKind::HP || kind == PrinterKind::Grafico || settings.UsaGerenciadorImpr;
}

// The user's documents folder, else the home folder: a folder the desktop
// names but that was never made would leave the dialog in the folder the
// program runs in, and one the user may not write in would refuse the file.
QDir pdfFolder()
{
    const QFileInfo documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return documents.isDir() && documents.isWritable() ? QDir(documents.filePath()) : QDir::home();
}

const QString kPdfSuffix = QStringLiteral(".pdf");

// A name chosen without ".pdf" gets it, so the file opens as what it is.
QString withPdfSuffix(const QString &file)
{
    return file.endsWith(kPdfSuffix, Qt::CaseInsensitive) ? file : file + kPdfSuffix;
}

// Gives a name typed without ".pdf" its suffix before asking whether to
// replace a file of that name: the toolkit's own default suffix goes only
// to a name without any dot.
class PdfFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QString file = selectedFiles().value(0);
        if (!file.isEmpty() && !QFileInfo(file).isDir() && withPdfSuffix(file) != file) {
            // The dialog leaves alone the name in the field that has the focus.
            QWidget *typing = focusWidget();
            if (typing) typing->clearFocus();
            selectFile(withPdfSuffix(file));
            if (typing) typing->setFocus();
        }
        QFileDialog::accept();
    }
};

// A job for a print queue with none chosen, none by default and none at
// all goes into a PDF file.
bool goesToPdf(const TextPageSettings &settings, const QString &chosenPrinter)
{
    return goesToQueue(settings) && chosenPrinter.isEmpty() && defaultPrinter().isEmpty() &&
           printerNames().isEmpty();
}

void printToPdfFile(const TextPageJob &job)
{
    const QString file = askPdfFileName(job.settings);
    if (!file.isEmpty()) exportPdf(job, file);
}

// The queue a job goes to: the one chosen in the set-up, else the default.
QString queueOf(const TextPageJob &job)
{
    const QString queue = job.printer.isEmpty() ? defaultPrinter() : job.printer;
    if (queue.isEmpty()) fail(QStringLiteral("Nenhuma impressora padrão configurada, VERIFIQUE!"));
    return queue;
}

void sendRaw(const TextPageJob &job, const QByteArray &bytes)
{
    const TextPageSettings &s = job.settings;
    if (s.UsaGerenciadorImpr) {
        sendRawJob(queueOf(job), bytes, s.TitulodoRelatorio);
        return;
    }
    const std::unique_ptr<PosTransport> port = openPosTransport(s.PortaComunicacao);
    port->write(bytes);
    port->close();
}

void paintOnPrinter(const TextPageJob &job, JobProgress &progress)
{
    const QString queue = queueOf(job);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    if (!printer.isValid() || printer.printerName() != queue)
        fail(QStringLiteral("A impressora \"%1\" não é válida, VERIFIQUE!").arg(queue));
    printer.setDocName(job.settings.TitulodoRelatorio);
    printer.setCopyCount(std::max(1, job.settings.NumerodeCopias));
    paintPages(job, printer, [&progress](int page) { progress.pageDone(page); });
}

class SystemPageOutput final : public PageOutput {
public:
    // Without a printer there is nothing to set up but the PDF file, which
    // the set-up then asks for in place of the printer dialog.
    bool setup(const TextPageSettings &settings, PageDestination &destination) override
    {
        if (goesToPdf(settings, destination.printer)) {
            destination.pdfFile = askPdfFileName(settings);
            return !destination.pdfFile.isEmpty();
        }
        QPrinter printer(QPrinter::HighResolution);
        if (!destination.printer.isEmpty()) printer.setPrinterName(destination.printer);
        printer.setCopyCount(std::max(1, destination.copies));
        QPrintDialog dialog(&printer, dialogs::ownerWindow());
        dialog.setWindowTitle(settings.CaptionSetup);
        if (dialog.exec() != QDialog::Accepted) return false;
        destination.printer = printer.printerName();
        destination.copies = printer.copyCount();
        destination.pdfFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        return true;
    }

    // A PDF file chosen in the set-up is written at once: the preview would
    // be a second window before the file the user already named.
    void deliver(const TextPageJob &job) override
    {
        if (job.settings.OpcoesPreview.Preview && job.pdfFile.isEmpty()) showPreview(job);
        else printJob(job);
    }
};

}  // namespace

void printJob(const TextPageJob &job)
{
    if (!job.pdfFile.isEmpty()) return exportPdf(job, job.pdfFile);
    if (goesToPdf(job.settings, job.printer)) return printToPdfFile(job);
    JobProgress progress(job);
    switch (job.settings.Impressora) {
    case PrinterKind::Epson:
    case PrinterKind::Rima:
        sendRaw(job, escpBytes(job));
        break;
    case PrinterKind::EscPos:
        sendRaw(job, escposPageBytes(job));
        break;
    case PrinterKind::HP:
    case PrinterKind::Grafico:
        paintOnPrinter(job, progress);
        return;
    }
    progress.pageDone(int(job.pages.size()));
}

QString askPdfFileName(const TextPageSettings &settings, QWidget *parent)
{
    QString name = settings.TitulodoRelatorio.isEmpty() ? QStringLiteral("relatorio") : settings.TitulodoRelatorio;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    PdfFileDialog dialog(parent ? parent : dialogs::ownerWindow(), QStringLiteral("Salvar PDF"),
                         pdfFolder().filePath(name + kPdfSuffix), QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted) return {};
    return withPdfSuffix(dialog.selectedFiles().value(0));
}

PageOutput &systemPageOutput()
{
    static SystemPageOutput output;
    return output;
}

}  // namespace print
