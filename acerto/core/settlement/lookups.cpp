#include "acerto/core/settlement/lookups.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/fb/query.h"

namespace acerto {

std::optional<Funcionario> lerFuncionario(TDM &dm, int codFunc)
{
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            QStringLiteral("SELECT USUARIO, SENHA, CODFUNC, NOMEFUNC, DESC_FUNCION FROM CONSPW "
                                           "WHERE CODFUNC = ?"),
                            {int64_t{codFunc}});
    });
    if (!row) return std::nullopt;
    const fb::Value &desconto = (*row)["DESC_FUNCION"];
    return Funcionario{(*row)["USUARIO"].asString(), (*row)["SENHA"].asString(), (*row)["NOMEFUNC"].asString(),
                       desconto.isNull() ? std::nullopt : std::optional(desconto.asCurrency())};
}

std::optional<SenhasSupervisor> lerSenhasSupervisor(TDM &dm)
{
    const auto row = dm.read([](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 SENHADESCACERTO, ACERTOTOTAL FROM PWSUPER"));
    });
    if (!row) return std::nullopt;
    return SenhasSupervisor{(*row)["SENHADESCACERTO"].asString(), (*row)["ACERTOTOTAL"].asString()};
}

Liberacao conferirSupervisor(const SenhasSupervisor &senhas, const QString &digitada)
{
    if (!senhas.senhaDescAcerto.isEmpty())
        return digitada == senhas.senhaDescAcerto ? Liberacao::PorDesconto : Liberacao::Recusada;
    if (!senhas.acertoTotal.isEmpty())
        return digitada == senhas.acertoTotal ? Liberacao::PorAcertoTotal : Liberacao::Recusada;
    return Liberacao::Recusada;
}

QString tipoComissao(TDM &dm)
{
    const auto row = dm.empresa(QStringLiteral("TIPOCOMISSAO"));
    return row ? (*row)["TIPOCOMISSAO"].asString() : QString();
}

}  // namespace acerto
