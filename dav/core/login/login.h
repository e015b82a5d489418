#pragma once
// The look-ups behind the entry password panel: users by their password,
// the profit page's supervisor password, the company name of a user of a
// multi-company database, and the installation's access code to the device
// settings.

#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

struct LoginUser {
    QString codFunc;   // CONSPW.CODFUNC
    QString usuario;   // CONSPW.USUARIO
    QString nomeFunc;  // CONSPW.NOMEFUNC
    QString hbPcDav;   // "True": the user sees cost prices
    QString cargo;     // FUNCION.CARGO
    QString idMultEmp; // FUNCION.ID_MULTEMP, empty when none
};

// The first CONSPW row whose SENHA is `senha`, with its FUNCION row (a user
// without one reads an empty CARGO); nullopt when no user has it.
std::optional<LoginUser> findUserByPassword(TDM_NEW &dm, const QString &senha);

// Whether `entry` is the profit page's password PWSUPER.SENHA_LUCRATIV_DAV
// (first row); an empty stored password grants nothing.
bool isProfitPassword(TDM_NEW &dm, const QString &entry);
// Whether `entry` is the supervisor password that cancels PDV items and
// sales, PWSUPER.ExcluirNota (first row); an empty stored password grants
// nothing.
bool isItemCancelPassword(TDM_NEW &dm, const QString &entry);

// NOMEFANTASIA of MULTIEMP row `codigo`; empty when there is none.
QString multiEmpName(TDM_NEW &dm, int codigo);

// Whether `entry` is the installation's code to the "Config" page, kept
// hashed in the secrets file ([DAV] CodigoConfig). No code set matches
// nothing. Throws ini::IniError for an unsafe secrets file.
bool isConfigAccessCode(const QString &entry);

}  // namespace dav
