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

    // Widens the window past its 550 pixels when the text needs it, up to
    // the screen's width, and back for a shorter text.
    void fitText();

    QLabel *lblTitulo;
    QLabel *lblStatus;

private:
    static constexpr int kWidth = 550;
    static constexpr int kHeight = 55;
    static constexpr int kTextMargin = 8;
};

// A non-empty text shows the window (created on first use and kept until
// the program ends) with that text, wide enough for it, centred over the
// active window, in front of everything but an open modal box, and lets
// pending non-input events run so the text is seen during
// long loops while keys and clicks wait. An empty text hides it. Called
// from another thread, it is queued to the GUI thread. Never throws.
void Status(const QString &Texto);

}  // namespace shared
