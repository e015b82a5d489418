#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

QStringList ScriptedDialogs::shownTexts() const
{
    QStringList texts;
    for (const ShownDialog &d : shown_) texts << d.text;
    return texts;
}

dialogs::Button ScriptedDialogs::ask(const dialogs::Message &message)
{
    shown_.push_back({ShownDialog::Type::Message, message.title, message.text, message.icon, message.buttons,
                      message.defaultButton, {}, false});
    if (answers_.empty()) return message.defaultButton;
    const auto next = answers_.front();
    answers_.pop_front();
    const auto *button = std::get_if<dialogs::Button>(&next);
    if (!button) {
        ADD_FAILURE() << "a text answer was queued for the message \"" << message.text.toStdString() << "\"";
        return message.defaultButton;
    }
    if (!message.buttons.testFlag(*button)) {
        ADD_FAILURE() << "the queued button is not offered by the message \"" << message.text.toStdString() << "\"";
    }
    return *button;
}

std::optional<QString> ScriptedDialogs::askText(const dialogs::Prompt &prompt)
{
    shown_.push_back({ShownDialog::Type::Text, prompt.title, prompt.label, dialogs::Icon::None, {},
                      dialogs::Button::None, prompt.value, prompt.masked});
    if (answers_.empty()) return std::nullopt;
    const auto next = answers_.front();
    answers_.pop_front();
    const auto *text = std::get_if<std::optional<QString>>(&next);
    if (!text) {
        ADD_FAILURE() << "a button was queued for the text box \"" << prompt.label.toStdString() << "\"";
        return std::nullopt;
    }
    return *text;
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs_ = scripted.get();
    previous_ = dialogs::install(std::move(scripted));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs()
{
    dialogs::install(std::move(previous_));
}
