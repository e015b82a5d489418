#pragma once
// A run's own connections, made on its worker thread: the suite database
// (the window's connection text) and a store's MySQL database.

#include "shared/core/db/suitedb.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"

namespace vitrine {

struct ConexoesDoTrabalho {
    explicit ConexoesDoTrabalho(const QString &caminhoBanco)
    {
        local.conectar(shared::suiteDatabaseName(caminhoBanco));
    }

    // The LOJAS row of `codigo`; before a store was chosen (0), the first
    // with a host, where QRLoja opens. An empty one without it, whose
    // connection then says the store has no host.
    Loja loja(int codigo)
    {
        if (codigo == 0) {
            const std::vector<Loja> lojas = local.lojasComHost();
            return lojas.empty() ? Loja{} : lojas.front();
        }
        return local.loja(codigo).value_or(Loja{});
    }

    TDMLocal local;
    TDMWeb web;
};

}  // namespace vitrine
