#pragma once
// The DAV program's central failure handler. Every failure the screens catch,
// and every one that nothing caught, ends here: a line in Logs/dav.log, a row
// in ERROS, a Portuguese hint for the failures the shop staff can act on, and
// a reconnect after a network failure. Nothing here raises to its caller.

#include <QString>

#include <exception>

namespace dav {

// The text of a failure: Firebird's own message for a database error.
QString errorMessage(const std::exception &e);

// What the handler does for a failure besides logging and recording it.
struct ErrorResponse {
    enum class Box {
        None,
        Warning,  // typed warning dialog
        Message,  // plain message box
    };
    Box box = Box::None;
    QString text;
    bool endsProgram = false;
    bool reconnects = false;

    bool operator==(const ErrorResponse &) const = default;
};
// The response to a failure known only by its text: the table of known
// failure texts, and the further tests on the text.
ErrorResponse responseTo(const QString &message);
// The response to a failure: a printer failure by its kind; any other by its
// text, with a reconnect when it is a lost database connection that no
// known text claimed.
ErrorResponse responseTo(const std::exception &e);

void TratarErro(const std::exception &E);
void TratarErro(const QString &message);
// The application's handler of what escaped an event handler (null: a
// thrown thing that is no std::exception).
void handleEscapedFailure(const std::exception *failure);

// The ERROS row of TratarErro, written through the second attachment with
// its ID from counter NUM_ERROS; `posicao` is the marker at the failure (the
// counter step moves vPosicao). Its own failure is swallowed.
void GravarErroBanco(const QString &linha, const QString &posicao);

}  // namespace dav
