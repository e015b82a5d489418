#pragma once
// The main window's key preview: the one event filter that sees the keys,
// focus changes and page shows of the window's controls before they do,
// and calls the part of the window that handles each. Every key pressed in
// the window reaches the function keys (FormKeyDown) first, whichever
// control has the focus.

#include <QObject>

namespace dav {

class TFormPrincipal;

class KeyPreview : public QObject {
public:
    // Owned by `form`; installed on each control it is to watch.
    explicit KeyPreview(TFormPrincipal &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class WindowKeys;

    TFormPrincipal &form_;
};

}  // namespace dav
