#pragma once
// The one exception type of the Firebird layer. Errors raised by the server
// carry its message, SQL code and SQLSTATE; errors the layer raises itself
// (a value that does not fit a parameter, an unknown column) have kind Usage.

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace fb {

enum class ErrorKind {
    Database,        // the server refused the request
    UpdateConflict,  // another transaction holds the row (SQLSTATE 40001): retry the unit of work
    ConnectionLost,  // the attachment is gone (network, server or database shut down): attach again
    Usage,           // the caller asked for something the layer cannot do
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const QString &message, int sqlCode = 0, const QString &sqlState = {},
          intptr_t gdsCode = 0);

    ErrorKind kind() const { return kind_; }
    bool isUpdateConflict() const { return kind_ == ErrorKind::UpdateConflict; }
    bool isConnectionLost() const { return kind_ == ErrorKind::ConnectionLost; }
    QString message() const { return message_; }
    int sqlCode() const { return sqlCode_; }
    QString sqlState() const { return sqlState_; }
    // The first Firebird error code of the status (isc_... in iberror.h), 0 for Usage.
    intptr_t gdsCode() const { return gdsCode_; }

    // The same error with `context` put before the message (e.g. where in a script).
    Error withContext(const QString &context) const;

private:
    ErrorKind kind_;
    QString message_;
    int sqlCode_;
    QString sqlState_;
    intptr_t gdsCode_;
};

[[noreturn]] void throwUsage(const QString &message);

}  // namespace fb
