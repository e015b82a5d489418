// At_CLIENTES: each salesman's customers, one request per customer.
#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/cycle/stamp.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/export/export.h"
#include "caravela/core/export/jsonobject.h"
#include "caravela/core/export/serverids.h"
#include "caravela/core/export/sql.h"
#include "caravela/core/export/stamps.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"

namespace caravela {

namespace {

// The customers of the salesmen's sectors: a sector belongs to a salesman,
// a place to a sector, a customer to a place.
const QString kClientesDosSetores =
    QStringLiteral("SELECT s.CODFUNC, ") + kColunasCliente +
    QStringLiteral(" FROM SERTOR s INNER JOIN LOCAL l ON l.CODSETOR = s.CODIGO "
                   "INNER JOIN CLIENTES c ON c.CODLOCAL = l.CODIGO ");
const QString kPorVendedor = QStringLiteral("ORDER BY s.CODFUNC, c.CODIGO");

// Every customer of every sector, or those of one salesman changed since `desde`.
std::vector<fb::Row> clientesDoVendedor(TDM &dm, const std::optional<QDateTime> &desde, int64_t codfunc)
{
    if (!desde) return lerLinhas(dm, kClientesDosSetores + kPorVendedor);
    return lerLinhas(dm,
                     kClientesDosSetores +
                         QStringLiteral("WHERE (c.DATAALT >= ? OR c.DATAATUALIZACAO >= ? OR c.DATACADASTRO >= ?) "
                                        "AND s.CODFUNC = ? ") +
                         kPorVendedor,
                     {*desde, *desde, desde->date(), codfunc});
}

}  // namespace

void Exportacao::At_CLIENTES()
{
    const auto carimbos = iniciarPasso(QStringLiteral(" - Sincronizando Cliente(s)..."),
                                       QStringLiteral(" ** At Cliente - Posição codigo 2096 **"), kCarimboCliente,
                                       kUltimaAlteracaoCliente);
    if (!carimbos) return;
    const auto &[carimbo, ultimo] = *carimbos;
    if (carimbo == ultimo && carimbo != kSemAlteracaoConhecida && !opcoes_.todos) return;

    const bool primeira = carimbo.isEmpty() || carimbo == QLatin1String("0");
    const QString desde = primeira ? kInicioPrimeiraExportacao : carimbo;
    // Every customer goes with "Todos" and while the suite has written no change.
    std::optional<QDateTime> alteradosDesde;
    if (!opcoes_.todos && desde != kSemAlteracaoConhecida) {
        alteradosDesde = parseStamp(desde);
        if (!alteradosDesde) {
            carimboIlegivel(kCarimboCliente, desde);
            return;
        }
    }
    const QString novo = primeira ? stampYearFirst(agoraAoSegundo()) : ultimo;
    if (primeira) gravarCarimbo(dm_, kUltimaAlteracaoCliente, kSemAlteracaoConhecida);

    const DominiosEmail dominios = lerDominiosEmail();
    const FieldSalesUrls urls(lerApiSettings());
    bool enviados = true;
    const auto vendedores =
        lerLinhas(dm_, QStringLiteral("SELECT CODIGO FROM FUNCION WHERE CARGO = ? OR CARGO = ? ORDER BY CODIGO"),
                  {QStringLiteral("FORÇA VEND"), QStringLiteral("VENDEDOR")});
    for (const fb::Row &vendedor : vendedores) {
        const std::optional<QString> idVendedor = BuscarIdVendedor(dm_, vendedor["CODIGO"].asString(), vIdEmpresa);
        // A salesman the server could not be asked about gets his customers next time.
        enviados = idVendedor.has_value() && enviados;
        if (!idVendedor || idVendedor->isEmpty()) continue;
        status(QStringLiteral("Buscando clientes..."));
        const auto clientes = clientesDoVendedor(dm_, alteradosDesde, vendedor["CODIGO"].asInt64());
        const int total = static_cast<int>(clientes.size());
        view_.progresso(Barra::Cliente, 0, total);
        for (int k = 1; k <= total; ++k) {
            const ClienteExportado cliente = clienteDe(clientes[k - 1]);
            status(QStringLiteral("Gerando dados do Clientes...") + cliente.codigo + u'-' + cliente.nome);
            const QString objeto = objetoCliente(cliente, dominios);
            trace(QStringLiteral(" - Aguarde, enviando: %1 clientes...").arg(k));
            enviados = enviaAPI(urls.clientes(*idVendedor), jsonArray({objeto}), QStringLiteral("POST")) && enviados;
            view_.progresso(Barra::Cliente, k, total);
        }
        dm_.Status({});
    }
    // A customer whose request failed goes again next time.
    if (enviados) gravarCarimbo(dm_, kCarimboCliente, novo);
}

}  // namespace caravela
