#pragma once
// Dialogs for tests: every dialog a program shows is recorded in order and
// answered from a queue the test fills beforehand. A dialog that finds the
// queue empty is still recorded and answered with its default button (a
// text box: cancelled), so a test can also assert that nothing unexpected
// was shown. An answer that does not fit the dialog fails the test.

#include "platform/dialogs/dialogs.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

struct ShownDialog {
    enum class Type { Message, Text };
    Type type = Type::Message;
    QString title;
    QString text;  // the message, or the prompt of a text box
    dialogs::Icon icon = dialogs::Icon::None;
    dialogs::Buttons buttons;
    dialogs::Button defaultButton = dialogs::Button::None;
    QString value;  // what a text box showed pre-filled
    bool masked = false;
};

class ScriptedDialogs : public dialogs::Dialogs {
public:
    void answer(dialogs::Button button) { answers_.emplace_back(button); }
    void answerText(const QString &text) { answers_.emplace_back(std::optional<QString>(text)); }
    void answerCancel() { answers_.emplace_back(std::optional<QString>()); }

    const std::vector<ShownDialog> &shown() const { return shown_; }
    // The texts of the dialogs shown, in order.
    QStringList shownTexts() const;
    bool allAnswersUsed() const { return answers_.empty(); }

    dialogs::Button ask(const dialogs::Message &message) override;
    std::optional<QString> askText(const dialogs::Prompt &prompt) override;

private:
    std::deque<std::variant<dialogs::Button, std::optional<QString>>> answers_;
    std::vector<ShownDialog> shown_;
};

// Installs a fresh ScriptedDialogs for one scope, then restores the previous
// implementation.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScopedScriptedDialogs(const ScopedScriptedDialogs &) = delete;
    ScopedScriptedDialogs &operator=(const ScopedScriptedDialogs &) = delete;

    ScriptedDialogs &operator*() const { return *dialogs_; }
    ScriptedDialogs *operator->() const { return dialogs_; }

private:
    ScriptedDialogs *dialogs_;
    std::unique_ptr<dialogs::Dialogs> previous_;
};
