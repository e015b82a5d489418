#include "dav/core/cashdesk/faltas.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/datamodule/typedtext.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

namespace dav {

namespace {

// Widths of the FALTAS columns the register fills from longer ones.
constexpr int kNome = 40;
constexpr int kMarca = 15;
constexpr int kRef = 3;

const QString kColunasFalta =
    QStringLiteral("NREG, CODPROD, NOMEPRODUTO, QTDESUGESTIVA, NOMEFOR, MARQ, CODFABRICA, MARCA, REF");

Falta faltaDe(const fb::Row &r)
{
    return {static_cast<int>(r["NREG"].asInt64()),
            static_cast<int>(r["CODPROD"].asInt64()),
            r["NOMEPRODUTO"].asString(),
            r["QTDESUGESTIVA"].asCurrency(),
            r["NOMEFOR"].asString(),
            r["MARQ"].asString(),
            r["CODFABRICA"].asString(),
            r["MARCA"].asString(),
            r["REF"].asString()};
}

QString colunasProduto(bool precoNotaFiscal)
{
    return QStringLiteral(
               "CODIGO, DESCRICAO, EST1, ESTMEDIO, %1 AS PRECO, VALOCOMRACRESCIMO, NFABRICA, FABRICANTE, "
               "REF, CODBARROS, CODFOR, DATAULTIMACOMPRA, DATAULTIMAVENDA")
        .arg(precoNotaFiscal ? QStringLiteral("P_NF") : QStringLiteral("PVENDA"));
}

ProdutoFalta produtoDe(const fb::Row &r)
{
    return {static_cast<int>(r["CODIGO"].asInt64()),
            r["DESCRICAO"].asString(),
            r["EST1"].asCurrency(),
            r["ESTMEDIO"].asCurrency(),
            r["PRECO"].asCurrency(),
            r["VALOCOMRACRESCIMO"].asCurrency(),
            r["NFABRICA"].asString(),
            r["FABRICANTE"].asString(),
            r["REF"].asString(),
            r["CODBARROS"].asString(),
            static_cast<int>(r["CODFOR"].asInt64()),
            r["DATAULTIMACOMPRA"].asDate(),
            r["DATAULTIMAVENDA"].asString()};
}

template <class Work>
void gravar(TDM_NEW &dm, Work &&work)
{
    inTransaction(dm.IBDatabaseGolm(), TxKind::General, std::forward<Work>(work));
}

}  // namespace

AjustesFaltas lerAjustesFaltas(TDM_NEW &dm)
{
    const auto empresa = dm.empresa(QStringLiteral("IMPNOTAFISCAL, USARPDV"));
    if (!empresa) return {};
    return {(*empresa)["IMPNOTAFISCAL"].asString() == QLatin1String("SIM"),
            (*empresa)["USARPDV"].asString() == QLatin1String("SIM")};
}

bool buscaPorCodigo(const QString &busca) { return !busca.isEmpty() && busca.front().isDigit(); }

void limparMarcasFaltas(TDM_NEW &dm)
{
    gravar(dm, [](fb::Transaction &tx) {
        fb::execute(tx, traced(QStringLiteral("UPDATE FALTAS SET MARQ = '' WHERE MARQ = '<'")));
    });
}

std::vector<Falta> buscarFaltas(TDM_NEW &dm, const QString &busca)
{
    QString sql = QStringLiteral("SELECT %1 FROM FALTAS").arg(kColunasFalta);
    std::vector<fb::Value> params;
    if (buscaPorCodigo(busca)) {
        sql += QStringLiteral(" WHERE CODPROD = ?");
        params.emplace_back(int64_t{text::StrToInt(busca)});
    } else if (!busca.isEmpty()) {
        sql += QStringLiteral(" WHERE NOMEPRODUTO STARTING WITH ") + kTypedText;
        params.emplace_back(busca);
    }
    sql += QStringLiteral(" ORDER BY NOMEPRODUTO, NREG");
    return dm.read([&](fb::Transaction &tx) {
        std::vector<Falta> faltas;
        for (const fb::Row &r : fb::queryAll(tx, traced(sql), params)) faltas.push_back(faltaDe(r));
        return faltas;
    });
}

std::optional<QString> marcaAlternada(const QString &marq)
{
    if (marq.isEmpty()) return QStringLiteral("<");
    if (marq == QLatin1String("<")) return QString();
    return std::nullopt;
}

void gravarMarca(TDM_NEW &dm, int nreg, const QString &marq)
{
    gravar(dm, [&](fb::Transaction &tx) {
        fb::execute(tx, traced(QStringLiteral("UPDATE FALTAS SET MARQ = ? WHERE NREG = ?")), {marq, int64_t{nreg}});
    });
}

int gravarFalta(TDM_NEW &dm, const Falta &falta)
{
    int nreg = falta.nreg;
    gravar(dm, [&](fb::Transaction &tx) {
        if (nreg == 0) {
            nreg = static_cast<int>(
                fb::queryValue(tx, traced(QStringLiteral("SELECT GEN_ID(FALTAS_NREG_GEN, 1) FROM RDB$DATABASE")))
                    ->asInt64());
            fb::execute(
                tx,
                traced(QStringLiteral("INSERT INTO FALTAS (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kColunasFalta)),
                {int64_t{nreg}, int64_t{falta.codProd}, falta.nomeProduto.left(kNome), falta.qtdeSugestiva,
                 falta.nomeFor.left(kNome), falta.marq, falta.codFabrica, falta.marca.left(kMarca),
                 falta.ref.left(kRef)});
            return;
        }
        fb::execute(
            tx,
            traced(QStringLiteral("UPDATE FALTAS SET CODPROD = ?, NOMEPRODUTO = ?, QTDESUGESTIVA = ?, "
                                  "NOMEFOR = ?, MARQ = ?, CODFABRICA = ?, MARCA = ?, REF = ? WHERE NREG = ?")),
            {int64_t{falta.codProd}, falta.nomeProduto.left(kNome), falta.qtdeSugestiva, falta.nomeFor.left(kNome),
             falta.marq, falta.codFabrica, falta.marca.left(kMarca), falta.ref.left(kRef), int64_t{nreg}});
    });
    return nreg;
}

void excluirFalta(TDM_NEW &dm, int nreg)
{
    gravar(dm, [&](fb::Transaction &tx) {
        fb::execute(tx, traced(QStringLiteral("DELETE FROM FALTAS WHERE NREG = ?")), {int64_t{nreg}});
    });
}

std::optional<Falta> faltaDoProduto(TDM_NEW &dm, int codProd)
{
    return dm.read([&](fb::Transaction &tx) -> std::optional<Falta> {
        const auto r = fb::queryOne(
            tx,
            traced(QStringLiteral("SELECT FIRST 1 %1 FROM FALTAS WHERE CODPROD = ? ORDER BY NREG").arg(kColunasFalta)),
            {int64_t{codProd}});
        if (!r) return std::nullopt;
        return faltaDe(*r);
    });
}

void escolherProduto(Falta &falta, const ProdutoFalta &produto)
{
    falta.codProd = produto.codigo;
    falta.nomeProduto = produto.descricao.left(kNome);
}

void completarComProduto(Falta &falta, const ProdutoFalta &produto)
{
    falta.nomeProduto = produto.descricao.left(kNome);
    falta.ref = produto.ref.left(kRef);
    falta.codFabrica = produto.nfabrica;
    falta.marca = produto.fabricante.left(kMarca);
}

void preencherForaDoCatalogo(Falta &falta, const QString &descricao, const QString &codFabrica,
                             const QString &fabricante)
{
    falta.codProd = kProdutoForaDoCatalogo;
    falta.nomeProduto = descricao.left(kNome);
    falta.codFabrica = codFabrica;
    falta.marca = fabricante.left(kMarca);
}

std::vector<ProdutoFalta> buscarProdutosFalta(TDM_NEW &dm, const QString &busca, bool precoNotaFiscal)
{
    const bool porCodigo = buscaPorCodigo(busca);
    const QString sql = QStringLiteral("SELECT %1 FROM PRODUTO WHERE %2")
                            .arg(colunasProduto(precoNotaFiscal),
                                 porCodigo ? QStringLiteral("CODIGO = ?")
                                           : QStringLiteral("DESCRICAO STARTING WITH %1 ORDER BY DESCRICAO, CODIGO")
                                                 .arg(kTypedText));
    const fb::Value param = porCodigo ? fb::Value(int64_t{text::StrToInt(busca)}) : fb::Value(busca);
    return dm.read([&](fb::Transaction &tx) {
        std::vector<ProdutoFalta> produtos;
        for (const fb::Row &r : fb::queryAll(tx, traced(sql), {param})) produtos.push_back(produtoDe(r));
        return produtos;
    });
}

std::optional<ProdutoFalta> produtoFalta(TDM_NEW &dm, int codigo, bool precoNotaFiscal)
{
    const std::vector<ProdutoFalta> produtos = buscarProdutosFalta(dm, QString::number(codigo), precoNotaFiscal);
    if (produtos.empty()) return std::nullopt;
    return produtos.front();
}

std::optional<int> pedidoEmAberto(TDM_NEW &dm, int codigo)
{
    return dm.read([&](fb::Transaction &tx) -> std::optional<int> {
        const auto nlanc = fb::queryValue(
            tx,
            traced(QStringLiteral("SELECT FIRST 1 C1.NLANC FROM COMPRAS2 C2 JOIN COMPRAS1 C1 ON C1.NLANC = C2.NLANC "
                                  "WHERE C2.CODP = ? AND C1.DATAFECHAMENTO IS NULL ORDER BY C1.NLANC")),
            {int64_t{codigo}});
        if (!nlanc) return std::nullopt;
        return static_cast<int>(nlanc->asInt64());
    });
}

QString nomeFornecedor(TDM_NEW &dm, int codFor)
{
    return dm.read([&](fb::Transaction &tx) {
        const auto nome =
            fb::queryValue(tx, traced(QStringLiteral("SELECT NOME FROM FORNEC WHERE CODIGO = ?")), {int64_t{codFor}});
        return nome ? nome->asString().left(kNome) : QString();
    });
}

}  // namespace dav
