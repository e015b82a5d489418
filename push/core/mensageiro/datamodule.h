#pragma once
// The panel's data module: the daemon's module (push/core/datamodule) with
// the panel's differences. It logs nothing of its own; a connection that
// fails is said by the form (the sayer it installs), also when the manual
// push connects from its worker; `geralog` writes the panel's log; the
// company list is read for the grids and the manual push. Its attachment
// serves one thread at a time: the manual push holds it for its cycle, the
// watchdog reads only while nobody holds it.

#include "push/core/datamodule/datamodule.h"
#include "shared/core/multiempdb.h"

#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace mensageiro {

class TDM : public push::TDM {
public:
    // Says that a connection failed; called on the thread that connected.
    using ConnectionFailureSayer = std::function<void()>;

    explicit TDM(ConnectionFailureSayer sayFailure = {});

    // Without the company list, connects the database of Conf.ini [DADOS]
    // Caminho_Dados; with it, nothing is connected at start.
    void DataModuleCreate();
    // (Re)connects to `Caminho`; a failure is said and leaves the module
    // without a connection. Whether it is connected.
    bool ConectarGOLM(const QString &Caminho);
    // Closes the connection and opens it again on the database it was last
    // given, as a query on a closed connection does; without one it stays
    // closed.
    void reabrir();
    // The rows of multiemp.db in the install folder. Throws
    // shared::MultiEmpError.
    std::vector<shared::Empresa> QMultEmpresa() const;
    // Appends the text and an empty line to Logs/agente.log; throws
    // std::runtime_error when it cannot.
    void geralog(const QString &texto) const;

    // The attachment for the caller alone, for as long as the lock lives.
    std::unique_lock<std::mutex> use() { return std::unique_lock(inUse_); }
    // The same, or a lock that owns nothing while another thread holds it.
    std::unique_lock<std::mutex> tryUse() { return std::unique_lock(inUse_, std::try_to_lock); }

private:
    ConnectionFailureSayer sayFailure_;
    std::mutex inUse_;
    // What ConectarGOLM was last given; the thread holding the module
    // alone changes it.
    std::optional<QString> caminho_;
};

}  // namespace mensageiro
