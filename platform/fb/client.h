#pragma once
// Access to the Firebird client library shared by the layer's classes.
// Not for use outside platform/fb.

#include <firebird/Interface.h>

#include <QByteArray>
#include <QString>

namespace fb::detail {

Firebird::IMaster *master();
Firebird::IProvider *provider();
Firebird::IUtil *util();

// One status per thread, reused by every call of that thread: a failed call
// is turned into an exception before the next call clears it.
Firebird::CheckStatusWrapper *status();

// Throws fb::Error for the errors in `st`, decoding the message from `charset`.
[[noreturn]] void raise(Firebird::CheckStatusWrapper *st, const QString &charset);

inline void check(Firebird::CheckStatusWrapper *st, const QString &charset)
{
    if (st->getState() & Firebird::IStatus::STATE_ERRORS) raise(st, charset);
}

// As check(), for a statement's call on `attachment`. A server that has
// ended the attachment may still answer a statement run before with a
// refusal of its own ("Attempt to reopen an open cursor"); when the
// attachment no longer answers, the loss is raised instead.
void check(Firebird::CheckStatusWrapper *st, Firebird::IAttachment *attachment, const QString &charset);

bool isAscii(QStringView text);

// Text in a Firebird character set (by name, "WIN1252", "UTF8", "NONE", ...)
// and back; plain ASCII skips the code-page conversion.
QByteArray encode(const QString &text, const QString &charset);
QString decode(const char *bytes, qsizetype size, const QString &charset);

}  // namespace fb::detail
