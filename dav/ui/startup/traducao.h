#pragma once
// The Portuguese texts of the toolkit's own dialogs and buttons for the
// whole run. The program's message boxes take theirs from platform/dialogs;
// this puts the same texts on the buttons that Qt labels itself (button
// boxes, file and print dialogs).

#include <QTranslator>

namespace dav {

class TTraducao : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Installs the texts on the application; later calls change nothing.
    static void ChangeValues();

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};

}  // namespace dav
