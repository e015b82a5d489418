#pragma once
// Benchmarks run the programs' own routines without a screen: a message
// box or prompt one of them opens is a failure of the run, not a window.

#include "platform/dialogs/dialogs.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace bench {

class NoDialogs : public dialogs::Dialogs {
public:
    dialogs::Button ask(const dialogs::Message &message) override
    {
        throw std::runtime_error("unexpected box: " + message.title.toStdString() + " " + message.text.toStdString());
    }
    std::optional<QString> askText(const dialogs::Prompt &) override { throw std::runtime_error("unexpected prompt"); }
};

}  // namespace bench
