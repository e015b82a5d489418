#include "acerto/core/customer/search.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/receivables/convenio.h"
#include "acerto/core/receivables/selectionsql.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

namespace acerto {

namespace {

text::Currency valorDevido(fb::Transaction &tx, const Selecao &selecao)
{
    return fb::queryValue(tx, QStringLiteral("SELECT SUM(C.VALOR) ") + deContas(selecao), parametrosDe(selecao))
        ->asCurrency();
}

std::vector<ClienteDaLista> clientesPeloNome(fb::Transaction &tx, const QString &nome)
{
    std::vector<ClienteDaLista> lista;
    for (const fb::Row &row : fb::queryAll(tx,
                                           QStringLiteral("SELECT CODIGO, NOME, LIMITECOMPRA FROM CLIENTES "
                                                          "WHERE NOME STARTING WITH ? ORDER BY NOME, CODIGO"),
                                           {nome.toUpper()}))
        lista.push_back({row["CODIGO"].asString(), row["NOME"].asString(), row["LIMITECOMPRA"].asCurrency()});
    return lista;
}

std::optional<ClienteEncontrado> cliente(fb::Transaction &tx, int codigo)
{
    const auto row = fb::queryOne(tx,
                                  QStringLiteral("SELECT CODIGO, NOME, LIMITECOMPRA FROM CLIENTES WHERE CODIGO = ?"),
                                  {int64_t{codigo}});
    if (!row) return std::nullopt;
    const Selecao selecao = Selecao::cliente(codigo);
    return ClienteEncontrado{(*row)["CODIGO"].asString(), (*row)["NOME"].asString(),
                             (*row)["LIMITECOMPRA"].asCurrency(), valorDevido(tx, selecao), selecao};
}

std::optional<ClienteEncontrado> convenio(fb::Transaction &tx, int codigo, const QString &dataBase)
{
    const auto row = fb::queryOne(tx, QStringLiteral("SELECT NREG, DESCRICAO FROM CONVENIO WHERE NREG = ?"),
                                  {int64_t{codigo}});
    if (!row) return std::nullopt;
    const Selecao selecao = Selecao::convenio(codigo, dataBaseConvenio(dataBase));
    return ClienteEncontrado{(*row)["NREG"].asString(), (*row)["DESCRICAO"].asString(), {},
                             valorDevido(tx, selecao), selecao};
}

std::optional<int> clienteDoDocumento(fb::Transaction &tx, const QString &documento)
{
    const auto codigo = fb::queryValue(tx, sqlDonoDoDocumento(), {documento});
    if (!codigo || codigo->isNull()) return std::nullopt;
    return static_cast<int>(codigo->asInt64());
}

ResultadoBusca encontrado(std::optional<ClienteEncontrado> achado)
{
    ResultadoBusca result;
    if (!achado) return result;
    result.tipo = ResultadoBusca::Tipo::Encontrado;
    result.cliente = std::move(*achado);
    return result;
}

}  // namespace

QString sqlDonoDoDocumento()
{
    // Ordered by an expression: ordered by the code itself, the engine would
    // walk the index of the customers' receivables from its start instead
    // of reading the few rows of the document's index.
    return QStringLiteral("SELECT FIRST 1 C.CODCLI FROM CONTREC C WHERE C.NNOTA = ? AND ") + kContaAberta +
           QStringLiteral(" ORDER BY C.CODCLI + 0");
}

ResultadoBusca buscarCliente(TDM &dm, ModoBusca modo, const QString &texto, const QString &dataBase)
{
    const std::optional<int> codigo = text::tryStrToInt(texto);
    return dm.read([&](fb::Transaction &tx) {
        if (modo == ModoBusca::Documento) {
            const std::optional<int> dono = clienteDoDocumento(tx, texto);
            if (!dono) return ResultadoBusca{ResultadoBusca::Tipo::SemDocumento, {}, {}};
            return encontrado(cliente(tx, *dono));
        }
        if (!codigo) {
            ResultadoBusca result;
            result.lista = clientesPeloNome(tx, texto);
            result.tipo = result.lista.empty() ? ResultadoBusca::Tipo::NenhumNome : ResultadoBusca::Tipo::ListaDeNomes;
            return result;
        }
        if (modo == ModoBusca::Convenio) return encontrado(convenio(tx, *codigo, dataBase));
        return encontrado(cliente(tx, *codigo));
    });
}

std::optional<int> diaVencConvenio(TDM &dm, const QString &texto)
{
    const int codigo = text::StrToInt(texto);
    const auto dia = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT DIAVENC FROM CONVENIO WHERE NREG = ?"), {int64_t{codigo}});
    });
    if (!dia) return std::nullopt;
    return static_cast<int>(dia->asInt64());
}

ClienteEncontrado clienteEscolhido(TDM &dm, const ClienteDaLista &escolhido)
{
    const Selecao selecao = Selecao::cliente(text::StrToInt(escolhido.codigo));
    const text::Currency devido = dm.read([&](fb::Transaction &tx) { return valorDevido(tx, selecao); });
    return {escolhido.codigo, escolhido.nome, escolhido.limite, devido, selecao};
}

}  // namespace acerto
