#include "shared/ui/desktop.h"

#include "shared/ui/forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace shared::ui {

namespace {

const QString kToolkitTexts = QStringLiteral("qtbase_pt_BR");

// Sees every key before the control it goes to. A form that gives Enter a
// meaning of its own does so in a field, a list or a grid; on a button Enter
// is always the click, also where the toolkit would leave it to Space.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isEnter(event)) return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || button->window()->focusWidget() != button || !button->isEnabled()) return false;
        // A held Enter clicks once: a second save or print must be asked for,
        // and the repeats reach no other button (a dialog's default one).
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) button->click();
        return true;
    }
};

void loadToolkitTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(kToolkitTexts, folder)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    qWarning("Textos do Qt em português não encontrados: %s/%s.qm", qUtf8Printable(folder),
             qUtf8Printable(kToolkitTexts));
}

}  // namespace

void setUpDesktop(QApplication &app)
{
    app.installEventFilter(new EnterPressesButton(&app));
    loadToolkitTranslations(app);
}

}  // namespace shared::ui
