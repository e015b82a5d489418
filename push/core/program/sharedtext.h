#pragma once
// A text that several threads read and replace whole.

#include <QString>

#include <mutex>

namespace push {

class SharedText {
public:
    QString get() const
    {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void set(const QString &value)
    {
        std::lock_guard lock(mutex_);
        value_ = value;
    }

private:
    mutable std::mutex mutex_;
    QString value_;
};

}  // namespace push
