#include "platform/dialogs/dialogs.h"

#include "platform/dialogs/widgetdialogs.h"

#include <QGuiApplication>

#include <array>
#include <utility>

namespace dialogs {

namespace {

constexpr std::array kLayoutOrder{
    Button::Yes,    Button::No,  Button::Ok,      Button::Abort,    Button::Retry, Button::Ignore,
    Button::Cancel, Button::All, Button::NoToAll, Button::YesToAll, Button::Help,  Button::Close,
};

std::unique_ptr<Dialogs> &installed()
{
    static std::unique_ptr<Dialogs> dialogs = makeWidgetDialogs();
    return dialogs;
}

Button firstOf(Buttons buttons, std::initializer_list<Button> preferred)
{
    for (Button b : preferred) {
        if (buttons.testFlag(b)) return b;
    }
    return Button::None;
}

Button escapeFor(Buttons buttons)
{
    return firstOf(buttons, {Button::Cancel, Button::No, Button::Ok});
}

Button firstButton(Buttons buttons)
{
    const auto ordered = buttonsInOrder(buttons);
    return ordered.empty() ? Button::None : ordered.front();
}

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

}  // namespace

QString ptBrText(StandardText text)
{
    switch (text) {
    case StandardText::WarningTitle: return QStringLiteral("Atenção");
    case StandardText::ErrorTitle: return QStringLiteral("Erro");
    case StandardText::InformationTitle: return QStringLiteral("Informação");
    case StandardText::ConfirmTitle: return QStringLiteral("Confirmação");
    case StandardText::Yes: return QStringLiteral("&Sim");
    case StandardText::No: return QStringLiteral("&Não");
    case StandardText::Ok: return QStringLiteral("OK");
    case StandardText::Cancel: return QStringLiteral("Cancelar");
    case StandardText::Help: return QStringLiteral("&Ajuda");
    case StandardText::HelpTitle: return QStringLiteral("Ajuda");
    case StandardText::Abort: return QStringLiteral("&Abortar");
    case StandardText::Retry: return QStringLiteral("&Repetir");
    case StandardText::Ignore: return QStringLiteral("&Ignorar");
    case StandardText::All: return QStringLiteral("&Tudo");
    case StandardText::NoToAll: return QStringLiteral("N&ao para Tudo");
    case StandardText::YesToAll: return QStringLiteral("Sim para &Tudo");
    case StandardText::Close: return QStringLiteral("&Fechar");
    }
    return {};
}

QString buttonText(Button button)
{
    switch (button) {
    case Button::None: break;
    case Button::Yes: return ptBrText(StandardText::Yes);
    case Button::No: return ptBrText(StandardText::No);
    case Button::Ok: return ptBrText(StandardText::Ok);
    case Button::Cancel: return ptBrText(StandardText::Cancel);
    case Button::Abort: return ptBrText(StandardText::Abort);
    case Button::Retry: return ptBrText(StandardText::Retry);
    case Button::Ignore: return ptBrText(StandardText::Ignore);
    case Button::All: return ptBrText(StandardText::All);
    case Button::NoToAll: return ptBrText(StandardText::NoToAll);
    case Button::YesToAll: return ptBrText(StandardText::YesToAll);
    case Button::Help: return ptBrText(StandardText::Help);
    case Button::Close: return ptBrText(StandardText::Close);
    }
    return {};
}

std::vector<Button> buttonsInOrder(Buttons buttons)
{
    std::vector<Button> ordered;
    for (Button b : kLayoutOrder) {
        if (buttons.testFlag(b)) ordered.push_back(b);
    }
    return ordered;
}

Dialogs &current() { return *installed(); }

std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs)
{
    installed().swap(dialogs);
    return dialogs;
}

Button messageDlg(const QString &text, DlgType type, Buttons buttons, Button defaultButton)
{
    Message m;
    m.text = text;
    m.buttons = buttons;
    switch (type) {
    case DlgType::Warning:
        m.title = ptBrText(StandardText::WarningTitle);
        m.icon = Icon::Warning;
        break;
    case DlgType::Error:
        m.title = ptBrText(StandardText::ErrorTitle);
        m.icon = Icon::Error;
        break;
    case DlgType::Information:
        m.title = ptBrText(StandardText::InformationTitle);
        m.icon = Icon::Information;
        break;
    case DlgType::Confirmation:
        m.title = ptBrText(StandardText::ConfirmTitle);
        m.icon = Icon::Question;
        break;
    case DlgType::Custom:
        m.title = applicationTitle();
        m.icon = Icon::None;
        break;
    }
    m.defaultButton = defaultButton != Button::None ? defaultButton
                                                    : firstOf(buttons, {Button::Ok, Button::Yes, Button::Retry});
    if (m.defaultButton == Button::None) m.defaultButton = firstButton(buttons);
    m.escapeButton = escapeFor(buttons);
    return current().ask(m);
}

Button messageBox(const QString &text, const QString &caption, Icon icon, Buttons buttons, Button defaultButton)
{
    Message m;
    m.title = caption;
    m.text = text;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultButton = defaultButton != Button::None ? defaultButton : firstButton(buttons);
    m.escapeButton = escapeFor(buttons);
    return current().ask(m);
}

void showMessage(const QString &text)
{
    messageBox(text, applicationTitle());
}

std::optional<QString> inputQuery(const QString &caption, const QString &prompt, const QString &value)
{
    return current().askText(Prompt{caption, prompt, value});
}

std::optional<QString> passwordQuery(const QString &caption, const QString &prompt, const QString &value,
                                     int maxLength)
{
    return current().askText(Prompt{caption, prompt, value, true, maxLength});
}

}  // namespace dialogs
