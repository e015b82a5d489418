#pragma once
// One running copy of a program per user. The first start takes a lock in
// the user's runtime folder and listens on a local socket beside it; a later
// start finds the lock taken and may ask the first, over that socket, to
// show its window before it ends. A lock left by a copy that died (its
// process is gone) is taken over by the next start.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace shared {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `program` names the lock and the socket ("caravela").
    explicit SingleInstance(const QString &program, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the program's one copy: it holds the
    // lock until it ends and answers later starts. False when another
    // process of the user holds it.
    bool claim();
    // From a start that found another copy: asks it to show its window.
    // False when it did not answer within `timeoutMs`.
    bool askToShow(int timeoutMs = 3000) const;

signals:
    // A later start asked this copy to show its window.
    void showRequested();

private:
    void serve(QLocalSocket *socket);

    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer *server_ = nullptr;
};

}  // namespace shared
