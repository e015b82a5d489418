#include "platform/print/pageprint.h"

#include "platform/print/cupsraw.h"
#include "platform/print/escp.h"
#include "platform/print/escpospage.h"
#include "platform/print/pagepainter.h"
#include "platform/print/pagepreview.h"
#include "platform/print/printerror.h"
#include "platform/print/transport.h"

#include <QDir>
#include <QFileDialog>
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
        dialog_ = std::make_unique<QProgressDialog>(label, QString(), 0, int(job.pages.size()));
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

// Whether the job goes through a print queue rather than to a port.
bool goesToQueue(const TextPageJob &job)
{
    const PrinterKind kind = job.settings.Impressora;
    return kind == PrinterKind::HP || kind == PrinterKind::Grafico || job.settings.UsaGerenciadorImpr;
}

// No queue chosen, none by default, none at all.
bool machineHasNoPrinter(const TextPageJob &job)
{
    return job.printer.isEmpty() && defaultPrinter().isEmpty() && printerNames().isEmpty();
}

void printToPdfFile(const TextPageJob &job)
{
    const QString file = askPdfFileName(job);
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
    bool setup(const QString &caption, QString &printerName, int &copies) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!printerName.isEmpty()) printer.setPrinterName(printerName);
        printer.setCopyCount(std::max(1, copies));
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(caption);
        if (dialog.exec() != QDialog::Accepted) return false;
        printerName = printer.printerName();
        copies = printer.copyCount();
        return true;
    }

    void deliver(const TextPageJob &job) override
    {
        if (job.settings.OpcoesPreview.Preview) showPreview(job);
        else printJob(job);
    }
};

}  // namespace

void printJob(const TextPageJob &job)
{
    if (goesToQueue(job) && machineHasNoPrinter(job)) return printToPdfFile(job);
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

QString askPdfFileName(const TextPageJob &job, QWidget *parent)
{
    QString name = job.settings.TitulodoRelatorio.isEmpty() ? QStringLiteral("relatorio")
                                                            : job.settings.TitulodoRelatorio;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar PDF"),
                                        folder.filePath(name + QStringLiteral(".pdf")),
                                        QStringLiteral("PDF (*.pdf)"));
}

PageOutput &systemPageOutput()
{
    static SystemPageOutput output;
    return output;
}

}  // namespace print
