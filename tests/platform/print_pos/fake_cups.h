#pragma once
// A CUPS stand-in for tests: a fixed list of queues and a default, and the
// raw jobs sent, in order. Installed for its lifetime.

#include "platform/print/cupsraw.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class FakeCups : public print::CupsBackend {
public:
    struct Job {
        QString queue;
        QByteArray bytes;
        QString title;
    };

    explicit FakeCups(QStringList queues = {}, QString defaultQueue = {})
        : queues_(std::move(queues)), default_(std::move(defaultQueue)), scope_(*this)
    {
    }

    void sendRawJob(const QString &queue, const QByteArray &bytes, const QString &title) override
    {
        jobs.push_back({queue, bytes, title});
    }
    QString defaultPrinter() override { return default_; }
    QStringList printerNames() override { return queues_; }

    std::vector<Job> jobs;

private:
    QStringList queues_;
    QString default_;
    print::ScopedCupsBackend scope_;
};
