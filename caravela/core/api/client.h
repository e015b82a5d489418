#pragma once
// The two ways the bridge calls the field-sales service. GetInfor is a plain
// HTTPS GET without the bearer token, for the PHP API's small answers;
// enviaAPI is the REST client's request with the token, whose answer lands
// in MemoResposta. Both block for the answer: jobs call them, never the
// window's thread.

#include "platform/http/httpclient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace caravela {

// What one enviaAPI call sent and received, for the diagnostic memos.
struct ApiExchange {
    QString url;
    QString json;         // the body sent
    long status = 0;      // 0: no answer
    QString statusText;   // the status line's reason ("OK")
    QByteArray content;   // the answer as received
    QString contentType;
    QString error;        // why the call failed; empty when it did not
    http::Headers headers;  // of the answer
    QStringList pretty;   // what MemoResposta got
};

// Who sees the exchanges of calls made while the bridge is not quiet; none:
// nobody. Called on the thread of the call.
void setApiExchangeViewer(std::function<void(const ApiExchange &)> viewer);

// Whether the connection-check address (Conf.ini [Caravela]
// EnderecoVerificacao) takes a TCP connection within 1600 ms; true when no
// address is set.
bool TemInternet();

// The body of an HTTPS GET of `url` answered with status 100 or 200; empty
// without a request when TemInternet is false. Any other status and any
// failure give an empty text and the log line "Erro esta no try do GetInfor ".
QString GetInfor(const QString &url);
// GetInfor for callers that must know whether the request arrived: the
// body, possibly empty, of an answer with status 100 or 200; nullopt
// without a connection and for every failure GetInfor logs, `why` (when
// given) then saying what failed.
std::optional<QString> getInforAnswer(const QString &url, QString *why = nullptr);

// Sends `json` (POST) or nothing (GET, `metodo` "GET") to `url` with the
// bearer token, and puts the answer, pretty-printed, into MemoResposta
// (empty when it is not JSON). The token goes only to addresses under the
// configured bases, over HTTPS with the certificate checked, redirects
// included. A failure (no token, another address, no answer, a status
// outside 2xx, an answer past its size or time bound or nested past
// kMaxJsonDepth) is traced " Except: " + why, clears vProcessando and leaves
// MemoResposta empty. True when the answer came with a 2xx status.
bool enviaAPI(const QString &url, const QString &json, const QString &metodo);

}  // namespace caravela
