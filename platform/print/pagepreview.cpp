#include "platform/print/pagepreview.h"

#include "platform/dialogs/owner.h"
#include "platform/print/pagepainter.h"
#include "platform/print/pageprint.h"

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace print {

namespace {

class PreviewDialog : public QDialog {
public:
    enum Outcome { Closed = QDialog::Rejected, Print = 2, SavePdf = 3 };

    explicit PreviewDialog(const TextPageJob &job)
        : QDialog(dialogs::ownerWindow()), job_(job), printer_(QPrinter::HighResolution)
    {
        setWindowTitle(job.settings.OpcoesPreview.Caption);
        resize(900, 700);
        auto *preview = new QPrintPreviewWidget(&printer_, this);
        preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview->setZoomFactor(job.settings.OpcoesPreview.Zoom / 100.0);
        // Painting runs inside the event loop: keep a failure for after it.
        connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
            try {
                paintPages(job_, *printer);
            } catch (...) {
                failure_ = std::current_exception();
                reject();
            }
        });

        auto *tools = new QToolBar(this);
        tools->addAction(QStringLiteral("Imprimir"), this, [this] { done(Print); });
        tools->addAction(QStringLiteral("Salvar PDF"), this, [this] { askPdfFile(); });
        tools->addAction(QStringLiteral("Ampliar"), preview, [preview] { preview->zoomIn(); });
        tools->addAction(QStringLiteral("Reduzir"), preview, [preview] { preview->zoomOut(); });
        tools->addAction(QStringLiteral("Fechar"), this, [this] { reject(); });

        auto *layout = new QVBoxLayout(this);
        layout->addWidget(tools);
        layout->addWidget(preview);
    }

    QString pdfFile() const { return pdfFile_; }
    void rethrowFailure() const
    {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    void askPdfFile()
    {
        pdfFile_ = askPdfFileName(job_.settings, this);
        if (!pdfFile_.isEmpty()) done(SavePdf);
    }

    const TextPageJob &job_;
    QPrinter printer_;
    QString pdfFile_;
    std::exception_ptr failure_;
};

}  // namespace

void showPreview(const TextPageJob &job)
{
    PreviewDialog dialog(job);
    for (;;) {
        const int outcome = dialog.exec();
        dialog.rethrowFailure();
        if (outcome == PreviewDialog::SavePdf) {
            exportPdf(job, dialog.pdfFile());
            continue;
        }
        if (outcome == PreviewDialog::Print) printJob(job);
        return;
    }
}

}  // namespace print
