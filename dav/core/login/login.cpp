#include "dav/core/login/login.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"
#include "shared/core/accesscode.h"

namespace dav {

std::optional<LoginUser> findUserByPassword(TDM_NEW &dm, const QString &senha)
{
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(
            tx, traced(QStringLiteral("SELECT FIRST 1 C.CODFUNC, C.USUARIO, C.NOMEFUNC, C.HB_PC_DAV, F.CARGO, "
                                      "F.ID_MULTEMP FROM CONSPW C LEFT JOIN FUNCION F ON F.CODIGO = C.CODFUNC "
                                      "WHERE C.SENHA = CAST(? AS VARCHAR(255)) ORDER BY C.CODFUNC")),
            {senha});
    });
    if (!row) return std::nullopt;
    LoginUser user;
    user.codFunc = (*row)["CODFUNC"].asString();
    user.usuario = (*row)["USUARIO"].asString();
    user.nomeFunc = (*row)["NOMEFUNC"].asString();
    user.hbPcDav = (*row)["HB_PC_DAV"].asString();
    user.cargo = (*row)["CARGO"].asString();
    user.idMultEmp = (*row)["ID_MULTEMP"].asString();
    return user;
}

namespace {

// `entry` against the password of the first PWSUPER row read by `sql`.
bool isSupervisorPassword(TDM_NEW &dm, const QString &sql, const QString &entry)
{
    const auto stored = dm.read([&](fb::Transaction &tx) { return fb::queryValue(tx, traced(sql)); });
    const QString password = stored ? stored->asString() : QString();
    return !password.isEmpty() && password == entry;
}

}  // namespace

bool isProfitPassword(TDM_NEW &dm, const QString &entry)
{
    return isSupervisorPassword(dm, QStringLiteral("SELECT FIRST 1 SENHA_LUCRATIV_DAV FROM PWSUPER"), entry);
}

bool isItemCancelPassword(TDM_NEW &dm, const QString &entry)
{
    return isSupervisorPassword(dm, QStringLiteral("SELECT FIRST 1 EXCLUIRNOTA FROM PWSUPER"), entry);
}

QString multiEmpName(TDM_NEW &dm, int codigo)
{
    const auto name = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT NOMEFANTASIA FROM MULTIEMP WHERE CODIGO = ?")),
                              {int64_t{codigo}});
    });
    return name ? name->asString() : QString();
}

bool isConfigAccessCode(const QString &entry)
{
    return shared::AccessCode(QStringLiteral("DAV"), QStringLiteral("CodigoConfig")).matches(entry);
}

}  // namespace dav
