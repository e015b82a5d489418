#pragma once
// The Acerto program's application: every failure that escapes an event
// handler is recorded (ERROS row and arquivo.log) instead of crossing the
// event loop, and the program goes on.

#include <QApplication>

namespace acerto {

class AcertoApplication : public QApplication {
public:
    AcertoApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace acerto
