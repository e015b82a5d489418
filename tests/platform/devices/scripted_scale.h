#pragma once
// A scale played by the test on the master side of a pseudo-terminal pair;
// the code under test opens the slave side as its serial port. Every ENQ it
// receives is answered with the next scripted answer (none left: silence).

#include <QByteArray>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

class ScriptedScale {
public:
    ScriptedScale();
    ~ScriptedScale();
    ScriptedScale(const ScriptedScale &) = delete;
    ScriptedScale &operator=(const ScriptedScale &) = delete;

    // The slave device, to be opened as the scale's serial port.
    const QString &devicePath() const { return devicePath_; }
    void answer(const QByteArray &bytes);
    // Sends bytes at once, asked for or not (a scale in continuous mode).
    void send(const QByteArray &bytes);
    // Every byte the scale received so far.
    QByteArray received() const;

private:
    void run();

    int master_ = -1;
    QString devicePath_;
    mutable std::mutex mutex_;
    std::deque<QByteArray> answers_;
    QByteArray received_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
