#include "dav/ui/startup/traducao.h"

#include "platform/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>
#include <cstring>

namespace dav {

namespace {

struct StandardButtonText {
    const char *qtText;  // as Qt's platform theme names the button
    dialogs::StandardText text;
};

constexpr std::array<StandardButtonText, 11> kButtons{{
    {"OK", dialogs::StandardText::Ok},
    {"Cancel", dialogs::StandardText::Cancel},
    {"&Yes", dialogs::StandardText::Yes},
    {"&No", dialogs::StandardText::No},
    {"Yes to &All", dialogs::StandardText::YesToAll},
    {"N&o to All", dialogs::StandardText::NoToAll},
    {"Abort", dialogs::StandardText::Abort},
    {"Retry", dialogs::StandardText::Retry},
    {"Ignore", dialogs::StandardText::Ignore},
    {"Close", dialogs::StandardText::Close},
    {"Help", dialogs::StandardText::Help},
}};

}  // namespace

void TTraducao::ChangeValues()
{
    static QPointer<TTraducao> installed;
    if (installed || !QCoreApplication::instance()) return;
    installed = new TTraducao(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

QString TTraducao::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0) return {};
    for (const StandardButtonText &button : kButtons) {
        if (std::strcmp(sourceText, button.qtText) == 0) return dialogs::ptBrText(button.text);
    }
    return {};
}

}  // namespace dav
