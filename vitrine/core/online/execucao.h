#pragma once
// One store's turn of the online-system run: the suite connection, the
// store's MySQL connection (reopened when it has closed), what the page
// shows, and the rows passed over, for the log and the end box.

#include "vitrine/core/datamodule/loja.h"
#include "vitrine/core/online/onlinedb.h"

#include <QString>
#include <QStringList>

namespace vitrine {

class OnlineView;
class TDMLocal;
class TDMWeb;

class ExecucaoOnline {
public:
    ExecucaoOnline(TDMLocal &dm, TDMWeb &web, Loja loja, QString vParamModo, OnlineView &view, QStringList &falhas)
        : dm(dm), view(view), web_(web), loja_(std::move(loja)), vParamModo_(std::move(vParamModo)), falhas_(falhas)
    {
    }

    // The store's connection, as it is now.
    OnlineDb online() const;
    // Reconecta: connects the store again only when its connection has closed.
    void reconectar();
    // A row passed over: "Loja n, <what>: <why>", for Vitrine.log.
    void passou(const QString &oque, const QString &porque);

    TDMLocal &dm;
    OnlineView &view;

private:
    TDMWeb &web_;
    Loja loja_;
    QString vParamModo_;
    QStringList &falhas_;
};

}  // namespace vitrine
