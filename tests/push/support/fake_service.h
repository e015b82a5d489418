#pragma once
// The mobile management web service on loopback, over TLS with the test
// authority: it answers each company's schedule query with what the test
// set for its CNPJ (an empty answer otherwise), takes every post unless told
// to refuse its endpoint, and records what it received.

#include "push/core/transport/endpoints.h"
#include "tests/platform/http/tls_test_server.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct ReceivedPost {
    QString endpoint;  // push::endpointName's form
    QString file;      // the JSON text of the form field "file"
};

class FakeMobileService {
public:
    FakeMobileService();

    // "https://localhost:<port>"
    QString host() const;

    void setSchedule(const QString &cnpj, const QByteArray &answer);
    // Holds every schedule answer back this long (the client gives up after
    // its time-out).
    void delaySchedules(std::chrono::milliseconds delay);
    // Posts to this endpoint get status 500.
    void refuse(const push::Endpoint &endpoint);
    // Holds each post to this endpoint this long before answering (the
    // client gives up after its time-out; the post still counts as received).
    void holdPosts(const push::Endpoint &endpoint, std::chrono::milliseconds delay);

    // The CNPJs whose schedule was asked, in order.
    QStringList scheduleQueries() const;
    std::vector<ReceivedPost> posts() const;
    // The endpoints of the posts that arrived, held ones included, in order.
    QStringList arrivals() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::map<std::string, std::string> schedules;
        std::chrono::milliseconds delay{0};
        std::vector<std::string> refused;
        std::map<std::string, std::chrono::milliseconds> held;
        QStringList arrivals;
        QStringList scheduleQueries;
        std::vector<ReceivedPost> posts;
    };
    std::shared_ptr<State> state_;
    std::unique_ptr<TlsTestServer> server_;
};
