#pragma once
// What the settlement form reads of the suite besides the main window: the
// employee of a tab (CONSPW), the supervisor's release passwords (PWSUPER)
// and the company's commission kind. Passwords are compared as stored and
// never leave these values.

#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace acerto {

class TDM;

struct Funcionario {
    QString usuario;
    QString senha;
    QString nomeFunc;
    std::optional<text::Currency> descFuncion;  // DESC_FUNCION: largest discount in percent; none when empty
};

// The CONSPW row of `codFunc`; nullopt when there is none. Failures throw.
std::optional<Funcionario> lerFuncionario(TDM &dm, int codFunc);

// The supervisor passwords of a settlement's release (the first PWSUPER row).
struct SenhasSupervisor {
    QString senhaDescAcerto;  // SENHADESCACERTO
    QString acertoTotal;      // ACERTOTOTAL
};

// nullopt when PWSUPER has no row. Failures throw.
std::optional<SenhasSupervisor> lerSenhasSupervisor(TDM &dm);

enum class Liberacao {
    PorDesconto,     // matched SENHADESCACERTO
    PorAcertoTotal,  // SENHADESCACERTO empty, matched ACERTOTOTAL
    Recusada,
};

// The typed password against SENHADESCACERTO when that is filled, else
// against ACERTOTOTAL. Nothing stored releases nothing.
Liberacao conferirSupervisor(const SenhasSupervisor &senhas, const QString &digitada);

// EMPRESA.TipoComissao ("PRODUTO": commission per product); empty without a
// company row. Failures throw.
QString tipoComissao(TDM &dm);

}  // namespace acerto
