#pragma once
// The DAV program's application: every failure that escapes an event
// handler goes to the central handler TratarErro instead of crossing the
// event loop.

#include <QApplication>

#include <functional>

namespace dav {

class DavApplication : public QApplication {
public:
    DavApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs `deliver` and hands whatever it throws to TratarErro; false then.
    static bool handingFailuresOver(const std::function<bool()> &deliver);
};

}  // namespace dav
