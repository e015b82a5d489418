#pragma once
// The hints of Escriba's central error handler: after an uncaught error is
// shown and logged, the first rule that applies to it adds one.

#include <QString>

#include <exception>
#include <optional>

namespace escriba {

struct Hint {
    QString text;
    bool errorBox = false;  // an error box with an OK button, else a plain message box
};

// The hint for the error `e` with the message `message`. The rules, in
// order, match texts of the message and the kinds of error that stand for
// them here: a refused authorization of the database ("access denied"), a
// PDV table that cannot be read ("Invalid path"), a text that is no number
// ("is not invalid float"), an invalid date or time ("valid date", "valid
// time"); last, an error whose characters 23 to 27 read "10022" gets the
// secondary-index error box. nullopt for every other error.
std::optional<Hint> hintFor(const std::exception *e, const QString &message);

}  // namespace escriba
