#pragma once
// The status window: a borderless strip with one line of progress text that
// long work on the GUI thread keeps up to date through Status(Texto).

#include <QString>
#include <QWidget>

class QLabel;

namespace shared {

class TfrmStatus : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStatus(QWidget *parent = nullptr);

    // The window Status() created, or null before its first non-empty text.
    static TfrmStatus *instance();

    QLabel *lblTitulo;
    QLabel *lblStatus;
};

// A non-empty text shows the window (created on first use and kept until
// the program ends) with that text, centred over the active window, in
// front, and lets pending non-input events run so the text is seen during
// long loops while keys and clicks wait. An empty text hides it. Called
// from another thread, it is queued to the GUI thread. Never throws.
void Status(const QString &Texto);

}  // namespace shared
