// The attachment to the current company's suite database.
#include "push/core/datamodule/datamodule.h"

#include "shared/core/db/suitedb.h"

#include <exception>

namespace push {

QString TDM::ConectarGOLM(const QString &Caminho)
{
    Desconectar();
    try {
        FDFirebird_ = fb::Database::attach(shared::suiteConnectParams(Caminho));
        return {};
    } catch (const std::exception &e) {
        doSaveLog(QStringLiteral("Falha na conexao Firebird!"));
        return QString::fromUtf8(e.what());
    }
}

void TDM::Desconectar()
{
    try {
        FDFirebird_.detach();
    } catch (const std::exception &) {
        // A connection already lost has nothing left to close.
    }
    FDFirebird_ = fb::Database();
}

}  // namespace push
