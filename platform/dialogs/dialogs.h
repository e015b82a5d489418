#pragma once
// Every message box, question, input box and password box of the programs
// goes through here, with the Portuguese titles and buttons of the original.
// The installed `Dialogs` shows them (message boxes on screen in production,
// a scripted stand-in in tests); the free functions shape the calls the
// programs make: a typed dialog whose title follows its type, a message box
// with its own caption, a plain message, an input box and a password box.

#include <QFlags>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dialogs {

// The platform texts that the programs show in Portuguese for the whole run.
enum class StandardText {
    WarningTitle,
    ErrorTitle,
    InformationTitle,
    ConfirmTitle,
    Yes,
    No,
    Ok,
    Cancel,
    Help,
    HelpTitle,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Close,
};
QString ptBrText(StandardText text);

enum class Button : unsigned {
    None = 0,
    Yes = 1u << 0,
    No = 1u << 1,
    Ok = 1u << 2,
    Cancel = 1u << 3,
    Abort = 1u << 4,
    Retry = 1u << 5,
    Ignore = 1u << 6,
    All = 1u << 7,
    NoToAll = 1u << 8,
    YesToAll = 1u << 9,
    Help = 1u << 10,
    Close = 1u << 11,
};
Q_DECLARE_FLAGS(Buttons, Button)
// Inside the namespace, so that argument-dependent lookup finds "|" from any
// other namespace.
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

// The caption of a button, accelerator "&" included ("&Sim").
QString buttonText(Button button);
// The buttons of a set in the order they are laid out.
std::vector<Button> buttonsInOrder(Buttons buttons);

enum class Icon { None, Warning, Error, Information, Question };

// Kinds of the typed dialog; each but Custom has its own title and icon.
enum class DlgType { Warning, Error, Information, Confirmation, Custom };

struct Message {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Button::Ok;
    Button defaultButton = Button::Ok;
    // The answer when the box is dismissed with Esc; None when Esc does nothing.
    Button escapeButton = Button::Ok;
};

struct Prompt {
    QString title;
    QString label;
    QString value;  // shown selected, ready to be replaced
    bool masked = false;
    int maxLength = 0;  // 0: no limit
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a message box modally; the button pressed.
    virtual Button ask(const Message &message) = 0;
    // Shows a one-line text box modally; the text, or nullopt when cancelled.
    virtual std::optional<QString> askText(const Prompt &prompt) = 0;
};

// The installed implementation; message boxes on screen until replaced.
Dialogs &current();
// Replaces it (not null) and returns the previous one, for restoring it.
std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);

// Typed dialog: title and icon follow the type (Custom: the application's
// title and no icon). Without a default button, OK is the default, else Yes,
// else Retry, else the first button; Esc answers Cancel, else No, else OK.
Button messageDlg(const QString &text, DlgType type, Buttons buttons, Button defaultButton = Button::None);
// Message box with its own caption ("::: Aviso :::"). Without a default
// button the first one is the default; Esc answers as in messageDlg.
Button messageBox(const QString &text, const QString &caption, Icon icon = Icon::None,
                  Buttons buttons = Button::Ok, Button defaultButton = Button::None);
// Plain message with the application's title and an OK button.
void showMessage(const QString &text);
// Input box: the text typed, or nullopt when cancelled.
std::optional<QString> inputQuery(const QString &caption, const QString &prompt, const QString &value = {});
// Password box: like inputQuery, the typed characters shown as "*".
std::optional<QString> passwordQuery(const QString &caption, const QString &prompt, const QString &value = {},
                                     int maxLength = 0);

}  // namespace dialogs
