#include "platform/fb/client.h"

#include "platform/fb/error.h"
#include "platform/text/codepage.h"

#include <ibase.h>

#include <algorithm>
#include <string_view>

namespace fb::detail {

using namespace Firebird;

IMaster *master()
{
    static IMaster *const m = fb_get_master_interface();
    return m;
}

IProvider *provider()
{
    static IProvider *const p = master()->getDispatcher();
    return p;
}

IUtil *util()
{
    static IUtil *const u = master()->getUtilInterface();
    return u;
}

namespace {

struct ThreadStatus {
    IStatus *raw = master()->getStatus();
    CheckStatusWrapper wrapper{raw};
    ~ThreadStatus() { raw->dispose(); }
};

}  // namespace

CheckStatusWrapper *status()
{
    thread_local ThreadStatus s;
    return &s.wrapper;
}

namespace {

// Codes that say the attachment is gone, wherever they stand in the status:
// the client puts its own code ("Error reading data from the connection.")
// before or after the server's.
bool saysConnectionLost(const intptr_t *errors)
{
    static constexpr intptr_t kLost[] = {
        isc_network_error,    isc_net_read_err, isc_net_write_err, isc_conn_lost,           isc_lost_db_connection,
        isc_att_shutdown,     isc_shutdown,     isc_bad_db_handle, isc_net_server_shutdown,
    };
    for (const intptr_t *p = errors; *p != isc_arg_end;) {
        const intptr_t type = *p++;
        if (type == isc_arg_cstring) {  // a length and a pointer
            p += 2;
            continue;
        }
        const intptr_t code = *p++;
        if (type == isc_arg_gds && std::find(std::begin(kLost), std::end(kLost), code) != std::end(kLost)) return true;
    }
    return false;
}

// A read-committed write that waited for a row whose delete then committed:
// the engine says so in a plain message, not as an update conflict, though
// it is one (run again, the write no longer finds the row).
bool saysErasedWhileWaiting(const intptr_t *errors)
{
    return errors[0] == isc_arg_gds && errors[1] == isc_random && errors[2] == isc_arg_string &&
           std::string_view(reinterpret_cast<const char *>(errors[3])) == "cannot update erased record";
}

// The same write finding, when it looks at the row again, that the deleted
// row is gone altogether (collected meanwhile by another reader).
bool saysGoneWhileWaiting(const intptr_t *errors)
{
    return errors[0] == isc_arg_gds && errors[1] == isc_no_cur_rec;
}

ErrorKind kindOf(const intptr_t *errors, const QString &sqlState)
{
    if (saysConnectionLost(errors)) return ErrorKind::ConnectionLost;
    // 40001 is Firebird's answer to every lock conflict, deadlock and
    // update conflict: what a retry of the whole transaction can cure.
    if (sqlState == QLatin1String("40001") || saysErasedWhileWaiting(errors) || saysGoneWhileWaiting(errors))
        return ErrorKind::UpdateConflict;
    return ErrorKind::Database;
}

Error errorOf(CheckStatusWrapper *st, const QString &charset)
{
    char buffer[2048];
    const unsigned length = util()->formatStatus(buffer, sizeof buffer, st);
    const intptr_t *errors = st->getErrors();
    char state[6] = {};
    fb_sqlstate(state, errors);
    const int sqlCode = isc_sqlcode(errors);
    const intptr_t gds = errors[0] == isc_arg_gds ? errors[1] : 0;
    const QString message = decode(buffer, std::min<qsizetype>(length, sizeof buffer), charset);
    const QString sqlState = QString::fromLatin1(state, 5);
    return Error(kindOf(errors, sqlState), message, sqlCode, sqlState, gds);
}

}  // namespace

void raise(CheckStatusWrapper *st, const QString &charset)
{
    throw errorOf(st, charset);
}

void check(CheckStatusWrapper *st, IAttachment *attachment, const QString &charset)
{
    if (!(st->getState() & IStatus::STATE_ERRORS)) return;
    const Error failure = errorOf(st, charset);
    // Conflicts and losses are what they say; only the server's other
    // refusals may hide a loss.
    if (failure.kind() == ErrorKind::Database) {
        st->init();
        attachment->ping(st);
        if (st->getState() & IStatus::STATE_ERRORS) {
            const Error ping = errorOf(st, charset);
            if (ping.isConnectionLost()) throw ping;
        }
    }
    throw failure;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

namespace {

bool isAscii(const char *bytes, qsizetype size)
{
    return std::all_of(bytes, bytes + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

QByteArray encode(const QString &text, const QString &charset)
{
    // Every character set the suite uses is a superset of ASCII.
    if (isAscii(text)) return text.toLatin1();
    return text::toCodePage(text, charset);
}

QString decode(const char *bytes, qsizetype size, const QString &charset)
{
    if (isAscii(bytes, size)) return QString::fromLatin1(bytes, size);
    return text::fromCodePage(QByteArray(bytes, size), charset);
}

}  // namespace fb::detail
